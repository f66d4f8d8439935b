#pragma once
// A theme toggle of the library: on, its theme's items are listed. Every theme starts chosen.
#include <memory>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"

class UILibrary;

class UIThemeToggle : public host::Behaviour {
public:
    // Scene-set.
    host::Ref<host::TextWidget> themeText;
    // Set by the library.
    host::Ref<UILibrary> libraryPanel;
    std::shared_ptr<DBTheme> filterTheme;

    void OnBeforeFirstFrame() override;

    void SetThemeItem(UILibrary* owner, std::shared_ptr<DBTheme> theme);
    // Bound to the toggle's change.
    void SetThemeFilter(bool filterActive);

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("themeText", &UIThemeToggle::themeText));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("SetThemeFilter", &UIThemeToggle::SetThemeFilter));
    }
};
