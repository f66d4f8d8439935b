// Scene data: reading every field kind, what bad data does, scene events, finds, layers and the
// printed tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/Host.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/Layers.h"
#include "host/scene/SceneReader.h"
#include "host/scene/TreePrinter.h"
#include "host/ui/Slider.h"
#include "tests/support/HostFixture.h"
#include "tests/support/SceneProbe.h"

namespace {

using testsupport::Mood;
using testsupport::Probe;
using Lines = std::vector<std::string>;

// Reads scene texts and checks the values, references, warnings, events, finds and printed tree
// that come of them. One large text that fills the probe's fields serves the tests for reading,
// printing and code listeners, so changing it moves the expectations of all three. Templates and
// assets are resolved through two lookups that know a single template and a single sprite, and
// whatever else a text names resolves to nothing.
class SceneDataTest : public testsupport::HostTest {
protected:
    SceneDataTest() {
        // Written before any layer name is looked up, so UI stands for 5 and Globe for 9 in the
        // scene texts.
        WritePackageFile("Layers.json", R"({"layers": {"0": "Default", "5": "UI", "9": "Globe"}})");
        // The marker lives in a holding scene, outside the active one, so it adds nothing to the
        // root counts or the finds.
        holding = &host->CreateHoldingScene("templates");
        marker = host->CreateObjectIn(*holding, "Marker");
        star = std::make_shared<host::Asset>("Sprite", "Star");
        // Both lookups capture the fixture, so the scope must not be used after it is gone. They
        // give null for an unknown name, which is how Whistle ends up named but not bound.
        scope.findTemplate = [this](std::string_view name) { return name == "Marker" ? marker : nullptr; };
        scope.findAsset = [this](std::string_view type, std::string_view name) {
            return type == "Sprite" && name == "Star" ? star : nullptr;
        };
    }

    // ASSERT_TRUE needs a function returning void, so a failed read is recorded and the test goes
    // on. That is why several callers assert the number of roots before indexing into them.
    std::vector<host::Object*> Read(const std::string& text, const std::string& file = "test.json") {
        std::vector<host::Object*> roots;
        std::string error;
        EXPECT_TRUE(host::SceneReader::ReadScene(text, host->ActiveScene(), scope, file, roots, error))
            << error;
        return roots;
    }

    host::Scene* holding;
    host::Object* marker;
    std::shared_ptr<host::Asset> star;
    host::AssetScope scope;
};

// The first probe refers to child and other before the text declares them. The second sets just
// its tint, and so shows the defaults of the rest. The curve's keys are out of time order, one
// target is null, and Toggle is listed twice, without and with a fixed argument, so each of these
// has an expectation to meet.
const char* EVERY_KIND = R"({"objects": [
  {"name": "Root", "id": "root", "tag": "Respawn", "layer": "UI",
   "position": {"x": 1, "y": 2, "z": 3}, "rotation": {"x": 0, "y": 90, "z": 0}, "scale": {"x": 2, "y": 2, "z": 2},
   "components": [
     {"type": "Probe", "id": "main", "fields": {
        "flag": true, "count": 7, "speed": 0.25, "title": "Hall", "mood": 2,
        "offset": {"x": 1, "y": -2, "z": 0.5}, "turn": {"x": 0, "y": 90, "z": 0}, "tint": "#ff000080",
        "target": {"ref": "child"}, "bar": {"ref": "child"}, "peer": {"ref": "other"},
        "model": {"asset": "Marker"}, "icon": {"asset": "Star"}, "sound": "Whistle",
        "bob": {"keys": [{"time": 1, "value": 2}, {"time": 0, "value": 0, "outTangent": 0.5}]},
        "numbers": [1, 2, 3], "targets": [{"ref": "child"}, {"ref": "root"}, null],
        "first": {"label": "start", "order": 1, "where": {"ref": "root"}},
        "stops": [{"label": "a", "order": 2}, {"label": "b", "where": {"ref": "child"}}],
        "onPing": [{"target": {"ref": "other"}, "operation": "Ping"},
                   {"target": {"ref": "child"}, "operation": "SetActive", "argument": false}],
        "onToggle": [{"target": {"ref": "other"}, "operation": "Toggle"},
                     {"target": {"ref": "other"}, "operation": "Toggle", "argument": false}],
        "onSay": [{"target": {"ref": "child", "type": "Probe"}, "operation": "Say"}]}}],
   "children": [
     {"name": "Child", "id": "child", "active": false, "components": [
        {"type": "Slider", "fields": {"maxValue": 10, "value": 4}},
        {"type": "Probe", "id": "other", "enabled": false, "fields": {"tint": {"r": 0.5, "g": 0.25}}}]}]}
]})";

