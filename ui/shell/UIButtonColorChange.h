#pragma once
// A tab's look: the underline shows while the tab is not selected, and the label takes the
// selected or the unselected colour.
#include <tuple>

#include "host/core/Color.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"

class UIButtonColorChange : public host::Behaviour {
public:
    host::Ref<host::Object> lineObject;
    host::Ref<host::TextWidget> text;
    host::Color activeColor = host::Color::White();
    host::Color inactiveColor = host::Color::White();

    // Scenes call it "SetEnabled"; the behaviour's own switch keeps that name in code.
    void SetLook(bool enabled);

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("lineObject", &UIButtonColorChange::lineObject),
                               Field("text", &UIButtonColorChange::text),
                               Field("activeColor", &UIButtonColorChange::activeColor),
                               Field("inactiveColor", &UIButtonColorChange::inactiveColor));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("SetEnabled", &UIButtonColorChange::SetLook));
    }
};
