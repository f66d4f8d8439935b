#pragma once
// Reading and filling the input fields of the account forms; a field the scene left unset reads
// as empty and takes nothing.
#include <string>

#include "host/core/Ref.h"
#include "host/ui/InputField.h"

namespace account {

inline std::string TextOf(const host::Ref<host::InputField>& field) {
    return field ? field->Text() : std::string();
}

inline void SetTextOf(const host::Ref<host::InputField>& field, const std::string& text) {
    if (field) field->SetText(text);
}

inline void Clear(const host::Ref<host::InputField>& field) {
    SetTextOf(field, {});
}

}  // namespace account
