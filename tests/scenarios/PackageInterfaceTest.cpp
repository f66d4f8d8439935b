// The real package's interface as a visitor reads it: the looks its panels rely on.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/DataManager.h"
#include "content/LocalizationText.h"
#include "host/formats/Json.h"
#include "host/formats/Xml.h"
#include "host/media/Sprite.h"
#include "host/media/Texture.h"
#include "host/ui/TextWidget.h"
#include "host/ui/Picture.h"
#include "tests/support/AppHost.h"
#include "ui/completion/CompletionPanels.h"
#include "ui/exhibit/UIExhibitNearList.h"
#include "ui/quiz/UIQuizButton.h"
#include "ui/quiz/UIQuizList.h"
#include "ui/quiz/UIQuizPanel.h"
#include "ui/search/UIItemSearchlist.h"
#include "ui/search/ItemSearchController.h"
#include "ui/search/UISearchQuestionItem.h"
#include "world/venue/TrackItemsController.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// key -> language -> text, from the package's table; the keys entered more than once in `twice`.
std::map<std::string, std::map<std::string, std::string>> ReadTable(std::vector<std::string>* twice = nullptr) {
    std::map<std::string, std::map<std::string, std::string>> table;
    auto document = host::xml::Load(ReadFile(fs::path(MUSEUM_PACKAGE_DIR) / "LocalizationText.xml"));
    if (!document) return table;
    pugi::xml_node container = document->document_element().first_child();
    for (pugi::xml_node entry : container.children()) {
        if (host::xml::LocalName(entry) != "TextKey") continue;
        const std::string key = entry.attribute("name").value();
        if (twice && table.contains(key)) twice->push_back(key);
        auto& texts = table[key];
        for (pugi::xml_node language : entry.children())
            if (language.type() == pugi::node_element)
                texts[std::string(host::xml::LocalName(language))] = host::xml::TextContent(language);
    }
    return table;
}

// A text a visitor reads as a word: two letters in a row. Key caps, answer letters, arrows and
// counters are no words; the names of the sign-in services are the same in every language.
bool IsLabel(const std::string& text) {
    static const std::set<std::string> NAMES = {"Facebook", "VK"};
    if (NAMES.contains(text)) return false;
    for (size_t i = 1; i < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i - 1])) && std::isalpha(static_cast<unsigned char>(text[i])))
            return true;
    return false;
}

// The keys of a recipe: its pieces that begin with "@" (a space separates like "+").
std::vector<std::string> RecipeKeys(std::string recipe) {
    std::vector<std::string> keys;
    for (char& c : recipe)
        if (c == ' ') c = '+';
    std::stringstream pieces(recipe);
    for (std::string piece; std::getline(pieces, piece, '+');)
        if (!piece.empty() && piece.front() == '@') keys.push_back(piece);
    return keys;
}

// Every object of a scene or template file, with its path of names.
void VisitObjects(const nlohmann::json& node, const std::string& path,
                  const std::function<void(const std::string&, const nlohmann::json&)>& visit) {
    if (node.is_array()) {
        for (const auto& item : node) VisitObjects(item, path, visit);
        return;
    }
    if (!node.is_object()) return;
    std::string here = path;
    if (node.contains("components")) {
        here += "/" + node.value("name", std::string());
        visit(here, node["components"]);
    }
    for (const auto& [key, value] : node.items())
        if (key != "components") VisitObjects(value, here, visit);
}

class PackageInterfaceTest : public testsupport::AppTest {
protected:
    // The shown texts that read as a text of the table in `language` that the other language
    // words differently: whole, with its numbers, a count after it or "..." after it.
    std::vector<std::string> ShownTextsIn(const std::string& language) {
        std::vector<std::regex> patterns;
        static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
        static const std::regex number("%NUMBER[12]?%");
        for (const auto& [key, texts] : ReadTable()) {
            const std::string other = language == "en" ? "de" : "en";
            if (!texts.contains(language) || !texts.contains(other) || texts.at(language) == texts.at(other)) continue;
            std::string pattern = std::regex_replace(texts.at(language), special, R"(\$&)");
            pattern = std::regex_replace(pattern, number, R"(\d+)");
            patterns.emplace_back("(?:" + pattern + R"()(?:\.\.\.| \d+| \(\d+\))?)", std::regex::icase);
        }
        std::vector<std::string> found;
        for (host::TextWidget* widget : host->FindObjectsOfType<host::TextWidget>())
            for (const std::regex& pattern : patterns)
                if (!widget->text.empty() && std::regex_match(widget->text, pattern)) {
                    found.push_back(widget->GetObject().name + " \"" + widget->text + "\"");
                    break;
                }
        return found;
    }

