#pragma once
// A button: a click on it (press and release over it) raises its click event.
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/SceneEvent.h"
#include "host/ui/PointerEvents.h"

namespace host {

class Button : public Behaviour, public PointerClickHandler {
public:
    bool interactable = true;
    SceneEvent<> onClick;

    void OnPointerClick(PointerEvent& event) override;
    // What a click does, for code that presses the button itself.
    void Press();

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("interactable", &Button::interactable),
                               json::Field("onClick", &Button::onClick));
    }
};

}  // namespace host
