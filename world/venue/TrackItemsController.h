#pragma once
// The track viewer: a standing outline on every track item, and camera flights. Selecting an item
// takes the camera from the orbit controls and flies it to the item's viewpoint while the item's
// description shows; deselecting flies it back to where it was before the first selection and
// gives it back to the orbit controls. Each flight takes TRANSITION_TIME.
#include <string>
#include <tuple>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/render/Effects.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"
#include "world/exhibits/CameraCtrl.h"

class TrackItemsController : public host::Behaviour {
public:
    static constexpr float TRANSITION_TIME = 1.5f;

    struct TrackItem {
        host::Ref<host::Object> trackItem;
        host::Ref<host::Object> itemCameraPosition;  // the camera's pose for viewing the item
        std::string itemDescription;                 // localisation key

        static constexpr auto Fields() {
            using host::json::Field;
            return std::make_tuple(Field("trackItem", &TrackItem::trackItem),
                                   Field("itemCameraPosition", &TrackItem::itemCameraPosition),
                                   Field("itemDescription", &TrackItem::itemDescription));
        }
    };

    // Scene-set.
    host::Ref<host::OutlineEffect> defaultOutline;
    host::Ref<CameraCtrl> cameraControls;
    host::Ref<host::Object> venueWindow;
    host::Ref<host::TextWidget> descriptionText;
    std::vector<TrackItem> trackItems;

    // Run-time.
    bool zoomedIn = false;
    bool movement = false;
    bool reverseMovement = false;
    float movementTimer = 0;
    int selectedItemIndex = 0;
    host::Vector3 cameraPosition;
    host::Quaternion cameraRotation;
    host::Vector3 lastPosition;
    host::Quaternion lastRotation;

    // Nothing for an object that is no track item.
    void SelectItem(host::Object* item);
    void DeselectItem();
    void ResetOutline();
    void LoadMenu();

    // The shown description again in the language chosen now; on every "Localize" while enabled.
    void Localize();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnBeforeFirstFrame() override;
    void OnEveryFrame() override;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("defaultOutline", &TrackItemsController::defaultOutline),
                               Field("cameraControls", &TrackItemsController::cameraControls),
                               Field("venueWindow", &TrackItemsController::venueWindow),
                               Field("descriptionText", &TrackItemsController::descriptionText),
                               Field("trackItems", &TrackItemsController::trackItems),
                               Field("zoomedIn", &TrackItemsController::zoomedIn),
                               Field("movement", &TrackItemsController::movement),
                               Field("reverseMovement", &TrackItemsController::reverseMovement),
                               Field("movementTimer", &TrackItemsController::movementTimer),
                               Field("selectedItemIndex", &TrackItemsController::selectedItemIndex),
                               Field("cameraPosition", &TrackItemsController::cameraPosition),
                               Field("cameraRotation", &TrackItemsController::cameraRotation),
                               Field("lastPosition", &TrackItemsController::lastPosition),
                               Field("lastRotation", &TrackItemsController::lastRotation));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("SelectItem", &TrackItemsController::SelectItem),
                               Operation("DeselectItem", &TrackItemsController::DeselectItem),
                               Operation("ResetOutline", &TrackItemsController::ResetOutline),
                               Operation("LoadMenu", &TrackItemsController::LoadMenu));
    }

private:
    // Places the camera on the blend between two poses, `movementTimer` into the flight.
    void Fly(host::Vector3 fromPosition, host::Quaternion fromRotation, host::Vector3 toPosition,
             host::Quaternion toRotation);
    const TrackItem* Selected() const;
};
