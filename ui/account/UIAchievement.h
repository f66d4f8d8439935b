#pragma once
// The row of the achievements list: the points and the name of what earned them.
#include <optional>
#include <string>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"

class UIAchievement : public host::Behaviour {
public:
    static constexpr const char* OLD_ACHIEVEMENT = "OLD ACHIEVEMENT";

    // Scene-set fields.
    host::Ref<host::TextWidget> pointsText;
    host::Ref<host::TextWidget> achievementText;

    void SetAchievement(const Achievement& achievement);
    void OnEnabled() override;
    void OnDisabled() override;
    // The texts again in the language chosen now; on every "Localize" while shown.
    void Localize();

    // "KIND_ID": the name of the catalogue entry, quiz, tour or item search of that id (empty when
    // there is none, or when the id is no decimal number), the localised "@Shooting" for SHOOTING,
    // and OLD_ACHIEVEMENT for any other kind or a name without an underscore.
    static std::string Label(const std::string& name);

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("pointsText", &UIAchievement::pointsText),
                               Field("achievementText", &UIAchievement::achievementText));
    }

private:
    std::optional<Achievement> shown;
};
