#pragma once
// Swaps two objects: the second is shown exactly when the first was shown before the switch.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class ObjectSwitcher : public host::Behaviour {
public:
    host::Ref<host::Object> object1;
    host::Ref<host::Object> object2;

    void Switch();

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("object1", &ObjectSwitcher::object1),
                               host::json::Field("object2", &ObjectSwitcher::object2));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("Switch", &ObjectSwitcher::Switch));
    }
};
