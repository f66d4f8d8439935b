/*
 * Looks up the menu controller once on creation, then DoStuff passes it the scene-set hall name,
 * or logs an error if the lookup found nothing.
 */
#include "world/menu/MinimapSceneLoadScript.h"

#include "host/core/Host.h"
#include "host/core/Log.h"
#include "world/menu/MenuController.h"

void MinimapSceneLoadScript::OnCreated() {
    menuController = GetObject().GetHost().FindObjectOfType<MenuController>();
}

void MinimapSceneLoadScript::DoStuff() {
    if (!menuController) {
        host::log::Error("MinimapSceneLoadScript on " + GetObject().name + " has no menu controller");
        return;
    }
    menuController->LoadLevel(sceneName);
}

HOST_COMPONENT(MinimapSceneLoadScript);
