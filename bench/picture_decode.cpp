// Pictures decoded while frames run: the largest picture of the app package and a hostile
// progressive JPEG of 8192 x 8192 that repeats its last scan until it has 2000 (refused once it
// passes the scan limit). Each goes through the host's picture worker while the frame loop steps
// at 60 frames a second, as the player does; the longest frame is reported beside the time until
// the texture (or the refusal) was handed over. The same decode on the calling thread is beside it:
// what one frame held before decoding moved off the loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "bench/RatioReporter.h"
#include "host/core/Host.h"
#include "host/media/Image.h"
#include "host/media/TextureLoad.h"
#include "tests/support/TestPictures.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<uint8_t> LargestPackagedPicture() {
    std::filesystem::path largest;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MUSEUM_PACKAGE_DIR)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".png" && extension != ".jpg")) continue;
        if (largest.empty() || entry.file_size() > std::filesystem::file_size(largest))
            largest = entry.path();
    }
    std::ifstream in(largest, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<uint8_t>& Picture(bool hostile) {
    static const std::vector<uint8_t> packaged = LargestPackagedPicture();
    static const std::vector<uint8_t> scans = testsupport::WriteManyScanJpeg(8192, 8192, 2000);
    return hostile ? scans : packaged;
}

bool Outcome(benchmark::State& state, bool hostile, bool decoded, const std::string& error) {
    if (hostile ? error != "JPEG: more than 100 scans" : !decoded) {
        state.SkipWithError(("unexpected outcome: " + error).c_str());
        return false;
    }
    return true;
}

void DecodeWhileFramesRun(benchmark::State& state, bool hostile) {
    const auto& bytes = Picture(hostile);
    host::Host host;
    const auto frame = std::chrono::microseconds(16667);
    Clock::duration longest{};
    long long frames = 0;
    for (auto _ : state) {
        auto started = Clock::now();
        auto load = host::TextureLoad::Start(bytes, false);
        longest = std::max(longest, Clock::now() - started);
        auto next = Clock::now();
        while (!load->IsDone()) {
            std::this_thread::sleep_until(next += frame);
            auto before = Clock::now();
            host.Step(1.0f / 60);
            longest = std::max(longest, Clock::now() - before);
            ++frames;
        }
        if (!Outcome(state, hostile, !load->Failed(), load->Error())) break;
        host::Destroy(load->TakeTexture());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["longest_frame_ms"] = std::chrono::duration<double, std::milli>(longest).count();
}

void DecodeOnTheCallingThread(benchmark::State& state, bool hostile) {
    const auto& bytes = Picture(hostile);
    for (auto _ : state) {
        std::string error;
        auto decoded = host::image::Decode(bytes, &error);
        if (!Outcome(state, hostile, decoded.has_value(), error)) break;
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void PackagedWhileFramesRun(benchmark::State& state) {
    DecodeWhileFramesRun(state, false);
}
void PackagedOnTheCallingThread(benchmark::State& state) {
    DecodeOnTheCallingThread(state, false);
}
void ManyScansWhileFramesRun(benchmark::State& state) {
    DecodeWhileFramesRun(state, true);
}
void ManyScansOnTheCallingThread(benchmark::State& state) {
    DecodeOnTheCallingThread(state, true);
}

BENCHMARK(PackagedWhileFramesRun)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(PackagedOnTheCallingThread)->Unit(benchmark::kMicrosecond);
BENCHMARK(ManyScansWhileFramesRun)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ManyScansOnTheCallingThread)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The packaged picture is handed over at the first frame step: its time is the pacing.
    return bench::RunWithRatios(argc, argv, {{"ManyScansWhileFramesRun", "ManyScansOnTheCallingThread"}});
}
