#pragma once
// The orbit camera: circles a target at a distance, turned by one finger, zoomed by a two-finger
// pinch or the scroll wheel, and shifted sideways and up by a two-finger drag. Distance and angles
// ease toward what the gestures ask; the pitch asked for is held between the limits when both
// are non-zero. Nothing moves while there is no target.
//
// Its owner may switch it off to move the camera itself: disabled, it leaves the camera where it
// is. Enabled again with `resetOnStart`, it starts over from the pose it was created in, with no
// angles and no shift.
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class CameraCtrl : public host::Behaviour {
public:
    host::Ref<host::Object> target;  // the point orbited
    bool resetOnStart = true;
    float wantDistance = 0;
    float distance = 10;
    float maxDist = 160;
    float minDist = 1;
    float camShiftX = 0;
    float camShiftY = 0;
    host::Vector3 mPos;  // the last screen position of a single finger
    float mouseScrollSpeed = 4;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float wantedRotationAngleX = 0;  // yaw, degrees
    float wantedRotationAngleY = 0;  // pitch, degrees
    float curRotationAngleX = 0;
    float curRotationAngleY = 0;
    bool canRotate = false;
    host::Vector3 oldShiftPos;  // the last midpoint of two fingers
    float oldDist = 0;          // the last distance between two fingers, pixels
    host::Vector3 defaultPos;
    host::Quaternion defaultRot;

    // Both distances at once, so the camera is there in the next frame without easing.
    void SetDistance(float newDistance);
    // An immediate yaw turn.
    void RorateYByDegree(float degree);
    // Both distances by `value`, each held between the limits.
    void ZoomCamera(int value);

    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;
    void OnEveryFrame() override;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("target", &CameraCtrl::target), Field("resetOnStart", &CameraCtrl::resetOnStart),
            Field("wantDistance", &CameraCtrl::wantDistance), Field("distance", &CameraCtrl::distance),
            Field("maxDist", &CameraCtrl::maxDist), Field("minDist", &CameraCtrl::minDist),
            Field("camShiftX", &CameraCtrl::camShiftX), Field("camShiftY", &CameraCtrl::camShiftY),
            Field("mPos", &CameraCtrl::mPos), Field("mouseScrollSpeed", &CameraCtrl::mouseScrollSpeed),
            Field("yMinLimit", &CameraCtrl::yMinLimit), Field("yMaxLimit", &CameraCtrl::yMaxLimit),
            Field("wantedRotationAngleX", &CameraCtrl::wantedRotationAngleX),
            Field("wantedRotationAngleY", &CameraCtrl::wantedRotationAngleY),
            Field("curRotationAngleX", &CameraCtrl::curRotationAngleX),
            Field("curRotationAngleY", &CameraCtrl::curRotationAngleY),
            Field("canRotate", &CameraCtrl::canRotate), Field("oldShiftPos", &CameraCtrl::oldShiftPos),
            Field("oldDist", &CameraCtrl::oldDist), Field("defaultPos", &CameraCtrl::defaultPos),
            Field("defaultRot", &CameraCtrl::defaultRot));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("SetDistance", &CameraCtrl::SetDistance),
                               Operation("RorateYByDegree", &CameraCtrl::RorateYByDegree),
                               Operation("ZoomCamera", &CameraCtrl::ZoomCamera));
    }

private:
    void ReadGestures();
    void ReadScrollWheel();
    void Ease(float dt);
    void LimitPitch();
    void Place(host::Vector3 targetPosition);
};
