#pragma once
// The first-run tutorial overlay of a hall. Shown (by the panel hub, once per installation) it
// starts at its mobile step and closes itself once the visitor has dragged far enough; while it
// is shown the halls' touch input keeps working under it (Seams::tutorialActive).
//
// One tutorial at a time: a second one destroys its own object when it comes to life. An instance
// whose object has been destroyed counts as none.
#include <cstdint>
#include <tuple>
#include <vector>

#include "host/core/Color.h"
#include "host/core/Input.h"
#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"

class UITutorial : public host::Behaviour {
public:
    enum class TutorialState : int32_t {
        NONE = 0,
        MOVEMENT_TUTORIAL = 1,
        ROTATION_TUTORIAL = 2,
        MOUSELOOK_TUTORIAL = 3,
        MOBILE_TUTORIAL = 4,
    };

    struct TutorialKey {
        host::Key keyCode = host::Key::None;
        host::Ref<host::Picture> keyImage;
        bool keyPressed = false;  // pressed and released in this step

        static constexpr auto Fields() {
            using host::json::Field;
            return std::make_tuple(Field("keyCode", &TutorialKey::keyCode),
                                   Field("keyImage", &TutorialKey::keyImage),
                                   Field("keyPressed", &TutorialKey::keyPressed));
        }
    };

    // The pointer distance, in pixels, that ends the look and the mobile step; exactly this much
    // is not enough.
    static constexpr float MOUSE_TUTORIAL_MOVEMENT = 500;

    // Scene-set fields.
    host::Color activeColor = host::Color::White();    // a key picture while its key is held
    host::Color inactiveColor = host::Color::White();  // and otherwise
    host::Ref<host::Object> movementPanel;
    host::Ref<host::Object> rotationPanel;
    host::Ref<host::Object> mouselookPanel;
    host::Ref<host::Object> mobilePanel;
    std::vector<TutorialKey> movementKeys;
    std::vector<TutorialKey> rotationKeys;

    // Run-time fields.
    bool tutorialActive = false;
    TutorialState tutorialState = TutorialState::NONE;
    host::Vector3 oldMousePosition;  // pixels
    float mouseMovement = 0;         // pixels travelled in this step

    static inline host::Ref<UITutorial> instance;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEveryFrame() override;
    void OnDestroyed() override;

    void SetTutorialState(TutorialState newState);

    static void ResetClassState() { instance.Reset(); }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("activeColor", &UITutorial::activeColor),
                               Field("inactiveColor", &UITutorial::inactiveColor),
                               Field("movementPanel", &UITutorial::movementPanel),
                               Field("rotationPanel", &UITutorial::rotationPanel),
                               Field("mouselookPanel", &UITutorial::mouselookPanel),
                               Field("mobilePanel", &UITutorial::mobilePanel),
                               Field("movementKeys", &UITutorial::movementKeys),
                               Field("rotationKeys", &UITutorial::rotationKeys));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("SetTutorialState", &UITutorial::SetTutorialState));
    }

private:
    // Colours the keys that went down or came up this frame; true once every key was pressed.
    bool UpdateKeys(std::vector<TutorialKey>& keys) const;
    void ResetKeys(std::vector<TutorialKey>& keys) const;
    // Ends the tutorial once the pointer has travelled far enough.
    void CloseWhenMovedEnough();
};
