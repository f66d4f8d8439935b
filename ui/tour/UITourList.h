#pragma once
// The tour list: every hall's tours, a row each in the store's order, built whenever the list is
// shown. The rows stack from the top of their container.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class UITourList : public host::Behaviour {
public:
    host::Ref<host::Object> itemPrefab;  // carries a UITourItem and a UISpriteDownload
    host::Ref<host::Object> parentRoot;

    void OnEnabled() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("itemPrefab", &UITourList::itemPrefab),
                               host::json::Field("parentRoot", &UITourList::parentRoot));
    }
};
