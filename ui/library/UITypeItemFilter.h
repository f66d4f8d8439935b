#pragma once
// A type toggle of the library: its word ("Video") selects or drops that kind of item, and its
// label shows how many items of that kind the chosen themes hold.
#include <string>
#include <tuple>

#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"

class UILibrary;

class UITypeItemFilter : public host::Behaviour {
public:
    // Scene-set.
    host::Ref<host::TextWidget> itemText;
    // Set by the library.
    std::string itemType;
    host::Ref<UILibrary> library;

    void SetItemFilter(UILibrary* owner, const std::string& type);
    // Bound to the toggle's change.
    void ApplyItemFilter(bool enabled);
    void UpdateNameCount(int itemCount);

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("itemText", &UITypeItemFilter::itemText));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("ApplyItemFilter", &UITypeItemFilter::ApplyItemFilter));
    }

private:
    void Label(std::string text);
};
