#include "host/media/TextureLoad.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "host/core/HostScoped.h"
#include "host/media/Image.h"

namespace host {

struct TextureLoad::Job {
    std::vector<std::uint8_t> bytes;
    bool readable = true;
    std::atomic<bool> stop{false};
    // Written by the worker before it sets `finished` under the worker's lock.
    std::optional<DecodedImage> image;
    std::string error;
    bool finished = false;
};

// One thread per host, started with the first load and joined when the host goes away. The
// frame loop only queues bytes and picks up what is finished; it never waits for a decode.
class PictureWorker {
public:
    PictureWorker() {
        Host::Current().AddPump([] {
            if (PictureWorker* worker = HostScoped<PictureWorker>::Peek()) worker->HandOver();
        });
        thread = std::thread([this] { Run(); });
    }
    ~PictureWorker() {
        {
            std::lock_guard lock(mutex);
            quit = true;
            for (auto& job : waiting) job->stop = true;
            if (current) current->stop = true;
        }
        wake.notify_all();
        thread.join();
    }
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;

    void Add(const std::shared_ptr<TextureLoad>& load) {
        started.push_back(load);
        {
            std::lock_guard lock(mutex);
            waiting.push_back(load->job);
        }
        wake.notify_all();
    }

    // At the pumps: hands over finished loads from the oldest on and stops at the first that is
    // still decoding, so textures arrive in the order their loads started.
    void HandOver() {
        while (!started.empty()) {
            std::shared_ptr<TextureLoad> load = started.front().lock();
            if (load && !Finished(*load->job)) return;
            started.pop_front();  // before the callbacks, which may start loads of their own
            if (load) load->HandOver();
        }
    }

    std::size_t Pending() {
        std::size_t n = 0;
        for (auto& weak : started) n += !weak.expired();
        return n;
    }

    void WaitIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return waiting.empty() && !current; });
    }

private:
    bool Finished(const TextureLoad::Job& job) {
        std::lock_guard lock(mutex);
        return job.finished;
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return quit || !waiting.empty(); });
            if (quit) return;
            current = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            Decode(*current);
            lock.lock();
            current->finished = true;
            current.reset();
            if (waiting.empty()) idle.notify_all();
        }
    }

    static void Decode(TextureLoad::Job& job) {
        if (job.stop) return;
        job.image = image::Decode(job.bytes, &job.error, &job.stop);
        job.bytes = {};
        // Pixels no one may read are freed here rather than on the frame loop.
        if (job.image && !job.readable) job.image->rgba = {};
    }

    std::deque<std::weak_ptr<TextureLoad>> started;  // frame loop only, in start order

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<std::shared_ptr<TextureLoad::Job>> waiting;
    std::shared_ptr<TextureLoad::Job> current;
    bool quit = false;
    std::thread thread;
};

std::shared_ptr<TextureLoad> TextureLoad::Start(std::vector<std::uint8_t> bytes, bool readable) {
    std::shared_ptr<TextureLoad> load(new TextureLoad());
    load->job = std::make_shared<Job>();
    load->job->bytes = std::move(bytes);
    load->job->readable = readable;
    if (!Host::Exists()) {
        load->Fail("no host to decode pictures for");
        return load;
    }
    HostScoped<PictureWorker>::Get().Add(load);
    return load;
}

TextureLoad::~TextureLoad() {
    if (job) job->stop = true;
    Destroy(texture.Get());
}

void TextureLoad::HandOver() {
    if (!job->image) {
        Fail(job->error.empty() ? std::string("stopped") : job->error);
        return;
    }
    Texture* made = Texture::Create(1, 1);
    made->SetImage(std::move(*job->image), job->readable);
    job->image.reset();
    texture = made;
    Succeed();
}

Texture* TextureLoad::TakeTexture() {
    Texture* taken = texture.Get();
    texture = nullptr;
    return taken;
}

std::size_t TextureLoad::PendingCount() {
    PictureWorker* worker = Host::Exists() ? HostScoped<PictureWorker>::Peek() : nullptr;
    return worker ? worker->Pending() : 0;
}

void TextureLoad::WaitForWorker() {
    if (PictureWorker* worker = Host::Exists() ? HostScoped<PictureWorker>::Peek() : nullptr)
        worker->WaitIdle();
}

}  // namespace host
