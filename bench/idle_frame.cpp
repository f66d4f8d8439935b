// An idle frame of a hall: 300 objects with three behaviours each, a few trigger colliders,
// tasks that wait, and an interface of 90 elements with the mouse resting on a button. Beside it
// the same behaviours called from a plain list. Allocations are counted by the global allocator
// below.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "host/core/Host.h"
#include "host/core/Input.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Picture.h"
#include "host/ui/RectTransform.h"
#include "host/ui/TextWidget.h"

// The compiler cannot tell that the replaced new below allocates with malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Counts allocations made, not memory still held. It is atomic because any thread may call new,
// and relaxed because only the total is used, as a difference across a loop.
std::atomic<long long> allocations{0};

// An alignment of 0 means plain malloc. Failure comes back as null, and each operator below turns
// that into bad_alloc or passes it on.
void* Allocate(std::size_t size, std::size_t alignment = 0) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the throwing operators would take for a failure.
    if (size == 0) size = 1;
    // aligned_alloc is given a size that is a multiple of the alignment: 100 bytes at 64 become
    // (100 + 63) / 64 * 64 = 128.
    void* p = alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                        : std::malloc(size);
    return p;
}
}  // namespace

// Replaces the operator for the whole program, so allocations the host makes inside a step are
// counted too, not just those written here.
void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array counts as one allocation.
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
    if (void* p = Allocate(size, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return operator new(size, a);
}
// The nothrow forms must report failure as null, so they return Allocate's result unchecked.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
// Memory from malloc and from aligned_alloc is both released by free, so all the delete forms
// share this body.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

constexpr int OBJECTS = 300;
// OBJECTS must stay a multiple of this: Hall makes 300 / 10 = 30 groups, and integer division
// would drop a remainder.
constexpr int PER_GROUP = 10;  // a root and nine children
constexpr float FRAME = 1.0f / 60;

// Trivial bodies: what is measured is the walk, not the work.
struct Spin : host::Behaviour {
    int ticks = 0;
    void OnEveryFrame() override { ++ticks; }
};
struct Bob : host::Behaviour {
    int ticks = 0;
    void OnEveryFrame() override { ++ticks; }
};
struct Glow : host::Behaviour {
    int ticks = 0;
    void OnEveryFrame() override { ++ticks; }
};

// Waits as a hall's behaviours do: every frame, and for a long time.
struct Waiter : host::Behaviour {
    // Never finishes; it is resumed frame after frame, so its cost belongs to the idle frame.
    static host::Task EveryFrame() {
        for (;;) co_await host::NextFrame();
    }
    // 1e9 seconds is over 31 years, so this task stays waiting for the whole run.
    static host::Task Long() { co_await host::Seconds(1e9); }
};

// The rect's corner becomes the anchored position and its extent the size; anchors and pivot keep
// their defaults.
host::Object* Element(host::Host& h, host::Object* parent, const char* name, host::Rect rect) {
    host::Object* o = h.CreateObject(name, parent);
    auto* r = o->AddComponent<host::RectTransform>();
    r->anchoredPosition = rect.Min();
    r->sizeDelta = {rect.width, rect.height};
    return o;
}

// A canvas with nine panels of three buttons, three texts and three pictures: 90 elements.
void BuildInterface(host::Host& h) {
    host::Object* canvas = h.CreateObject("Canvas");
    auto* rect = canvas->AddComponent<host::RectTransform>();
    rect->sizeDelta = {1280, 720};
    canvas->AddComponent<host::Canvas>();
    for (int p = 0; p < 9; ++p) {
        // Panels form a 3 x 3 grid inside the 1280 x 720 canvas: the last, p = 8, starts at (840,
        // 480) and ends at (1240, 700).
        host::Object* panel = Element(h, canvas, "Panel", {float(p % 3) * 420, float(p / 3) * 240, 400, 220});
        panel->AddComponent<host::Picture>();
        for (int i = 0; i < 3; ++i) {
            host::Object* button = Element(h, panel, "Button", {10, 10 + float(i) * 70, 120, 60});
            button->AddComponent<host::Picture>();
            button->AddComponent<host::Button>();
            // Texts are taken out of hit testing, leaving the panels, buttons and pictures as
            // candidates under the mouse.
            Element(h, panel, "Text", {140, 10 + float(i) * 70, 120, 60})
                ->AddComponent<host::TextWidget>()
                ->hitTest = false;
            Element(h, panel, "Picture", {270, 10 + float(i) * 70, 120, 60})->AddComponent<host::Picture>();
        }
    }
}

struct Hall {
    host::Host host;
    // Holds 300 * 3 = 900 borrowed pointers in creation order. The Waiter is left out, so FlatWalk
    // calls just the trivial bodies.
    std::vector<host::Behaviour*> behaviours;

    Hall() {
        for (int g = 0; g < OBJECTS / PER_GROUP; ++g) {
            host::Object* root = host.CreateObject("Group");
            for (int i = 0; i < PER_GROUP; ++i) {
                // The first turn reuses the root, so a group has ten objects, not eleven.
                host::Object* o = i == 0 ? root : host.CreateObject("Item", root);
                behaviours.push_back(o->AddComponent<Spin>());
                behaviours.push_back(o->AddComponent<Bob>());
                behaviours.push_back(o->AddComponent<Glow>());
            }
        }
        // Trigger zones and a visitor body standing in one of them.
        for (int i = 0; i < 4; ++i) {
            host::Object* zone = host.CreateObject("Zone");
            // The zones stand at x = 0, 10, 20 and 30, while the visitor keeps its default
            // position.
            zone->GetTransform().localPosition = {float(i) * 10, 0, 0};
            zone->AddComponent<host::BoxCollider>()->isTrigger = true;
        }
        host::Object* body = host.CreateObject("Visitor");
        body->AddComponent<host::Rigidbody>();
        body->AddComponent<host::SphereCollider>();
        host::Object* tasks = host.CreateObject("Tasks");
        auto* waiter = tasks->AddComponent<Waiter>();
        for (int i = 0; i < 5; ++i) {
            waiter->StartTask(Waiter::EveryFrame());
            waiter->StartTask(Waiter::Long());
        }
        BuildInterface(host);
        // The first panel starts at (0, 0) and its first button covers 10 to 130 across and 10 to
        // 70 down, so (30, 30) lies inside it.
        host::Input::MouseMove({30, 30});  // over the first panel's first button
        // Warm-up frames let first-frame work and buffer growth happen before anything is timed or
        // counted.
        for (int i = 0; i < 10; ++i) host.Step(FRAME);
    }
};

void IdleFrame(benchmark::State& state) {
    Hall hall;
    // Without a hit the frame would lack the resting mouse's share of the work, so the run is
    // reported as an error instead of a time.
    if (host::Canvas::Raycast(host::Input::MousePosition()) == nullptr) {
        state.SkipWithError("the mouse does not rest on the interface");
        return;
    }
    // Read after the hall is built, so its construction does not enter the per-frame figure.
    long long before = allocations.load();
    for (auto _ : state) hall.host.Step(FRAME);
    long long made = allocations.load() - before;
    state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["behaviours"] = static_cast<double>(hall.behaviours.size());
}

// Builds the same hall, so the behaviours are laid out alike, but never steps the host inside the
// loop: an iteration is 900 virtual calls and nothing more.
void FlatWalk(benchmark::State& state) {
    Hall hall;
    const std::vector<host::Behaviour*>& list = hall.behaviours;
    long long before = allocations.load();
    for (auto _ : state) {
        for (host::Behaviour* b : list) b->OnEveryFrame();
        // Makes the compiler treat memory as observed, so the tick increments must really be
        // written in each iteration.
        benchmark::ClobberMemory();
    }
    long long made = allocations.load() - before;
    state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}

BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlatWalk)->Unit(benchmark::kMicrosecond);

