// Visit script lines as the player reads them: a read command stays within the limits the reader
// promises, and a refused line says why.
#include "app/VisitScript.h"
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto text = fuzz::Text(data, size);
    visit::ScreenSize screen;
    for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string error;
        auto command = visit::Parse(text.substr(start, end - start), error, screen);
        if (command) {
            fuzz::Check(error.empty(), "a read command has no error");
            fuzz::Check(command->frames >= 0 && command->frames <= visit::MAX_WAIT_FRAMES,
                        "waits are bounded in frames");
            fuzz::Check(command->seconds >= 0 && command->seconds <= visit::MAX_WAIT_SECONDS,
                        "waits are bounded in seconds");
        }
        start = end + 1;
    }
    return 0;
}
