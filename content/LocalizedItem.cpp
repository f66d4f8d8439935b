/*
 * Listens for the language event only while enabled, and builds the text once on enabling, which
 * catches up with a change made while it was disabled. Localize works on a copy of the recipe, so
 * the keys remain for the next build.
 */
#include "content/LocalizedItem.h"

#include <vector>

#include "content/EventManager.h"
#include "content/LocalizationText.h"
#include "host/core/Host.h"
#include "host/formats/Text.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starting with one empty piece keeps back() valid; "A+" gives "A" and an empty piece.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

}  // namespace

void LocalizedItem::OnCreated() {
    textComponent = GetObject().GetComponent<host::TextWidget>();
}

void LocalizedItem::OnEnabled() {
    EventManager::StartListening(LocalizationText::LOCALIZE_EVENT,
                                 EventManager::Listener::Of(*this, &LocalizedItem::Localize));
    Localize();
}

void LocalizedItem::OnDisabled() {
    EventManager::StopListening(LocalizationText::LOCALIZE_EVENT,
                                EventManager::Listener::Of(*this, &LocalizedItem::Localize));
}

void LocalizedItem::Localize() {
    if (localizationContent.empty()) return;
    host::TextWidget* widget = textComponent.Get();

    std::string recipe = localizationContent;
    // Starts at 1 because each step looks back one character, so a leading space stays literal. In
    // "Hall @A" the space at index 4 becomes "+".
    for (size_t i = 1; i < recipe.size(); ++i)
        if (recipe[i] == ' ' && recipe[i - 1] != stringSeparator && recipe[i - 1] != ' ')
            recipe[i] = stringSeparator;

    std::string built;
    for (const std::string& piece : Split(recipe, stringSeparator)) {
        if (piece.empty()) continue;
        built += piece.front() == '@' ? LocalizationText::GetText(piece) : piece;
    }
    const std::string& language = LocalizationText::Language();
    // With both flags set, lower case wins because it runs last. The version is added afterwards
    // and keeps its own case.
    if (uppercase) built = host::text::ToUpper(built, language);
    if (lowercase) built = host::text::ToLower(built, language);
    if (addVersion) built += "\n" + host::Host::Current().Settings().appVersion + "\n";
    if (widget) widget->text = std::move(built);
}

void LocalizedItem::SetLanguage(const std::string& language) {
    LocalizationText::SetLanguage(language);
}

HOST_COMPONENT(LocalizedItem);
