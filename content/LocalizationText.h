#pragma once
// Interface texts by key ("@StartTour") in the interface language, read from the packaged XML
// table "LocalizationText". The language is kept in the stored preference "LANGUAGE"; setting it
// raises the named event "Localize", through which the localised widgets rebuild their texts.
#include <map>
#include <string>
#include <string_view>

class LocalizationText {
public:
    static constexpr std::string_view TRANSLATION_FILE = "LocalizationText";
    static constexpr char LANGUAGE_SPLIT = '_';
    static constexpr std::string_view DEFAULT_LANG = "en";
    static constexpr std::string_view LANGUAGE_PREFERENCE = "LANGUAGE";
    static constexpr std::string_view LOCALIZE_EVENT = "Localize";

    // The text of `key` in the interface language, or key + "[" + language + "] No Text defined".
    static std::string GetText(std::string_view key);
    // The interface language code; an unset language becomes "en" first.
    static std::string GetLanguage();
    // Chooses `language`, or its part before "_", or "en", whichever the table has; stores it,
    // rebuilds the table when it changed, and raises "Localize" in every case.
    static void SetLanguage(const std::string& language);

    // The `Language` property. Reading: an empty language is first set to "en".
    static const std::string& Language();
    // Writing: a new code is kept, stored under "LANGUAGE" and the table rebuilt; the same code
    // does nothing.
    static void Language(const std::string& language);

    // The table of the current language, rebuilt first when it has no entries.
    static const std::map<std::string, std::string, std::less<>>& Content();
    // Whether every entry of the table has a text element named `lang`. Empties the table.
    static bool LanguageExist(std::string_view lang);

    // As a fresh process has it: the language is read from the preference again on next use.
    static void ResetClassState();

private:
    static void EnsureLanguageRead();
    static void CreateContent();

    static inline std::map<std::string, std::string, std::less<>> _content;
    static inline std::string _language;
    static inline bool languageRead = false;
};
