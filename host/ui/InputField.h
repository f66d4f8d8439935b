#pragma once
// A one-line text input. A press on it selects it; while selected it takes the text typed each
// frame, Backspace removes the last character, and Return ends the editing (as does selecting
// something else or hiding the field). In password mode the text widget shows one asterisk per
// character; the text itself is only ever handed to the code that asks for it.
#include <string>
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"
#include "host/ui/PointerEvents.h"
#include "host/ui/TextWidget.h"

namespace host {

class InputField : public Behaviour, public PointerDownHandler, public SelectHandler, public DeselectHandler {
public:
    enum class ContentType { Standard, Password };

    bool interactable = true;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;         // in characters; 0 for none
    Ref<TextWidget> textComponent;  // shows the text
    Ref<TextWidget> placeholder;    // shown while the text is empty
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;

    const std::string& Text() const { return text; }
    // Cut to the character limit; the change event is raised for a real change.
    void SetText(const std::string& value);
    // For setting up (scenes): no listener hears of it.
    void SetTextWithoutNotify(const std::string& value);
    bool IsFocused() const { return focused; }

    void OnCreated() override;
    void OnEveryFrame() override;
    void OnDisabled() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    // The scene's "text" is set without notice, as SetTextWithoutNotify does.
    static constexpr auto Fields() {
        return std::make_tuple(json::Field("interactable", &InputField::interactable),
                               json::Field("contentType", &InputField::contentType),
                               json::Field("characterLimit", &InputField::characterLimit),
                               json::Field("textComponent", &InputField::textComponent),
                               json::Field("placeholder", &InputField::placeholder),
                               json::Field("text", &InputField::text),
                               json::Field("onValueChanged", &InputField::onValueChanged),
                               json::Field("onEndEdit", &InputField::onEndEdit));
    }
    static constexpr auto Operations() { return std::make_tuple(Operation("SetText", &InputField::SetText)); }
    // A password's text is printed as stars, as it is shown.
    bool MaskedInPrint(std::string_view key) const {
        return key == "text" && contentType == ContentType::Password;
    }

private:
    std::string Limited(const std::string& value) const;
    void UpdateDisplay();
    void EndEdit();

    std::string text;
    bool focused = false;
};

}  // namespace host
