#pragma once
// A one-line text input. A press on it selects it; while selected it takes the text typed each
// frame, Backspace removes the last character, and Return ends the editing (as does selecting
// something else or hiding the field). In password mode the text widget shows one asterisk per
// character; the text itself is only ever handed to the code that asks for it.
#include <functional>
#include <string>
#include <vector>

#include "host/Object.h"
#include "host/PointerEvents.h"
#include "host/TextWidget.h"

namespace host {

class InputField : public Behaviour, public PointerDownHandler, public SelectHandler, public DeselectHandler {
public:
    enum class ContentType { Standard, Password };

    bool interactable = true;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;         // in characters; 0 for none
    Ref<TextWidget> textComponent;  // shows the text
    Ref<TextWidget> placeholder;    // shown while the text is empty
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    const std::string& Text() const { return text; }
    // Cut to the character limit; the change listeners hear of a real change.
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

private:
    std::string Limited(const std::string& value) const;
    void UpdateDisplay();
    void EndEdit();

    std::string text;
    bool focused = false;
};

}  // namespace host
