/*
 * Runs the camera flights between the free view and the items' viewpoints as a small state
 * machine. SelectItem and DeselectItem only set flags, reset the shared timer and switch the
 * window; OnEveryFrame then advances the timer and has Fly place the camera. The selected index
 * outlives a deselection, because the flight back still needs that item's viewpoint.
 */
#include "world/venue/TrackItemsController.h"

#include "content/FollowLanguage.h"
#include "content/LocalizationText.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "world/halls/LevelLoader.h"
#include "world/venue/Outlines.h"

void TrackItemsController::OnBeforeFirstFrame() {
    ResetOutline();
}

void TrackItemsController::ResetOutline() {
    if (!defaultOutline) return;
    // Clearing first lets this run again at any time, as TrackOutlineManager does after a hover,
    // without stacking a second set of groups.
    defaultOutline->ClearAllGroups();
    for (const TrackItem& item : trackItems)
        if (item.trackItem) outlines::AddGroupPerRenderer(*defaultOutline, *item.trackItem);
}

void TrackItemsController::SelectItem(host::Object* item) {
    if (!item) return;
    for (size_t i = 0; i < trackItems.size(); ++i) {
        if (trackItems[i].trackItem.Get() != item) continue;
        // Only a selection from the free view saves the pose to return to: one made while a
        // flight to an item is still under way would return to a point of that flight.
        const bool fromFreeView = !zoomedIn && !movement;
        // The controls stay off through the flight and the stay at the item, until a flight back
        // has run its full time.
        if (cameraControls) cameraControls->SetEnabled(false);
        movement = true;
        // Cancels a flight back in progress, so the two flights never write the camera in the same
        // frame.
        reverseMovement = false;
        movementTimer = 0;
        selectedItemIndex = static_cast<int>(i);
        if (cameraControls) {
            host::Transform& camera = cameraControls->GetTransform();
            if (fromFreeView) {
                cameraPosition = camera.Position();
                cameraRotation = camera.Rotation();
            }
            // The flight starts from wherever the camera is now, so choosing another item halfway
            // through a flight causes no jump.
            lastPosition = camera.Position();
            lastRotation = camera.Rotation();
        }
        if (descriptionText) descriptionText->text = LocalizationText::GetText(trackItems[i].itemDescription);
        if (venueWindow) venueWindow->SetActive(true);
        return;
    }
}

void TrackItemsController::OnEnabled() {
    FollowLanguage(*this, &TrackItemsController::Localize, true);
}

void TrackItemsController::OnDisabled() {
    FollowLanguage(*this, &TrackItemsController::Localize, false);
}

void TrackItemsController::Localize() {
    const bool shown = venueWindow && venueWindow->ActiveSelf();
    // The index alone can't tell whether a description shows: it starts at 0 and keeps its value
    // after deselecting. The window's own state decides.
    if (!shown || !descriptionText || selectedItemIndex < 0 || selectedItemIndex >= static_cast<int>(trackItems.size()))
        return;
    descriptionText->text = LocalizationText::GetText(trackItems[static_cast<size_t>(selectedItemIndex)].itemDescription);
}

void TrackItemsController::DeselectItem() {
    movement = false;
    reverseMovement = true;
    movementTimer = 0;
    if (venueWindow) venueWindow->SetActive(false);
}

void TrackItemsController::LoadMenu() {
    if (LevelLoader::instance)
        LevelLoader::instance->LoadMenu();
    else
        host::log::Warning("There is no LevelLoader to load the menu");
}

// Gives null for an index outside the list or an item without a viewpoint. The flight's timer and
// flags still run then, but the camera isn't moved.
const TrackItemsController::TrackItem* TrackItemsController::Selected() const {
    if (selectedItemIndex < 0 || static_cast<size_t>(selectedItemIndex) >= trackItems.size()) return nullptr;
    const TrackItem& item = trackItems[static_cast<size_t>(selectedItemIndex)];
    return item.itemCameraPosition ? &item : nullptr;
}

void TrackItemsController::Fly(host::Vector3 fromPosition, host::Quaternion fromRotation,
                               host::Vector3 toPosition, host::Quaternion toRotation) {
    if (!cameraControls) return;
    // The blend runs from 0 to 1: 0.75 seconds into a 1.5 second flight gives 0.5, halfway between
    // the poses.
    float t = movementTimer / TRANSITION_TIME;
    host::Transform& camera = cameraControls->GetTransform();
    camera.SetPosition(host::Vector3::Lerp(fromPosition, toPosition, t));
    camera.SetRotation(host::Quaternion::Nlerp(fromRotation, toRotation, t));
}

void TrackItemsController::OnEveryFrame() {
    float dt = GetObject().GetHost().DeltaTime();
    if (movement) {
        movementTimer += dt;
        if (movementTimer > TRANSITION_TIME) {
            // Cutting the timer back makes the last blend exactly 1, so the camera ends on the
            // viewpoint: 1.49 plus a frame of 0.02 gives 1.51, which becomes 1.5.
            movementTimer = TRANSITION_TIME;
            zoomedIn = true;
            movement = false;
        }
        if (const TrackItem* item = Selected()) {
            // The viewpoint is read afresh in each frame of the flight, so the end pose follows it
            // if it moves.
            const host::Transform& view = item->itemCameraPosition->GetTransform();
            Fly(lastPosition, lastRotation, view.Position(), view.Rotation());
        }
    }
    if (reverseMovement) {
        movementTimer += dt;
        if (movementTimer > TRANSITION_TIME) {
            movementTimer = TRANSITION_TIME;
            reverseMovement = false;
            if (cameraControls) cameraControls->SetEnabled(true);
            zoomedIn = false;
        }
        // The flight back starts at the item's viewpoint, even from a flight that had not ended.
        if (const TrackItem* item = Selected()) {
            const host::Transform& view = item->itemCameraPosition->GetTransform();
            Fly(view.Position(), view.Rotation(), cameraPosition, cameraRotation);
        }
    }
}

HOST_COMPONENT(TrackItemsController);