TEST_F(SceneDataTest, ReadsEveryFieldKind) {
    auto roots = Read(EVERY_KIND);
    ASSERT_EQ(roots.size(), 1u);
    host::Object* root = roots[0];
    host::Object* child = root->FindChild("Child");
    ASSERT_NE(child, nullptr);
    auto* p = root->GetComponent<Probe>();
    auto* other = child->GetComponent<Probe>();
    ASSERT_TRUE(p && other) << host::TreePrinter::Print(*root);
    // The first line is indexed only when the check fails, and then there is one.
    EXPECT_TRUE(log->Lines().empty()) << log->Lines()[0];

    EXPECT_EQ(root->tag, "Respawn");
    EXPECT_EQ(root->layer, 5);
    EXPECT_EQ(root->GetTransform().localPosition, (host::Vector3{1, 2, 3}));
    EXPECT_EQ(root->GetTransform().localScale, (host::Vector3{2, 2, 2}));
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_FALSE(other->IsEnabled());

    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 0.25f);
    EXPECT_EQ(p->title, "Hall");
    EXPECT_EQ(p->mood, Mood::Grim);
    EXPECT_EQ(p->offset, (host::Vector3{1, -2, 0.5f}));
    // A turn of 90 degrees about y takes forward, (0, 0, 1), to (1, 0, 0). Rounding in the
    // rotation calls for a tolerance here.
    host::Vector3 forward = p->turn * host::Vector3::Forward();
    EXPECT_NEAR(forward.x, 1, 1e-5);
    EXPECT_NEAR(forward.z, 0, 1e-5);
    EXPECT_FLOAT_EQ(p->tint.r, 1);
    EXPECT_FLOAT_EQ(p->tint.g, 0);
    // The last pair of hex digits in #ff000080 is alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(other->tint, (host::Color{0.5f, 0.25f, 1, 1}));  // channels not named keep white
    EXPECT_EQ(p->target.Get(), child);
    EXPECT_EQ(p->bar.Get(), child->GetComponent<host::Slider>());  // an object id gives its component
    EXPECT_EQ(p->peer.Get(), other);
    EXPECT_EQ(p->model.Get(), marker);
    EXPECT_EQ(p->icon.Get(), star.get());
    EXPECT_EQ(p->sound.Name(), "Whistle");  // no such asset: named, not bound
    EXPECT_FALSE(p->sound);
    // The fourth number is outTangent, given for the key at time 0 alone; tangents the data leaves
    // out are 0.
    EXPECT_EQ(p->bob.Keys(), (std::vector<host::Keyframe>{{0, 0, 0, 0.5f}, {1, 2, 0, 0}}));  // in time order
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p->targets.size(), 3u);
    EXPECT_EQ(p->targets[0].Get(), child);
    EXPECT_EQ(p->targets[1].Get(), root);
    EXPECT_EQ(p->targets[2].Get(), nullptr);
    EXPECT_EQ(p->first.label, "start");
    EXPECT_EQ(p->first.where.Get(), root);
    ASSERT_EQ(p->stops.size(), 2u);
    EXPECT_EQ(p->stops[0].order, 2);
    EXPECT_EQ(p->stops[1].where.Get(), child);
    EXPECT_EQ(child->GetComponent<host::Slider>()->Value(), 4);

    // Defaults stay where the data names nothing; hooks ran once the fields were set.
    EXPECT_EQ(other->count, 3);
    EXPECT_EQ(other->title, "untitled");
    EXPECT_EQ(p->countWhenCreated, 7);

    // Scene events: fixed arguments, the event's own argument, object operations.
    p->onPing.Invoke();
    // The listener without an argument passes on the event's true and gives "on"; the one with a
    // fixed false gives "off" whatever the event carries. The probe hears both although it is
    // disabled and its object hidden.
    p->onToggle.Invoke(true);
    p->onSay.Invoke("hello");
    EXPECT_EQ(other->heard, (Lines{"ping", "on", "off", "say hello"}));
    EXPECT_FALSE(child->ActiveSelf());
    // Child was hidden from the start, so the check above cannot show that the listener did it.
    // Shown first, it is hidden by the second Invoke.
    child->SetActive(true);
    p->onPing.Invoke();
    EXPECT_FALSE(child->ActiveSelf());  // SetActive(false) from the scene
    EXPECT_EQ(other->heard.back(), "ping");
}

