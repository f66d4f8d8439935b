#pragma once
// The guide of a hall: a tap on it opens the tour list, and it wears the hair of its hall.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class Guide : public host::Behaviour {
public:
    static constexpr int LONG_HAIR_SCENE_ID = 4;  // HouseOfOrigins

    host::Ref<host::Object> shortHair;
    host::Ref<host::Object> longHair;

    void OnTap() override;
    void OnEnabled() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("shortHair", &Guide::shortHair),
                               host::json::Field("longHair", &Guide::longHair));
    }
};
