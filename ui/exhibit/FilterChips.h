#pragma once
// The exhibit list's chips: a press switches the chip, which colours its label and adds its hall
// or tag to the list's selection, or takes it out again. A chip that is shown while it is on
// switches itself off.
#include <memory>
#include <tuple>

#include "content/Records.h"
#include "host/core/Color.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"
#include "ui/exhibit/UIExhibitListPanel.h"

class FilterChip : public host::Behaviour {
public:
    host::Color inactiveTagColor = host::Color::White();
    host::Color activeTagColor = host::Color::White();
    host::Ref<UIExhibitListPanel> exhibitPanel;
    bool filterActive = false;
    host::Ref<host::TextWidget> tagText;  // on the chip's own object

    void OnCreated() override;
    void OnEnabled() override;

protected:
    // Flips the chip.
    void Switch();
    // Adds (on) or removes the chip's filter on the list.
    virtual void Apply(UIExhibitListPanel& list, bool on) = 0;
};

// A hall chip, a scene object with its hall id.
class UISceneItem : public FilterChip {
public:
    int filterTag = 0;

    void SetSceneFilter() { Switch(); }
    void EnableSceneFilter() {
        if (!filterActive) Switch();
    }
    void DisableSceneFilter() {
        if (filterActive) Switch();
    }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("inactiveTagColor", &UISceneItem::inactiveTagColor),
                               Field("activeTagColor", &UISceneItem::activeTagColor),
                               Field("exhibitPanel", &UISceneItem::exhibitPanel),
                               Field("filterTag", &UISceneItem::filterTag),
                               Field("filterActive", &UISceneItem::filterActive));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("SetSceneFilter", &UISceneItem::SetSceneFilter),
                               Operation("EnableSceneFilter", &UISceneItem::EnableSceneFilter),
                               Operation("DisableSceneFilter", &UISceneItem::DisableSceneFilter));
    }

protected:
    void Apply(UIExhibitListPanel& list, bool on) override;
};

// A tag chip, made by the list for each tag of the catalogue.
class UITagItem : public FilterChip {
public:
    std::shared_ptr<DBTag> filterTag;

    void SetTagItem(UIExhibitListPanel& panel, std::shared_ptr<DBTag> tag);
    void SetTagFilter() { Switch(); }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("inactiveTagColor", &UITagItem::inactiveTagColor),
                               Field("activeTagColor", &UITagItem::activeTagColor),
                               Field("filterActive", &UITagItem::filterActive));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("SetTagFilter", &UITagItem::SetTagFilter));
    }

protected:
    void Apply(UIExhibitListPanel& list, bool on) override;
};