    static std::string ShownSprite(const UIQuizButton& button) {
        const host::Sprite* shown = button.buttonImage->ShownSprite();
        if (!shown || !shown->texture || shown->texture->Width() == 0) return "(none)";
        return shown->name;
    }
};

// Every fixed label of every scene and template of the package names a key of the table, and
// every key of the table has its English and its German text.
TEST(PackageTexts, EveryFixedLabelIsAKeyWithAnEnglishAndAGermanText) {
    std::vector<std::string> twice;
    const auto table = ReadTable(&twice);
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(twice, std::vector<std::string>{}) << "entered more than once";
    for (const auto& [key, texts] : table)
        for (const char* language : {"en", "de"}) {
            auto text = texts.find(language);
            EXPECT_TRUE(text != texts.end() && !text->second.empty()) << key << " has no " << language << " text";
        }

    const fs::path package = MUSEUM_PACKAGE_DIR;
    std::vector<fs::path> files;
    for (const fs::path& folder : {package / "scenes", package / "interface", package / "templates"})
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    for (const auto& bundle : fs::directory_iterator(package / "src" / "bundles"))
        for (const char* kind : {"scenes", "templates"})
            if (fs::is_directory(bundle.path() / kind))
                for (const auto& entry : fs::directory_iterator(bundle.path() / kind)) files.push_back(entry.path());

    int labels = 0;
    for (const fs::path& file : files) {
        if (file.extension() != ".json") continue;
        auto document = host::json::Parse(ReadFile(file));
        ASSERT_TRUE(document) << file;
        const std::string name = fs::relative(file, package).string();
        VisitObjects(*document, "", [&](const std::string& path, const nlohmann::json& components) {
            std::string text;
            std::vector<std::string> keys;
            bool localised = false;
            for (const auto& component : components) {
                const std::string type = component.value("type", std::string());
                const auto fields = component.value("fields", nlohmann::json::object());
                if (type == "TextWidget") text = fields.value("text", std::string());
                if (type == "LocalizedItem") {
                    localised = true;
                    keys = RecipeKeys(fields.value("localizationContent", std::string()));
                    EXPECT_FALSE(keys.empty()) << name << ": " << path << " localises no key";
                }
                if (type == "LocalizeItem") localised = true;  // its text is the key
            }
            for (const auto& component : components)
                if (component.value("type", std::string()) == "LocalizeItem") keys.push_back(text);
            if (!text.empty() && IsLabel(text)) {
                ++labels;
                EXPECT_TRUE(localised) << name << ": " << path << " \"" << text << "\" has no key";
            }
            for (const std::string& key : keys)
                EXPECT_TRUE(table.contains(key)) << name << ": " << path << " names " << key << ", not in the table";
        });
    }
    EXPECT_GT(labels, 0) << "no label found in " << package;
}

