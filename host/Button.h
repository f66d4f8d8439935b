#pragma once
// A button: a click on it (press and release over it) calls its listeners.
#include <functional>
#include <vector>

#include "host/Object.h"
#include "host/PointerEvents.h"

namespace host {

class Button : public Behaviour, public PointerClickHandler {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;

    void OnPointerClick(PointerEvent& event) override;
    // What a click does, for code that presses the button itself.
    void Press();
};

}  // namespace host
