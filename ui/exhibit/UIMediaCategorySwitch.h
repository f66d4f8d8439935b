#pragma once
// One tab of the exhibit panel's media kinds: its press lists that kind; the scene binds its
// selected state to SetEnabled, which marks the tab.
#include <tuple>

#include "content/Records.h"
#include "host/core/Color.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"
#include "ui/exhibit/UIExhibitPanel.h"

class UIMediaCategorySwitch : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::Object> lineObject;  // shown while the tab is not the selected one
    host::Ref<host::TextWidget> text;
    host::Color activeColor = host::Color::White();
    host::Color inactiveColor = host::Color::White();
    host::Ref<UIExhibitPanel> exhibitPanel;
    ItemType filterType = ItemType::None;

    void SetMediaFilter();
    void SetEnabled(bool enabled);

    static constexpr auto Fields() {
        using host::json::Field;
        using S = UIMediaCategorySwitch;
        return std::make_tuple(Field("lineObject", &S::lineObject), Field("text", &S::text),
                               Field("activeColor", &S::activeColor),
                               Field("inactiveColor", &S::inactiveColor),
                               Field("exhibitPanel", &S::exhibitPanel), Field("filterType", &S::filterType));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("SetMediaFilter", &UIMediaCategorySwitch::SetMediaFilter),
                               host::Operation("SetEnabled", &UIMediaCategorySwitch::SetEnabled));
    }
};
