/*
 * Sets up small physics scenes and records what their objects hear. The shape helpers create a
 * named object in the host, place it, add one collider and return that collider, so a test can
 * still turn, scale or extend it. Listeners write lines such as "Gate enter Walker" to a list the
 * test owns, and several may share one list, which then also shows the order of the calls.
 */
#pragma once
// A host with shapes placed in it, for the physics tests.
#include <string>
#include <vector>

#include "host/core/Math.h"
#include "host/physics/Collider.h"
#include "tests/support/HostFixture.h"

namespace physicstest {

// Hears the contacts of its object.
class Listener : public host::Behaviour {
public:
    // Must be set before the first contact, since the handlers use it unchecked, and the list must
    // outlive them.
    std::vector<std::string>* heard = nullptr;
    void OnTriggerEnter(host::Collider& other) override {
        heard->push_back(GetObject().name + " enter " + other.GetObject().name);
    }
    void OnTriggerExit(host::Collider& other) override {
        heard->push_back(GetObject().name + " exit " + other.GetObject().name);
    }
};

class PhysicsTest : public testsupport::HostTest {
protected:
    host::BoxCollider* Box(const std::string& name, host::Vector3 at, host::Vector3 size,
                           bool trigger = false) {
        host::Object* o = host->CreateObject(name);
        o->GetTransform().localPosition = at;
        auto* box = o->AddComponent<host::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    host::SphereCollider* Sphere(const std::string& name, host::Vector3 at, float radius) {
        host::Object* o = host->CreateObject(name);
        o->GetTransform().localPosition = at;
        auto* sphere = o->AddComponent<host::SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }
    // The height includes both round ends: radius 0.5 and height 4 put the end spheres' centres
    // 1.5 from the middle.
    host::CapsuleCollider* Capsule(const std::string& name, host::Vector3 at, float radius, float height) {
        host::Object* o = host->CreateObject(name);
        o->GetTransform().localPosition = at;
        auto* capsule = o->AddComponent<host::CapsuleCollider>();
        capsule->radius = radius;
        capsule->height = height;
        return capsule;
    }
};

}  // namespace physicstest
