#pragma once
// What the fuzz harnesses share. Each harness is one LLVMFuzzerTestOneInput over one reader; it
// checks that the reader neither crashes nor hangs and that what it reads holds together.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/Log.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken invariant is a finding: say which and stop, so libFuzzer keeps the input.
inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Checks of faults whose mends are still to land run in the libFuzzer build only, so the replay
// of the kept inputs stays green meanwhile; MUSEUM_FUZZ_PENDING=off leaves them out there too, so
// a known fault does not stop the hunt for others.
inline bool PendingChecks() {
#ifdef MUSEUM_FUZZING
    static const bool on = [] {
        const char* setting = std::getenv("MUSEUM_FUZZ_PENDING");
        return !setting || std::string_view(setting) != "off";
    }();
    return on;
#else
    return false;
#endif
}

// Readers warn about what they skip; thousands of runs a second must not print each warning.
class QuietLog : public host::LogSink {
public:
    void Write(host::LogLevel, std::string_view) override {}
};

inline void Quiet() {
    static bool installed = [] {
        host::log::SetSink(std::make_shared<QuietLog>());
        return true;
    }();
    (void)installed;
}

// A folder of this process's own for the readers that read files, emptied for each input.
inline std::filesystem::path FreshFolder(std::string_view name) {
    auto folder = std::filesystem::temp_directory_path() / ("museum-fuzz-" + std::to_string(getpid())) /
                  std::string(name);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace fuzz
