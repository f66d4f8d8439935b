/*
 * Keeps one static table of texts for the current language and fills it from the XML resource on
 * demand. A lookup settles the language first and then the table, because CreateContent picks the
 * child of each entry by the language code. SetLanguage probes the resource for a usable code,
 * stores the choice and only then raises the event, so listeners that ask for texts get the new
 * language.
 */
#include "content/LocalizationText.h"

#include <functional>
#include <memory>

#include "content/EventManager.h"
#include "host/assets/Resources.h"
#include "host/core/Log.h"
#include "host/formats/Xml.h"
#include "host/platform/Preferences.h"

namespace {

// The table is read by position: declaration, root element, then the root's first child holds
// the entries. Nothing when the resource is missing or is not XML.
std::unique_ptr<pugi::xml_document> LoadTable(pugi::xml_node& container) {
    auto text = host::Resources::LoadText(LocalizationText::TRANSLATION_FILE);
    if (!text) {
        host::log::Error("The localisation table \"LocalizationText\" is missing");
        return nullptr;
    }
    std::string error;
    auto document = host::xml::Load(*text, &error);
    if (!document) {
        host::log::Error("The localisation table \"LocalizationText\" is not well-formed XML: " + error);
        return nullptr;
    }
    // The container points into the document, so the caller must hold the returned pointer while
    // it walks the entries. Null pugixml nodes yield null nodes, so a document that is too short
    // gives no entries rather than a crash.
    container = document->first_child().next_sibling().first_child();
    return document;
}

// Each "TextKey" entry among the container's children, in document order.
void ForEachEntry(pugi::xml_node container, const std::function<bool(pugi::xml_node)>& visit) {
    // The visitor returns true to go on and false to end the walk. Comments, white space and
    // elements with other names are passed over.
    for (pugi::xml_node entry = container.first_child(); entry; entry = entry.next_sibling())
        if (entry.type() == pugi::node_element && host::xml::LocalName(entry) == "TextKey")
            if (!visit(entry)) return;
}

pugi::xml_node LanguageChild(pugi::xml_node entry, std::string_view lang) {
    // The first matching child wins. Without a match the result is a null node, which tests as
    // false.
    for (pugi::xml_node child = entry.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && host::xml::LocalName(child) == lang) return child;
    return {};
}

}  // namespace

void LocalizationText::EnsureLanguageRead() {
    if (languageRead) return;
    // The flag, not an empty string, records that the preference was read, so an unset preference
    // is not fetched on each call.
    languageRead = true;
    _language = host::Preferences::GetString(LANGUAGE_PREFERENCE, "");
}

const std::string& LocalizationText::Language() {
    EnsureLanguageRead();
    // Going through the setter also stores the default and builds the table.
    if (_language.empty()) Language(std::string(DEFAULT_LANG));
    return _language;
}

void LocalizationText::Language(const std::string& language) {
    // Without this read, setting the language that is already stored would look like a change and
    // rebuild the table.
    EnsureLanguageRead();
    if (language == _language) return;
    _language = language;
    host::Preferences::SetString(LANGUAGE_PREFERENCE, _language);
    CreateContent();
}

const std::map<std::string, std::string, std::less<>>& LocalizationText::Content() {
    if (_content.empty()) CreateContent();
    return _content;
}

void LocalizationText::CreateContent() {
    EnsureLanguageRead();
    pugi::xml_node container;
    auto document = LoadTable(container);
    // After a failed load the table stays empty, so the next Content call tries the resource again
    // and logs the error again.
    _content.clear();
    if (!document) return;
    ForEachEntry(container, [](pugi::xml_node entry) {
        pugi::xml_node textNode = LanguageChild(entry, _language);
        if (!textNode) return true;
        const std::string key = entry.attribute("name").value();
        std::string text = host::xml::TextContent(textNode);
        // A repeated key loses its text to a message that names it. An entry without the current
        // language has already been skipped and does not count as a repeat.
        if (auto found = _content.find(key); found != _content.end())
            found->second = key + " has been found multiple times in the XML allowed only once!";
        else if (text.empty())
            _content.emplace(key, "No Text for " + key + " found");
        else
            _content.emplace(key, std::move(text));
        return true;
    });
}

std::string LocalizationText::GetText(std::string_view key) {
    const std::string language = Language();
    const auto& table = Content();
    auto found = table.find(key);
    if (found == table.end() || found->second.empty())
        return std::string(key) + "[" + language + "] No Text defined";
    return found->second;
}

std::string LocalizationText::GetLanguage() {
    return Language();
}

bool LocalizationText::LanguageExist(std::string_view lang) {
    pugi::xml_node container;
    auto document = LoadTable(container);
    _content.clear();
    // A table that cannot be loaded counts as having the language, so SetLanguage then keeps the
    // requested code as it is.
    if (!document) return true;
    bool every = true;
    ForEachEntry(container, [&](pugi::xml_node entry) {
        every = static_cast<bool>(LanguageChild(entry, lang));
        return every;
    });
    return every;
}

void LocalizationText::SetLanguage(const std::string& language) {
    std::string choice = language;
    if (!LanguageExist(language)) {
        // For "de_AT" this yields "de". Without a separator, find returns npos and the whole code
        // is probed a second time, which leads to the default.
        const std::string first = language.substr(0, language.find(LANGUAGE_SPLIT));
        choice = LanguageExist(first) ? first : std::string(DEFAULT_LANG);
    }
    // When the code is unchanged this returns early and the table stays empty from the probe; the
    // next lookup refills it.
    Language(choice);
    EventManager::TriggerEvent(LOCALIZE_EVENT);
}

void LocalizationText::ResetClassState() {
    _content.clear();
    _language.clear();
    languageRead = false;
}
