#pragma once
// Localises a text widget once: one frame after it starts, the widget's text (a key, as the
// scene set it) becomes the key's text in the interface language.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"

class LocalizeItem : public host::Behaviour {
public:
    host::Ref<host::TextWidget> itemText;  // found on the own object when created

    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnDisabled() override;
    // Starts the localising task again (a scene binding).
    void LocalizeText();

    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("LocalizeText", &LocalizeItem::LocalizeText));
    }

private:
    host::Task LocalizeTask();
};
