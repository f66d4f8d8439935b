/*
 * Orbits the camera around a target by drag, pinch and scroll wheel. Input changes only the wanted
 * distance and angles; each frame the current ones ease towards them, and the pose is rebuilt from
 * the current values. Public calls change both sets together, which skips the easing. Without a
 * target nothing is read or moved.
 */
#include "world/exhibits/CameraCtrl.h"

#include "host/core/Host.h"
#include "host/core/Input.h"
#include "host/platform/Application.h"

namespace {

constexpr float ORBIT_DEGREES_PER_PIXEL = 0.25f;
constexpr float PINCH_PIXELS_PER_UNIT = 100;
constexpr float SHIFT_PER_PIXEL = 0.001f;

host::Vector3 OnScreen(host::Vector2 p) {
    return {p.x, p.y, 0};
}

bool Moved(const host::Touch& t) {
    return t.phase == host::TouchPhase::Moved;
}

// A finger the system took away is gone as surely as one lifted.
bool Lifted(const host::Touch& t) {
    return t.phase == host::TouchPhase::Ended || t.phase == host::TouchPhase::Canceled;
}

}  // namespace

// Not clamped here; the next ReadScrollWheel brings the wanted distance into range and the current
// one eases after it.
void CameraCtrl::SetDistance(float newDistance) {
    wantDistance = newDistance;
    distance = newDistance;
}

// Turning both angles by the same amount jumps at once and keeps any easing still under way.
void CameraCtrl::RorateYByDegree(float degree) {
    curRotationAngleX += degree;
    wantedRotationAngleX += degree;
}

void CameraCtrl::ZoomCamera(int value) {
    wantDistance = host::Clamp(wantDistance + static_cast<float>(value), minDist, maxDist);
    distance = host::Clamp(distance + static_cast<float>(value), minDist, maxDist);
}

void CameraCtrl::OnCreated() {
    // The pose to which OnEnabled returns when resetOnStart is set, so it has to be taken before
    // the first reset.
    defaultPos = GetTransform().Position();
    defaultRot = GetTransform().Rotation();
}

void CameraCtrl::OnEnabled() {
    if (!resetOnStart) return;
    camShiftX = camShiftY = 0;
    wantedRotationAngleX = wantedRotationAngleY = 0;
    curRotationAngleX = curRotationAngleY = 0;
    GetTransform().SetPosition(defaultPos);
    GetTransform().SetRotation(defaultRot);
}

void CameraCtrl::OnBeforeFirstFrame() {
    canRotate = true;
    // Starting with both equal keeps the camera from drifting in its first frames.
    wantDistance = distance;
    host::Application::SetTargetFrameRate(-1);
}

void CameraCtrl::OnEveryFrame() {
    host::Object* orbited = target.Get();
    if (!orbited) return;
    if (canRotate) ReadGestures();
    ReadScrollWheel();
    Ease(GetObject().GetHost().DeltaTime());
    LimitPitch();
    Place(orbited->GetTransform().Position());
}

void CameraCtrl::ReadGestures() {
    using host::TouchPhase;
    const int count = host::Input::TouchCount();
    if (count == 1) {
        const host::Touch& touch = host::Input::GetTouch(0);
        const host::Vector3 at = OnScreen(touch.position);
        if (touch.phase == TouchPhase::Began || Lifted(touch)) {
            // A new touch only sets the reference point, otherwise the first move would be
            // measured from an old finger position.
            mPos = at;
        } else if (Moved(touch) && !(at == mPos)) {
            // Dragging 40 pixels to the right adds 10 degrees of turn; the same drag upwards takes
            // 10 degrees off the pitch.
            wantedRotationAngleX += (mPos.x - at.x) * -ORBIT_DEGREES_PER_PIXEL;
            wantedRotationAngleY += (mPos.y - at.y) * ORBIT_DEGREES_PER_PIXEL;
            mPos = at;
        }
        return;
    }
    if (count != 2) return;

    const host::Touch& first = host::Input::GetTouch(0);
    const host::Touch& second = host::Input::GetTouch(1);
    const float apart = host::Vector2::Distance(first.position, second.position);
    const host::Vector3 midpoint = OnScreen((first.position + second.position) / 2);
    // The second finger sets the starting gap and midpoint, so the pinch does not jump from values
    // of an earlier gesture.
    if (second.phase == TouchPhase::Began) {
        oldDist = apart;
        oldShiftPos = midpoint;
    }
    if (Moved(first) || Moved(second)) {
        // Spreading the fingers brings the camera closer.
        wantDistance += (apart - oldDist) / -PINCH_PIXELS_PER_UNIT;
        oldDist = apart;
        // The shift runs against the fingers: a midpoint moved 100 pixels to the right lowers it
        // by 0.1.
        camShiftX += (oldShiftPos.x - midpoint.x) * SHIFT_PER_PIXEL;
        camShiftY += (oldShiftPos.y - midpoint.y) * SHIFT_PER_PIXEL;
        oldShiftPos = midpoint;
    }
    // The orbit goes on from the finger that stays, without a jump.
    if (Lifted(first)) mPos = OnScreen(second.position);
    if (Lifted(second)) mPos = OnScreen(first.position);
}

void CameraCtrl::ReadScrollWheel() {
    wantDistance -= host::Input::GetAxis("Mouse ScrollWheel") * mouseScrollSpeed;
    // Runs after ReadGestures, so these limits also hold for pinching, which sets none itself.
    if (wantDistance > maxDist) wantDistance = maxDist;
    if (wantDistance < minDist) wantDistance = minDist;
}

void CameraCtrl::Ease(float dt) {
    // Closes a share of the gap each frame: at 0.02 seconds the distance covers 10 percent, so 10
    // heading for 20 becomes 11. The turn covers 4 percent and the pitch 2.
    distance = host::Lerp(distance, wantDistance, 5 * dt);
    curRotationAngleX = host::Lerp(curRotationAngleX, wantedRotationAngleX, 2 * dt);
    curRotationAngleY = host::Lerp(curRotationAngleY, wantedRotationAngleY, dt);
}

void CameraCtrl::LimitPitch() {
    // A zero limit on either side leaves the pitch free.
    if (yMaxLimit == 0 || yMinLimit == 0) return;
    // Limits only the wanted pitch; the current one eases back over the following frames.
    if (wantedRotationAngleY > yMaxLimit) wantedRotationAngleY = yMaxLimit;
    if (wantedRotationAngleY < yMinLimit) wantedRotationAngleY = yMinLimit;
}

void CameraCtrl::Place(host::Vector3 targetPosition) {
    host::Transform& pose = GetTransform();
    // The angle named X turns about the vertical axis and the one named Y tilts, hence the swapped
    // order.
    const host::Quaternion rotation = host::Quaternion::Euler(curRotationAngleY, curRotationAngleX, 0);
    // The shift follows the camera's sides as they were before this frame's turn.
    const host::Vector3 position = targetPosition + rotation * host::Vector3(0, 0, -distance) +
                                   pose.Right() * camShiftX * distance + pose.Up() * camShiftY;
    // Must stay below the position, which still reads the old side and up directions from the
    // pose.
    pose.SetRotation(rotation);
    pose.SetPosition(position);
}

HOST_COMPONENT(CameraCtrl);
