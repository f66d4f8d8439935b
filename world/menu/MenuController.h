#pragma once
// The menu scene's hall/button pairs: a pointer on a hall model highlights its button, a hovered
// button has its hall model outlined, and a hall button loads its hall.
#include <string>
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "ui/shell/UIMEnuSceneItem.h"

class MenuOutlineManager;

class MenuController : public host::Behaviour {
public:
    // One hall: its model (whose colliders the pointer ray hits and whose renderers are outlined)
    // and its menu button.
    struct HitButtonRelation {
        host::Ref<host::Object> hitObject;
        host::Ref<UIMEnuSceneItem> button;

        static constexpr auto Fields() {
            return std::make_tuple(host::json::Field("hitObject", &HitButtonRelation::hitObject),
                                   host::json::Field("button", &HitButtonRelation::button));
        }
    };

    // Scene-set fields.
    host::Ref<host::Object> titleText;  // hidden whenever the pointer outline is cleared
    std::vector<HitButtonRelation> hitButtonRelations;

    // Run-time fields.
    host::Ref<UIMEnuSceneItem> currentlyHighlighted;
    host::Ref<MenuOutlineManager> outlineManager;

    void OnCreated() override;

    // Asks the scene loader for the named hall.
    void LoadLevel(std::string levelName);
    // The button side of a pointer hit: the button of the first relation with that model gains
    // the highlight, the one before loses it; a model that no relation names changes nothing.
    void HighlightButton(host::Object* hitObject);
    void DisableHighlight();
    // The model side of a button hover: the button's hall model is outlined, and another
    // button highlighted before loses its highlight.
    void HighlightObject(UIMEnuSceneItem* button);
    void DisableTitleText();
    // The menu's title keeps its place whatever is outlined.
    void PlaceTitleText(host::Object* selectedObject);

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("titleText", &MenuController::titleText),
                               host::json::Field("hitButtonRelations", &MenuController::hitButtonRelations));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("LoadLevel", &MenuController::LoadLevel),
                               host::Operation("DisableHighlight", &MenuController::DisableHighlight),
                               host::Operation("DisableTitleText", &MenuController::DisableTitleText));
    }
};