TEST_F(SceneDataTest, PrintsNamesFlagsComponentsAndFieldValues) {
    auto roots = Read(EVERY_KIND);
    ASSERT_EQ(roots.size(), 1u);
    // The exact text pins the format. A reference is printed as the path from its root, with the
    // type added when it points to a component. Values appear as they were stored and not as
    // written: keys in time order, the hex alpha as 0.5019608, and an order of 0 for the stop that
    // names none.
    EXPECT_EQ(
        host::TreePrinter::Print(*roots[0]),
        "- Root tag=Respawn layer=UI\n"
        "  [Probe] flag=true count=7 speed=0.25 title=\"Hall\" mood=2 offset=(1, -2, 0.5) "
        "turn=euler(0, 90, 0) tint=rgba(1, 0, 0, 0.5019608) target=&\"Root/Child\" "
        "bar=&\"Root/Child\":Slider peer=&\"Root/Child\":Probe model=&\"Marker\" icon=Sprite \"Star\" "
        "sound=AudioClip \"Whistle\" (not loaded) bob=curve[(0, 0, 0, 0.5), (1, 2, 0, 0)] "
        "numbers=[1, 2, 3] "
        "targets=[&\"Root/Child\", &\"Root\", none] first={label=\"start\", order=1, where=&\"Root\"} "
        "stops=[{label=\"a\", order=2, where=none}, {label=\"b\", order=0, where=&\"Root/Child\"}] "
        "onPing=[&\"Root/Child\":Probe.Ping(), &\"Root/Child\".SetActive(false)] "
        "onToggle=[&\"Root/Child\":Probe.Toggle(), &\"Root/Child\":Probe.Toggle(false)] "
        "onSay=[&\"Root/Child\":Probe.Say()]\n"
        "  - Child (hidden)\n"
        "    [Slider] minValue=0 maxValue=10 value=4 interactable=true onValueChanged=[]\n"
        "    [Probe] (disabled) flag=false count=3 speed=1.5 title=\"untitled\" mood=0 offset=(0, 0, 0) "
        "turn=euler(0, 0, 0) tint=rgba(0.5, 0.25, 1, 1) target=none bar=none peer=none model=none "
        "icon=none sound=none bob=curve[] numbers=[] targets=[] first={label=\"\", order=0, where=none} "
        "stops=[] onPing=[] onToggle=[] onSay=[]\n");
}

