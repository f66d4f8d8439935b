#pragma once
// The application's requests as scene operations, so a control of a scene can be bound straight
// to them: "Quit" and "OpenURL" (an address for the system browser). See host/platform/Application.h.
#include <string>
#include <tuple>

#include "host/core/Object.h"
#include "host/platform/Application.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

class ApplicationCommands : public Component {
public:
    void Quit() { Application::Quit(); }
    void OpenURL(std::string url) { Application::OpenURL(url); }

    static constexpr auto Operations() {
        return std::make_tuple(Operation("Quit", &ApplicationCommands::Quit),
                               Operation("OpenURL", &ApplicationCommands::OpenURL));
    }
};

}  // namespace host