// The language switched in the menu and in a hall: every shown text follows at once, the rows
// that the item search built before the switch too.
TEST_F(PackageInterfaceTest, ALanguageSwitchRebuildsTheShownTextsRowsIncluded) {
    using Texts = std::vector<std::string>;
    BootToMenu();
    LocalizationText::SetLanguage("de");
    EXPECT_EQ(ShownTextsIn("en"), Texts{}) << "menu";

    LoadAndWait("HallOfFame");
    LocalizationText::SetLanguage("en");
    auto* search = host->FindObjectOfType<UIItemSearchlist>(true);
    ASSERT_NE(search, nullptr);
    search->GetObject().SetActive(true);
    auto* nearby = host->FindObjectOfType<UIExhibitNearList>(true);
    ASSERT_NE(nearby, nullptr);
    host::Object* nearbyPanel = &nearby->GetObject();
    while (nearbyPanel->name != "ExhibitListPanel" && nearbyPanel->Parent()) nearbyPanel = nearbyPanel->Parent();
    nearbyPanel->SetActive(true);
    StepFrames(2);
    auto rows = host->FindObjectsOfType<UISearchQuestionItem>();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->numberText->text, "Question 1");
    EXPECT_EQ(rows[0]->questionButtonText->text, "START THE SEARCH");
    EXPECT_EQ(ShownTextsIn("de"), Texts{}) << "hall in English";

    LocalizationText::SetLanguage("de");
    EXPECT_EQ(rows[0]->numberText->text, "Frage 1");
    EXPECT_EQ(rows[0]->questionButtonText->text, "SUCHE STARTEN");
    EXPECT_EQ(ShownTextsIn("en"), Texts{}) << "hall in German";
}

// The sentences of the completion panels and the track viewer's description, shown before the
// switch, follow it.
TEST_F(PackageInterfaceTest, ShownResultsAndDescriptionsFollowALanguageSwitch) {
    using Texts = std::vector<std::string>;
    BootToMenu();
    LoadAndWait("HallOfFame");
    auto* list = host->FindObjectOfType<UIQuizList>(true);
    auto* quizDone = host->FindObjectOfType<UIQuizCompleted>(true);
    auto* searchDone = host->FindObjectOfType<UISearchCompleted>(true);
    ASSERT_TRUE(list && quizDone && searchDone && ItemSearchController::instance);
    list->GetObject().SetActive(true);
    StepFrames(1);
    list->StartQuiz(DataManager::instance->GetQuiz()->front());
    auto search = DataManager::instance->GetItemSearches()->front();
    ItemSearchController::instance->StartItemSearch(search, search->questions.front().exhibitId);
    for (host::Behaviour* done : std::initializer_list<host::Behaviour*>{quizDone, searchDone})
        for (host::Object* panel = &done->GetObject(); panel; panel = panel->Parent()) panel->SetActive(true);
    StepFrames(1);
    ASSERT_TRUE(quizDone->resultText->text.starts_with("You answered 0 out of ")) << quizDone->resultText->text;
    LocalizationText::SetLanguage("de");
    EXPECT_EQ(ShownTextsIn("en"), Texts{}) << "completion panels";

    LoadAndWait("MinimapTrack");
    auto* track = host->FindObjectOfType<TrackItemsController>();
    ASSERT_TRUE(track && !track->trackItems.empty());
    track->SelectItem(track->trackItems.front().trackItem.Get());
    StepFrames(1);
    const std::string german = track->descriptionText->text;
    LocalizationText::SetLanguage("en");
    EXPECT_NE(track->descriptionText->text, german);
    EXPECT_EQ(ShownTextsIn("de"), Texts{}) << "track viewer";
}

// A wrong tap: the tapped answer takes the wrong look, the right one keeps the answer look.
TEST_F(PackageInterfaceTest, TheQuizAnswersShowTheirRightAndWrongLooks) {
    BootToMenu();
    LoadAndWait("HallOfFame");
    auto* list = host->FindObjectOfType<UIQuizList>(true);
    ASSERT_NE(list, nullptr);
    list->GetObject().SetActive(true);
    StepFrames(1);
    list->StartQuiz(DataManager::instance->GetQuiz()->front());
    UIQuizPanel& panel = *list->quizPanel;
    const int right = panel.GetRightAnswerIndex();
    ASSERT_EQ(right, 1);
    for (const auto& button : panel.quizButtons) EXPECT_EQ(ShownSprite(*button), "AnswerCorrect");

    panel.RecieveAnswer(0);
    StepFrames(70);  // past the 1 s before the answer shows
    EXPECT_EQ(ShownSprite(*panel.quizButtons[0]), "AnswerIncorrect");
    EXPECT_EQ(ShownSprite(*panel.quizButtons[right]), "AnswerCorrect");
}

}  // namespace
