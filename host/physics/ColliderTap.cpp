#include "host/physics/ColliderTap.h"

#include "host/core/Host.h"
#include "host/core/HostScoped.h"
#include "host/core/Input.h"
#include "host/physics/Physics.h"
#include "host/scene/Camera.h"
#include "host/ui/Canvas.h"

namespace host {

namespace {

Collider* PickAt(Vector2 screenPoint) {
    if (Canvas::IsOverElement(screenPoint)) return nullptr;
    Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), ColliderTap::MAX_DISTANCE,
                                Physics::ALL_LAYERS, QueryTriggers::Ignore);
    return hit ? hit->collider : nullptr;
}

void Tell(Collider& tapped) {
    // Over a copy: a behaviour may add or remove components as it hears of the tap.
    auto behaviours = tapped.GetObject().GetComponents<Behaviour>();
    for (Behaviour* b : behaviours)
        if (b->IsAlive() && b->IsActiveAndEnabled()) b->OnTap();
}

struct TapState {
    Ref<Collider> pressed;

    TapState() {
        // The input phase runs ahead of this hook, so the pointer read below is this frame's.
        Input::HookIn();
        Host::Current().AddInputHook([] {
            if (auto* state = HostScoped<TapState>::Peek()) state->Frame();
        });
    }

    void Frame() {
        if (Input::GetPointerDown()) {
            pressed = PickAt(Input::PointerPosition());
        } else if (Input::GetPointerUp()) {
            Collider* was = pressed.Get();
            pressed.Reset();
            if (was && PickAt(Input::PointerPosition()) == was) Tell(*was);
        }
    }
};

}  // namespace

void ColliderTap::Attach() {
    HostScoped<TapState>::Get();
}

}  // namespace host
