/*
 * Shows or hides the venue camera's object, and reads input only while that object is active in
 * the scene. Each frame applies pinch and pan to the camera's local position, clamps the result
 * and then turns the globe by the pointer's horizontal travel. A static initialiser gives
 * HubPanels the function that closes the view.
 */
#include "world/venue/VenueViewerControls.h"

#include "host/core/Input.h"
#include "host/core/Log.h"
#include "world/hub/HubPanels.h"
#include "world/hub/LevelController.h"

namespace {

bool Moved(const host::Touch& touch) {
    return touch.phase == host::TouchPhase::Moved;
}

}  // namespace

void VenueViewerControls::OpenVenueViewer() {
    if (LevelController::instance)
        LevelController::instance->OpenVenueViewer();
    else
        host::log::Warning("There is no LevelController to open the venue viewer");
    if (venueCamera) venueCamera->SetActive(true);
}

void VenueViewerControls::CloseVenueViewer() {
    if (venueCamera) venueCamera->SetActive(false);
}

void VenueViewerControls::OnEveryFrame() {
    if (!venueCamera || !venueCamera->ActiveInHierarchy()) return;
    using host::Input;
    if (Input::GetPointerDown()) {
        pressed = true;
        // The drag starts from the press point; otherwise the globe would jump by the distance
        // from the previous drag's end.
        lastXPos = Input::PointerPosition().x;
    }
    if (Input::GetPointerUp()) {
        pressed = false;
    }

    host::Transform& camera = venueCamera->GetTransform();
    host::Vector3 p = camera.localPosition;
    if (Input::TouchCount() == 2) {
        const host::Touch& t0 = Input::GetTouch(0);
        const host::Touch& t1 = Input::GetTouch(1);
        float distance = host::Vector2::Distance(t0.position, t1.position);
        host::Vector2 mid = (t0.position + t1.position) * 0.5f;
        host::Vector3 midpoint{mid.x, mid.y, 0};
        // The second finger's landing sets the references, so the first move isn't measured
        // against an earlier pinch.
        if (t1.phase == host::TouchPhase::Began) {
            oldDist = distance;
            oldShiftPos = midpoint;
        }
        if (Moved(t0) || Moved(t1)) {
            // Spreading the fingers brings the camera's local z forward.
            p.z += (distance - oldDist) / PINCH_PIXELS_PER_UNIT;
            // Moving the reference on makes each frame add only its own change: spreading from 200
            // to 250 pixels adds 0.5 to z, and 10 pixels more add 0.1.
            oldDist = distance;
            // The camera moves against the fingers: a midpoint shift of 40 pixels to the right
            // lowers x by 0.2.
            p.x += (oldShiftPos.x - midpoint.x) * PAN_UNITS_PER_PIXEL;
            p.y += (oldShiftPos.y - midpoint.y) * PAN_UNITS_PER_PIXEL;
            oldShiftPos = midpoint;
        }
    }
    p.x = host::Clamp(p.x, minCameraPosition.x, maxCameraPosition.x);
    p.y = host::Clamp(p.y, minCameraPosition.y, maxCameraPosition.y);
    p.z = host::Clamp(p.z, minCameraPosition.z, maxCameraPosition.z);
    camera.localPosition = p;

    if (pressed && Input::TouchCount() != 2) {
        float x = Input::PointerPosition().x;
        // With a positive rotationSpeed a drag to the right gives a negative angle: 10 pixels at
        // 0.5 degrees each turn the globe by -5 degrees.
        float angle = (lastXPos - x) * rotationSpeed;
        lastXPos = x;
        if (globeTransform)
            globeTransform->GetTransform().Rotate(host::Vector3::Up(), angle, host::Space::Self);
    }
}

HOST_COMPONENT(VenueViewerControls);

// The hub closes the globe view through the controls on the venue camera's object.
[[maybe_unused]] static const bool closeVenueViewerFilled = [] {
    HubPanels::closeVenueViewer = [](host::Object& venueCameraObject) {
        if (auto* controls = venueCameraObject.GetComponent<VenueViewerControls>())
            controls->CloseVenueViewer();
    };
    return true;
}();
