/*
 * Polls the key's held state every frame, so the quit request repeats until release.
 */
#include "world/behaviours/ApplicationClose.h"

#include "host/core/Input.h"
#include "host/platform/Application.h"
#include "host/scene/ComponentRegistry.h"

void ApplicationClose::OnEveryFrame() {
    if (host::Input::GetKey(host::Key::Escape)) host::Application::Quit();
}

HOST_COMPONENT(ApplicationClose);
