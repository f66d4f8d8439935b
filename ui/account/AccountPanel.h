#pragma once
// What the account forms share: a loading panel while their request runs and a failure note that
// shows the account controller's message as it came. The forms check nothing themselves; the
// server decides.
#include <cstdint>
#include <string>
#include <tuple>

#include "content/IDataLoader.h"
#include "content/ProfileController.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class AccountPanel : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::Object> loginFailedNotification;  // its text shows the message
    host::Ref<host::Object> loadingPanel;

    void LoginSucessful();
    // The code is not shown; an empty message gives an empty note.
    void LoginFailed(int64_t code, const std::string& msg);

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("loginFailedNotification", &AccountPanel::loginFailedNotification),
                               Field("loadingPanel", &AccountPanel::loadingPanel));
    }

protected:
    virtual void RaiseSuccess() = 0;

    static void Show(const host::Ref<host::Object>& object, bool shown) {
        if (object) object->SetActive(shown);
    }
    // The controller, or nothing with a warning naming what could not be done.
    static ProfileController* Controller(const char* operation);
    // Callbacks that reach this panel only while it lives.
    ProfileController::SuccessCallback OnSuccess();
    FailureCallback OnFailure();
};
