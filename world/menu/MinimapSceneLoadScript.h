#pragma once
// A menu button's action: loads one named hall through the menu controller.
#include <string>
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class MenuController;

class MinimapSceneLoadScript : public host::Behaviour {
public:
    std::string sceneName;  // scene-set: the hall
    host::Ref<MenuController> menuController;

    void OnCreated() override;
    void DoStuff();

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("sceneName", &MinimapSceneLoadScript::sceneName));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("DoStuff", &MinimapSceneLoadScript::DoStuff));
    }
};
