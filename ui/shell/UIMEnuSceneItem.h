#pragma once
// A hall button of the menu scene: highlighted (larger picture, bold title) in step with the hall
// model it belongs to. The scene binds pointer enter to HighlightItem(true) and exit to
// HighlightItem(false).
#include <string>
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"
#include "host/ui/TextWidget.h"

class MenuController;
class MenuOutlineManager;

class UIMEnuSceneItem : public host::Behaviour {
public:
    static constexpr float HIGHLIGHT_SCALE = 1.3f;

    // Scene-set fields.
    host::Ref<host::Picture> targetImage;
    host::Ref<host::TextWidget> titleText;

    // Found in the scene when created.
    host::Ref<MenuController> menuController;
    host::Ref<MenuOutlineManager> outlineManager;

    void OnCreated() override;

    // The highlight alone; taking it off also ends an outline that a hover set.
    void HighlightItemFromHit(bool enabled);
    // The highlight and, when on, the outline of the button's hall model.
    void HighlightItem(bool enabled);

    // The highlight as it shows: the picture's scale and the title's weight.
    void PrintState(std::string& out) const;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("targetImage", &UIMEnuSceneItem::targetImage),
                               host::json::Field("titleText", &UIMEnuSceneItem::titleText));
    }
    static constexpr auto Operations() {
        return std::make_tuple(
            host::Operation("HighlightItem", &UIMEnuSceneItem::HighlightItem),
            host::Operation("HighlightItemFromHit", &UIMEnuSceneItem::HighlightItemFromHit));
    }
};