TEST_F(SceneDataTest, BadDataIsSkippedWithAWarningNamingTheFile) {
    struct Case {
        const char* fields;
        const char* warning;
    };
    // Each case is the text of one field and the single warning it should cause. For bar, the id
    // root is found, but that object has no Slider to give. For the last one, the operation exists
    // and its argument has the wrong type.
    const Case cases[] = {
        {R"("count": 2.5)", "warning: bad.json: \"Root\" Probe: field \"count\" cannot take 2.5"},
        {R"("flag": "yes")", "warning: bad.json: \"Root\" Probe: field \"flag\" cannot take \"yes\""},
        {R"("tint": "#12")", "warning: bad.json: \"Root\" Probe: field \"tint\" cannot take \"#12\""},
        {R"("bob": {"keys": [{"time": 0}]})",
         "warning: bad.json: \"Root\" Probe: field \"bob\" cannot take {\"keys\":[{\"time\":0}]}"},
        {R"("target": {"ref": "nobody"})",
         "warning: bad.json: \"Root\" Probe: nothing has the id \"nobody\""},
        {R"("bar": {"ref": "root"})",
         "warning: bad.json: \"Root\" Probe: field \"bar\" cannot take {\"ref\":\"root\"}"},
        {R"("onPing": [{"target": {"ref": "root"}, "operation": "Explode"}])",
         "warning: bad.json: \"Root\" Probe: no operation Explode on the listener's target"},
        {R"("onPing": [{"target": {"ref": "main"}, "operation": "Toggle", "argument": "x"}])",
         "warning: bad.json: \"Root\" Probe: operation Toggle cannot take \"x\""},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the whole log can be compared with one line and an extra
        // warning would fail the test.
        log->Clear();
        auto roots = Read(std::string(R"({"objects": [{"name": "Root", "id": "root", "components": [
            {"type": "Probe", "id": "main", "fields": {)") +
                              c.fields + "}}]}]}",
                          "bad.json");
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_EQ(log->Lines(), (Lines{c.warning})) << c.fields;
        auto* p = roots[0]->GetComponent<Probe>();
        // These are the probe's defaults: 2.5 is not rounded into count, and the field is left as
        // if the data had not named it.
        EXPECT_EQ(p->count, 3);
        EXPECT_FALSE(p->flag);
        EXPECT_FALSE(p->target);
        // A listener with an unknown operation or an unfit argument is left out whole, not kept
        // without the bad part.
        EXPECT_TRUE(p->onPing.sceneListeners.empty());
    }

    log->Clear();
    // An unknown layer or component type costs only itself, so A is still made. The 7 is passed
    // over, which leaves one root from two entries.
    auto roots =
        Read(R"({"objects": [{"name": "A", "layer": "Nowhere", "components": [{"type": "Rocket"}]}, 7]})",
             "bad.json");
    EXPECT_EQ(roots.size(), 1u);
    EXPECT_EQ(log->Lines(), (Lines{"warning: bad.json: \"A\": no layer \"Nowhere\"",
                                   "warning: bad.json: \"A\": no component type \"Rocket\"",
                                   "warning: bad.json: an object must be a JSON object: 7"}));

    // Here the text as a whole is unusable: objects is no list, the top level is an array, the
    // text is cut off, or it is empty. Such a read fails with an error where a bad entry would
    // only warn.
    for (const char* notAScene : {"{\"objects\": 3}", "[1]", "{\"objects\": [", ""}) {
        std::vector<host::Object*> none;
        std::string error;
        EXPECT_FALSE(
            host::SceneReader::ReadScene(notAScene, host->ActiveScene(), scope, "x.json", none, error));
        EXPECT_FALSE(error.empty());
    }
    // The eight cases left one root each and A is the ninth; the four failed reads added none.
    EXPECT_EQ(host->ActiveScene().Roots().size(), 1u + std::size(cases));
}

TEST_F(SceneDataTest, CodeListenersAreKeptApartFromTheScenes) {
    auto roots = Read(EVERY_KIND);
    auto* p = roots[0]->GetComponent<Probe>();
    auto* other = roots[0]->FindChild("Child")->GetComponent<Probe>();
    std::vector<std::string> heard;
    int first = 0;
    // The listener captures first by reference because its id is known only once AddListener
    // returns. By the time the event runs, the id has been assigned.
    first = p->onToggle.AddListener([&](bool on) {
        heard.push_back(std::string("code ") + (on ? "on" : "off"));
        p->onToggle.RemoveListener(first);  // removing itself while the event runs
    });
    // This one must still be heard in the round in which the listener before it removes itself.
    p->onToggle.AddListener([&](bool) { heard.push_back("second"); });
    p->onToggle.Invoke(true);
    EXPECT_EQ(heard, (Lines{"code on", "second"}));
    EXPECT_EQ(other->heard, (Lines{"on", "off"}));  // scene listeners run first

    // Only listeners added by code are dropped; the two read from the scene stay and go on
    // answering.
    p->onToggle.RemoveAllListeners();
    EXPECT_EQ(p->onToggle.CodeListenerCount(), 0u);
    EXPECT_EQ(p->onToggle.sceneListeners.size(), 2u);
    heard.clear();
    // Both scene listeners say "off" this time, one from the event's own false and one from its
    // fixed argument.
    p->onToggle.Invoke(false);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(other->heard, (Lines{"on", "off", "off", "off"}));

    // A target destroyed since the scene set it is passed over.
    host::Destroy(other);
    // The destroyed probe must not be read any more, so what is checked is that the call returns
    // and that passing over the target logs nothing.
    p->onToggle.Invoke(true);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(SceneDataTest, RunningAnOperationByNameReachesEveryComponentThatHasIt) {
    auto* o = host->CreateObject("row");
    auto* a = o->AddComponent<Probe>();
    o->AddComponent<host::Slider>();
    auto* b = o->AddComponent<Probe>();
    // The result counts the components that have the operation: both probes do, and the slider
    // between them is passed over.
    EXPECT_EQ(host::SendMessage(*o, "Say", std::string("LoadSprite")), 2);
    EXPECT_EQ(a->heard, (Lines{"say LoadSprite"}));
    EXPECT_EQ(b->heard, (Lines{"say LoadSprite"}));
    EXPECT_EQ(host::SendMessage(*o, "SetValue", 0.5f), 1);
    EXPECT_FLOAT_EQ(o->GetComponent<host::Slider>()->Value(), 0.5f);
    EXPECT_EQ(host::SendMessage(*o, "SetSpeed", 2), 2);  // a whole number serves a float parameter
    // A name that no component knows gives 0 and logs nothing, so a caller learns of it through
    // the result alone.
    EXPECT_EQ(host::SendMessage(*o, "Nothing"), 0);
    EXPECT_TRUE(log->Lines().empty());
    // A component counts even when it refuses the argument, so the result is 2 though neither
    // probe ran Toggle. Each refusal logs its own error, and heard stays at two entries.
    EXPECT_EQ(host::SendMessage(*o, "Toggle", std::string("x")), 2);
    EXPECT_EQ(log->Count("error: Operation Toggle takes a bool, not a text"), 2u);
    EXPECT_EQ(a->heard.size(), 2u);
}

TEST_F(SceneDataTest, AnOperationTakingAnEnumerationIsHandedItsWholeNumber) {
    // The listener's target is the very probe that holds the event, and the enumeration's value is
    // written as a plain whole number.
    auto roots = Read(R"({"objects": [{"name": "Row", "components": [{"type": "Probe", "id": "p", "fields": {
        "onPing": [{"target": {"ref": "p"}, "operation": "SetMood", "argument": 2}]}}]}]})");
    auto* p = roots[0]->GetComponent<Probe>();
    p->onPing.Invoke();
    EXPECT_EQ(host::SendMessage(*roots[0], "SetMood", 1), 1);
    EXPECT_EQ(p->heard, (Lines{"mood 2", "mood 1"}));
    EXPECT_TRUE(log->Lines().empty());
    // The conversion goes one way: a whole number serves a float parameter, but 0.5 is refused for
    // an enumeration. The probe is still counted, and nothing is added to heard.
    EXPECT_EQ(host::SendMessage(*roots[0], "SetMood", 0.5f), 1);
    EXPECT_EQ(log->Count("error: Operation SetMood takes a whole number, not a number"), 1u);
    EXPECT_EQ(p->heard.size(), 2u);
}

