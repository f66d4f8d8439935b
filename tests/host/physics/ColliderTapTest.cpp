// Taps on colliders: a press and its release on the same collider, through the main camera.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Input.h"
#include "host/physics/ColliderTap.h"
#include "host/scene/Camera.h"
#include "tests/host/physics/PhysicsFixture.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/Visitor.h"

namespace {

using host::Vector2;
using host::Vector3;

class TapRecorder : public host::Behaviour {
public:
    std::vector<std::string>* taps = nullptr;
    void OnTap() override { taps->push_back(GetObject().name); }
};

class ColliderTapTest : public physicstest::PhysicsTest {
protected:
    void SetUp() override {
        host::Object* eye = host->CreateObject("Eye");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<host::Camera>();
        Tappable(Box("A", {0, 0, 10}, {2, 2, 2}));
        Tappable(Box("B", {3, 0, 10}, {2, 2, 2}));
        Tappable(Box("Far", {-20, 0, 106}, {10, 10, 10}));  // its near face 101 units away
        Tappable(Box("Veil", {0, 0, 5}, {1, 1, 1}, true));  // a trigger volume in front of A
        // One object, two colliders side by side.
        host::BoxCollider* left = Tappable(Box("Twin", {-3, 3, 10}, {1, 1, 1}));
        auto* right = left->GetObject().AddComponent<host::BoxCollider>();
        right->center = {1, 0, 0};
        interface = std::make_unique<testsupport::InterfaceBuilder>(*host, host::Rect{0, 0, 1920, 1080});
        Vector2 a = Aim("A");
        cover = interface->Panel("Cover", {a.x - 50, a.y - 50, 100, 100});
        cover->GetObject().SetActive(false);
    }

    host::BoxCollider* Tappable(host::BoxCollider* box) {
        box->GetObject().AddComponent<TapRecorder>()->taps = &taps;
        objects[box->GetObject().name] = &box->GetObject();
        return box;
    }

    // Where a named thing is on the screen.
    Vector2 Aim(const std::string& what) {
        if (what == "nothing") return {100, 1000};
        if (what == "Twin left") return Project({-3, 3, 9.5f});
        if (what == "Twin right") return Project({-2, 3, 9.5f});
        return Project(objects.at(what)->GetComponent<host::Collider>()->WorldCenter());
    }
    Vector2 Project(Vector3 world) {
        Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    host::Camera* camera = nullptr;
    std::unique_ptr<testsupport::InterfaceBuilder> interface;
    host::Picture* cover = nullptr;
    std::vector<std::string> taps;
    std::map<std::string, host::Object*> objects;
};

TEST_F(ColliderTapTest, APressAndItsReleaseOnOneColliderTapIt) {
    testsupport::Visitor visitor(*host);
    auto showCover = [&] { cover->GetObject().SetActive(true); };
    struct Case {
        const char* what;
        const char* press;
        const char* release;
        std::function<void()> before, between;  // before the press; after it, before the release
        std::vector<std::string> taps;
    };
    const Case cases[] = {
        // A trigger volume stands between the camera and A.
        {"press and release on A", "A", "A", nullptr, nullptr, {"A"}},
        {"released on another collider", "A", "B", nullptr, nullptr, {}},
        {"released on nothing", "A", "nothing", nullptr, nullptr, {}},
        // The press on A before does not carry over: each tap is one press and its own release.
        {"pressed on nothing, released on A", "nothing", "A", nullptr, nullptr, {}},
        {"pressed over the interface", "A", "A", showCover, nullptr, {}},
        {"released over the interface", "A", "A", nullptr, showCover, {}},
        {"beyond reach", "Far", "Far", nullptr, nullptr, {}},
        {"one collider of an object, released on its other", "Twin left", "Twin right", nullptr, nullptr, {}},
        {"one collider of an object", "Twin right", "Twin right", nullptr, nullptr, {"Twin"}},
        {"hidden before the release", "B", "B", nullptr, [&] { objects["B"]->SetActive(false); }, {}},
        {"its behaviour switched off",
         "B",
         "B",
         nullptr,
         [&] { objects["B"]->GetComponent<TapRecorder>()->SetEnabled(false); },
         {}},
        {"no main camera at the release", "A", "A", nullptr, [&] { camera->SetEnabled(false); }, {}},
        {"no main camera", "A", "A", [&] { camera->GetObject().tag = "Untagged"; }, nullptr, {}},
    };
    for (const Case& c : cases) {
        taps.clear();
        if (c.before) c.before();
        visitor.Press(Aim(c.press));
        if (c.between) c.between();
        if (std::string(c.release) != c.press) visitor.MoveTo(Aim(c.release));
        visitor.Release();
        visitor.Step();
        EXPECT_EQ(taps, c.taps) << c.what;

        cover->GetObject().SetActive(false);
        objects["B"]->SetActive(true);
        objects["B"]->GetComponent<TapRecorder>()->SetEnabled(true);
        camera->SetEnabled(true);
        camera->GetObject().tag = "MainCamera";
    }

    // The mouse is a primary pointer too; the tap comes in the frame of the release.
    taps.clear();
    host::Input::MouseMove(Aim("B"));
    host::Input::MouseDown();
    host->Step(1.0f / 60);
    host::Input::MouseUp();
    host->Step(1.0f / 60);
    EXPECT_EQ(taps, (std::vector<std::string>{"B"}));
}

}  // namespace