// Keeps each run's time and counters for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Colour is used only when stdout is a terminal; piped output stays plain but tabular.
    SummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    // Keyed by the full benchmark name, with a later run replacing an earlier one of the same
    // name. Registration options that add a suffix, such as a fixed iteration count, would make
    // the lookups in main miss.
    std::map<std::string, Run> runs;
    void ReportRuns(const std::vector<Run>& report) override {
        for (const Run& run : report) runs[run.benchmark_name()] = run;
        ConsoleReporter::ReportRuns(report);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto idle = reporter.runs.find("IdleFrame");
    auto flat = reporter.runs.find("FlatWalk");
    // A command-line filter may leave either benchmark out; the summary is then skipped.
    if (idle != reporter.runs.end() && flat != reporter.runs.end()) {
        // The adjusted time is in the unit set at registration, so both benchmarks must stay in
        // microseconds for the printed "us" to hold. Times of 6.0 and 2.5 would print 2.40x.
        double idleTime = idle->second.GetAdjustedRealTime();
        double flatTime = flat->second.GetAdjustedRealTime();
        std::printf("idle frame %.2f us, flat walk %.2f us: %.2fx the flat walk (goal: within 3x)\n",
                    idleTime, flatTime, idleTime / flatTime);
        // The key must match the one IdleFrame sets, since indexing a missing counter would insert
        // it and print 0.
        std::printf("allocations per idle frame: %.2f (goal: 0)\n",
                    static_cast<double>(idle->second.counters["allocs/frame"]));
    }
    benchmark::Shutdown();
    return 0;
}