TEST_F(SceneDataTest, FindsLookInShownObjectsUnlessAsked) {
    // The hidden A comes first, so a find that includes hidden objects meets it first and one that
    // does not has to pass it over.
    auto roots = Read(R"({"objects": [
      {"name": "A", "tag": "GuidePoint", "active": false, "components": [{"type": "Probe"}]},
      {"name": "B", "children": [
        {"name": "B1", "tag": "GuidePoint", "children": [{"name": "B1a", "components": [{"type": "Probe"}]}]},
        {"name": "B2", "components": [{"type": "Probe"}, {"type": "Slider"}]}]}]})");
    host::Object* a = roots[0];
    host::Object* b = roots[1];
    EXPECT_EQ(host->FindWithTag("GuidePoint"), b->FindChild("B1"));
    EXPECT_EQ(host->FindObjectsWithTag("GuidePoint").size(), 1u);
    EXPECT_EQ(host->FindWithTag("Nobody"), nullptr);

    // The walk goes down before it goes across: B1a is found ahead of B2, though B2 is nearer the
    // root.
    EXPECT_EQ(&host->FindObjectOfType<Probe>()->GetObject(), b->FindChild("B1")->FindChild("B1a"));
    EXPECT_EQ(&host->FindObjectOfType<Probe>(true)->GetObject(), a);
    EXPECT_EQ(host->FindObjectsOfType<Probe>().size(), 2u);
    EXPECT_EQ(host->FindObjectsOfType<Probe>(true).size(), 3u);
    // Own object first, then depth first; parents upwards.
    EXPECT_EQ(&b->GetComponentInChildren<Probe>()->GetObject(), b->FindChild("B1")->FindChild("B1a"));
    auto* slider = b->FindChild("B2")->GetComponent<host::Slider>();
    // B2 has a probe of its own, so the search ends where it starts. The search through parents
    // below begins at the object itself in the same way.
    EXPECT_EQ(&b->FindChild("B2")->GetComponentInChildren<Probe>()->GetObject(), b->FindChild("B2"));
    EXPECT_EQ(b->FindChild("B2")->GetComponentInParent<host::Slider>(), slider);
    // The slider on B2 is not found from here, because the way up from B1a leads through B1 and B
    // and not through their siblings.
    EXPECT_EQ(b->FindChild("B1")->FindChild("B1a")->GetComponentInParent<host::Slider>(), nullptr);

    // Templates are never found.
    marker->tag = "GuidePoint";
    // The marker now has both the tag and a probe, so it is its place in the holding scene that
    // keeps it out, even when hidden objects are asked for.
    marker->AddComponent<Probe>();
    EXPECT_EQ(host->FindObjectsWithTag("GuidePoint").size(), 1u);
    EXPECT_EQ(host->FindObjectsOfType<Probe>(true).size(), 3u);
}

TEST_F(SceneDataTest, LayerNamesComeFromThePackageTable) {
    EXPECT_EQ(host::Layers::NameToLayer("Globe"), 9);
    // An unknown name gives -1, which is no layer, so a caller has to check for it before shifting
    // by the result.
    EXPECT_EQ(host::Layers::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(host::Layers::LayerToName(5), "UI");
    EXPECT_EQ(host::Layers::LayerToName(6), "");
    // A number beyond the named layers gives an empty name, just as the unnamed 6 does.
    EXPECT_EQ(host::Layers::LayerToName(40), "");
    // UI gives bit 5 and Globe bit 9, together 32 + 512 = 544; the unknown name adds no bit and
    // does not spoil the others.
    EXPECT_EQ(host::Layers::GetMask({"UI", "Globe", "Nowhere"}), (1 << 5) | (1 << 9));
    // A layer may be given by name or by number, and a number is taken as it is: 12 has no name in
    // the table and is still kept.
    auto roots = Read(R"({"objects": [{"name": "G", "layer": "Globe"}, {"name": "N", "layer": 12}]})");
    EXPECT_EQ(roots[0]->layer, 9);
    EXPECT_EQ(roots[1]->layer, 12);
}

}  // namespace
