#pragma once
// Pictures decoded off the frame loop. The host's picture worker decodes the bytes on a thread of
// its own, one picture after another; the texture is made at the pumps of a later frame step, in
// the order the loads were started, so a task awaiting the load goes on in that step:
//
//   auto load = host::TextureLoad::Start(std::move(bytes), false);
//   co_await host::WhenDone(load);
//   if (host::Texture* texture = load->TakeTexture()) ...   // else load->Error() says why
//
// Releasing the last handle to a load abandons it: the worker drops it, or stops decoding it soon
// after, and no texture is made. A load that fails says why as the decoder does (host/media/Image.h).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/AsyncOperation.h"
#include "host/core/Ref.h"
#include "host/media/Texture.h"

namespace host {

class TextureLoad : public AsyncOperation {
public:
    // Needs a host; the texture keeps no readable pixels unless `readable`.
    static std::shared_ptr<TextureLoad> Start(std::vector<std::uint8_t> bytes, bool readable = true);
    ~TextureLoad() override;

    // The texture of a load that succeeded; the caller owns it from then on (nothing the second
    // time). A texture never taken goes with the load.
    Texture* TakeTexture();

    // Loads of the current host not handed over yet.
    static std::size_t PendingCount();
    // Blocks until the worker has decoded everything started so far; the next frame step hands it
    // over. For tests and benchmarks, which must not depend on the worker's speed.
    static void WaitForWorker();

    struct Job;

private:
    friend class PictureWorker;
    TextureLoad() = default;
    void HandOver();

    std::shared_ptr<Job> job;
    Ref<Texture> texture;
};

}  // namespace host
