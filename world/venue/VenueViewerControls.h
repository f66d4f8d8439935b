#pragma once
// The venue camera's controls: a drag turns the globe about its own vertical axis, a two-finger
// pinch moves the camera nearer or further, a two-finger drag pans it. The camera's local position
// is held in a box every frame. Works only while the venue camera is shown.
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class VenueViewerControls : public host::Behaviour {
public:
    // Scene-set.
    host::Ref<host::Object> globeTransform;
    host::Ref<host::Object> venueCamera;
    float rotationSpeed = 0;  // degrees per pixel of drag
    host::Vector3 minCameraPosition;
    host::Vector3 maxCameraPosition;

    // Run-time.
    bool pressed = false;
    float lastXPos = 0;
    float oldDist = 0;
    host::Vector3 oldShiftPos;

    static constexpr float PINCH_PIXELS_PER_UNIT = 100;
    static constexpr float PAN_UNITS_PER_PIXEL = 0.005f;

    // Switches from the player's view to the venue camera.
    void OpenVenueViewer();
    void CloseVenueViewer();

    void OnEveryFrame() override;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("globeTransform", &VenueViewerControls::globeTransform),
                               Field("venueCamera", &VenueViewerControls::venueCamera),
                               Field("rotationSpeed", &VenueViewerControls::rotationSpeed),
                               Field("minCameraPosition", &VenueViewerControls::minCameraPosition),
                               Field("maxCameraPosition", &VenueViewerControls::maxCameraPosition),
                               Field("pressed", &VenueViewerControls::pressed),
                               Field("lastXPos", &VenueViewerControls::lastXPos),
                               Field("oldDist", &VenueViewerControls::oldDist),
                               Field("oldShiftPos", &VenueViewerControls::oldShiftPos));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("OpenVenueViewer", &VenueViewerControls::OpenVenueViewer),
                               host::Operation("CloseVenueViewer", &VenueViewerControls::CloseVenueViewer));
    }
};
