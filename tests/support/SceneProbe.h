/*
 * Gives tests one component whose members cover plain values, references, lists, nested records
 * and events, as a known target for loaded data. Fields ties a JSON name to each member that data
 * may set, and Operations ties names to the methods that can be called by name. An operation
 * changes nothing but heard, so a test reads the calls and their arguments back in the order they
 * were made. OnCreated captures two facts at the moment it runs, for comparison with the final
 * state.
 */
#pragma once
// A component with a field of every kind that scene data can set, for the scene, template and
// printing tests.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "host/assets/Asset.h"
#include "host/core/Color.h"
#include "host/core/Curve.h"
#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"
#include "host/ui/Slider.h"

namespace testsupport {

enum class Mood : int32_t { Calm = 0, Cheerful = 1, Grim = 2 };

// A record that is not a component. It is used both as the single value first and as the element
// of stops, and its own Fields lets it be read as a nested object.
struct Stop {
    std::string label;
    int order = 0;
    host::Ref<host::Object> where;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("label", &Stop::label),
                               host::json::Field("order", &Stop::order),
                               host::json::Field("where", &Stop::where));
    }
};

class Probe : public host::Behaviour {
public:
    bool flag = false;
    // A member still at 3, 1.5 or "untitled" can be told from one that was set to zero or to an
    // empty text.
    int count = 3;
    float speed = 1.5f;
    std::string title = "untitled";
    Mood mood = Mood::Calm;
    host::Vector3 offset;
    host::Quaternion turn;
    host::Color tint;
    host::Ref<host::Object> target;
    host::Ref<host::Slider> bar;
    host::Ref<Probe> peer;
    host::Ref<host::Object> model;
    host::SpriteRef icon;
    host::AudioClipRef sound;
    host::Curve bob;
    std::vector<int> numbers;
    std::vector<host::Ref<host::Object>> targets;
    Stop first;
    std::vector<Stop> stops;
    host::SceneEvent<> onPing;
    host::SceneEvent<bool> onToggle;
    host::SceneEvent<std::string> onSay;

    // What the operations heard, and what the hooks saw.
    std::vector<std::string> heard;
    // Stays -1 until OnCreated has run. Afterwards 3 means the hook saw the default, and another
    // number means count had already been set.
    int countWhenCreated = -1;
    bool parentShownWhenCreated = false;

    void OnCreated() override {
        countWhenCreated = count;
        // The parent is tested before it is asked, because a root object has none; a probe on a
        // root leaves this false.
        parentShownWhenCreated = GetObject().Parent() && GetObject().Parent()->ActiveInHierarchy();
    }
    void Ping() { heard.push_back("ping"); }
    void Toggle(bool on) { heard.push_back(on ? "on" : "off"); }
    void Say(const std::string& text) { heard.push_back("say " + text); }
    // Leaves count alone, so count still shows what the data set.
    void SetCount(int n) { heard.push_back("count " + std::to_string(n)); }
    // std::to_string writes six decimals: 1.5 is heard as "speed 1.500000".
    void SetSpeed(float s) { heard.push_back("speed " + std::to_string(s)); }
    void Take(host::Object* o) { heard.push_back(std::string("take ") + (o ? o->name : "none")); }
    // Records the number, not the name: Grim is heard as "mood 2".
    void SetMood(Mood m) { heard.push_back("mood " + std::to_string(static_cast<int>(m))); }

    static constexpr auto Fields() {
        using host::json::Field;
        // heard and the two captured values are not listed, since they are results and not data. A
        // new member needs an entry here before data can set it.
        return std::make_tuple(
            Field("flag", &Probe::flag), Field("count", &Probe::count), Field("speed", &Probe::speed),
            Field("title", &Probe::title), Field("mood", &Probe::mood), Field("offset", &Probe::offset),
            Field("turn", &Probe::turn), Field("tint", &Probe::tint), Field("target", &Probe::target),
            Field("bar", &Probe::bar), Field("peer", &Probe::peer), Field("model", &Probe::model),
            Field("icon", &Probe::icon), Field("sound", &Probe::sound), Field("bob", &Probe::bob),
            Field("numbers", &Probe::numbers), Field("targets", &Probe::targets),
            Field("first", &Probe::first), Field("stops", &Probe::stops), Field("onPing", &Probe::onPing),
            Field("onToggle", &Probe::onToggle), Field("onSay", &Probe::onSay));
    }
    static constexpr auto Operations() {
        return std::make_tuple(
            host::Operation("Ping", &Probe::Ping), host::Operation("Toggle", &Probe::Toggle),
            host::Operation("Say", &Probe::Say), host::Operation("SetCount", &Probe::SetCount),
            host::Operation("SetSpeed", &Probe::SetSpeed), host::Operation("Take", &Probe::Take),
            host::Operation("SetMood", &Probe::SetMood));
    }
};

// A behaviour with no registration: objects that carry it cannot be copied.
class Unregistered : public host::Behaviour {};

// In the header, so every test binary that uses the probe has it registered.
inline const bool PROBE_REGISTERED = host::RegisterComponent<Probe>("Probe");

}  // namespace testsupport
