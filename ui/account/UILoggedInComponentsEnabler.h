#pragma once
// Shows some objects only while a visitor is signed in and others only while nobody is. They are
// set when shown and on CheckLoggedStatus only: a sign-in or sign-out in between changes nothing.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class UILoggedInComponentsEnabler : public host::Behaviour {
public:
    // Scene-set fields.
    std::vector<host::Ref<host::Object>> loggedInObjects;
    std::vector<host::Ref<host::Object>> notLoggedObjects;

    void OnEnabled() override { CheckLoggedStatus(); }

    // No account controller counts as nobody signed in.
    void CheckLoggedStatus();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("loggedInObjects", &UILoggedInComponentsEnabler::loggedInObjects),
                               Field("notLoggedObjects", &UILoggedInComponentsEnabler::notLoggedObjects));
    }
    static constexpr auto Operations() {
        return std::make_tuple(
            host::Operation("CheckLoggedStatus", &UILoggedInComponentsEnabler::CheckLoggedStatus));
    }
};
