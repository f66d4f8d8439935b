/*
 * Edits one line of UTF-8 text while the field is selected. Selection sets the focus, OnEveryFrame
 * applies the frame's keys through SetText, and EndEdit closes the edit whether it came from
 * Return, a deselect or a disable. Both setters cut to the limit and refresh the widgets, but only
 * SetText raises the change event.
 */
#include "host/ui/InputField.h"

#include "host/core/Input.h"
#include "host/formats/Text.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/PointerDispatch.h"

namespace host {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Works back over continuation bytes to the lead byte, so "aé" (three bytes) becomes "a" and no
// partial character is left.
void RemoveLastCharacter(std::string& s) {
    while (!s.empty() && IsContinuationByte(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

// Typed text without control characters: a one-line field takes none.
std::string Printable(const std::string& typed) {
    std::string out;
    // The unsigned cast matters: bytes of multi-byte characters are 0x80 or more and must pass.
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

}  // namespace

std::string InputField::Limited(const std::string& value) const {
    if (characterLimit <= 0 || text::CharacterCount(value) <= static_cast<size_t>(characterLimit))
        return value;
    std::string cut;
    size_t n = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        // Only lead bytes count. With a limit of 2, "aéb" stops at "b", after both bytes of "é",
        // and gives "aé".
        if (!IsContinuationByte(value[i]) && n++ == static_cast<size_t>(characterLimit)) break;
        cut += value[i];
    }
    return cut;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = Limited(value);
    UpdateDisplay();
}

void InputField::SetText(const std::string& value) {
    std::string next = Limited(value);
    // OnEveryFrame calls this on each focused frame, so an unchanged text must end here without an
    // event.
    if (next == text) return;
    text = std::move(next);
    UpdateDisplay();
    onValueChanged.InvokeFor(*this, text);
}

void InputField::UpdateDisplay() {
    if (TextWidget* shown = textComponent.Get())
        shown->text = contentType == ContentType::Password ? text::Masked(text) : text;
    if (TextWidget* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

void InputField::OnCreated() {
    UpdateDisplay();
}

void InputField::OnPointerDown(PointerEvent&) {
    // Selection comes with the press (SelectHandler); nothing more to do here.
}

void InputField::OnSelect() {
    if (interactable && IsActiveAndEnabled()) focused = true;
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::OnDisabled() {
    EndEdit();
    if (PointerDispatch::Selected() == &GetObject()) PointerDispatch::SetSelected(nullptr);
}

void InputField::EndEdit() {
    if (!focused) return;
    // Cleared before the event, so the deselect that follows Return finds the edit closed and
    // onEndEdit is raised once.
    focused = false;
    onEndEdit.InvokeFor(*this, text);
}

void InputField::OnEveryFrame() {
    if (!focused || !interactable) return;
    std::string next = text;
    // Backspace acts before the frame's typed text: "abc" with Backspace and "d" becomes "abd".
    if (Input::GetKeyDown(Key::Backspace)) RemoveLastCharacter(next);
    next += Printable(Input::TypedText());
    SetText(next);
    // Listeners of the change event may have destroyed the field or ended the edit, hence the
    // checks again.
    if (Input::GetKeyDown(Key::Return) && IsAlive() && focused) {
        EndEdit();
        if (IsAlive() && PointerDispatch::Selected() == &GetObject()) PointerDispatch::SetSelected(nullptr);
    }
}

HOST_COMPONENT(InputField);

}  // namespace host
