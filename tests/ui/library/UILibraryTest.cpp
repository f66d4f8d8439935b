// The library: its toggles made from the catalogue, the rebuild under every filter and order with
// the most viewed first, the videos-only switch, the refresh on each showing and the end of its
// tasks on hiding.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Task.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/ui/common/CatalogueFixture.h"
#include "ui/common/UIBasicElementItem.h"
#include "ui/library/UILibrary.h"
#include "ui/library/UIThemeToggle.h"
#include "world/hub/HubPanels.h"

namespace {

// On the row template: counts the rows shown, so a test sees how often the list was rebuilt.
class RowShowCount : public host::Behaviour {
public:
    static inline int shown = 0;
    void OnEnabled() override { ++shown; }
};

}  // namespace

HOST_COMPONENT(RowShowCount);

namespace {

// Ids 1 to 8; item 6 is in no theme, 5 and 8 are exhibits, "Model" is a word of exhibits only.
constexpr const char* CATALOGUE = R"({
  "elements": [
    {"id":1,"name":"apple pie","itemType":"Image","itemTypeId":2,"addDate":"20180301","hitCounter":5},
    {"id":2,"name":"Éclair","itemType":"Video","itemTypeId":4,"addDate":"20170512","hitCounter":9},
    {"id":3,"name":"zebra run","itemType":"Video","itemTypeId":4,"addDate":"20181120","hitCounter":9},
    {"id":4,"name":"Banana","itemType":"Book","itemTypeId":16,"addDate":"20160101","hitCounter":1},
    {"id":5,"name":"Rifle","itemType":"Exhibit","itemTypeId":1,"addDate":"20150101","hitCounter":100},
    {"id":6,"name":"Ghost","itemType":"Image","itemTypeId":2,"addDate":"20150101","hitCounter":50},
    {"id":7,"name":"ezra","itemType":"Article","itemTypeId":32,"addDate":"20190101","hitCounter":0},
    {"id":8,"name":"Boat model","itemType":"Model","itemTypeId":1,"addDate":"20150101","hitCounter":0}
  ],
  "themes": [{"name":"Old days","elementIds":[1,2,3,5,8]}, {"name":"People","elementIds":[3,4,7]}]
})";

class UILibraryTest : public testsupport::CatalogueTest {
protected:
    UILibraryTest() {
        LoadCatalogue(CATALOGUE);
        testsupport::InterfaceBuilder ui(*host);
        panelObject = &ui.Panel("Library", {0, 0, 1280, 720})->GetObject();
        panelObject->SetActive(false);
        library = panelObject->AddComponent<UILibrary>();

        library->parentRoot = ui.Element("Content", {0, 0, 800, 600}, panelObject);
        ui.Element("Heading", {0, 560, 800, 40}, library->parentRoot.Get());
        ui.Element("Spacer", {0, 540, 800, 20}, library->parentRoot.Get());
        host::Object* row = &ui.Panel("Row", {0, 0, 800, 60})->GetObject();
        auto* rowItem = row->AddComponent<UIBasicElementItem>();
        row->AddComponent<RowShowCount>();
        RowShowCount::shown = 0;
        rowItem->itemName = ui.Text("Name", {0, 0, 800, 60}, "", row);
        row->SetActive(false);
        library->itemPrefab = row;

        library->typesRoot = ui.Element("Types", {900, 0, 300, 300}, panelObject);
        library->typesPrefab = ToggleTemplate<UITypeItemFilter>(ui, "TypeToggle", "ApplyItemFilter");
        library->themeParentRoot = ui.Element("Themes", {900, 300, 300, 300}, panelObject);
        library->themePrefab = ToggleTemplate<UIThemeToggle>(ui, "ThemeToggle", "SetThemeFilter");
        library->toggleGroupSwitcher = panelObject->AddComponent<UIToggleGroupSwitcher>();
        library->themeGroupToggle = panelObject->AddComponent<UIToggleGroupSwitcher>();
    }

    // A toggle template, on, whose change the scene binds to `operation` of its behaviour.
    template <class T>
    host::Object* ToggleTemplate(testsupport::InterfaceBuilder& ui, const std::string& name,
                                 const char* operation) {
        host::Toggle* toggle = ui.Toggle(name, {0, 0, 300, 40});
        host::Object& object = toggle->GetObject();
        auto* behaviour = object.AddComponent<T>();
        auto* label = ui.Text(name + "Label", {0, 0, 300, 40}, "", &object);
        if constexpr (std::is_same_v<T, UITypeItemFilter>)
            behaviour->itemText = label;
        else
            behaviour->themeText = label;
        toggle->SetIsOnWithoutNotify(true);
        toggle->onValueChanged.sceneListeners.push_back({nullptr, behaviour, operation, std::nullopt});
        object.SetActive(false);
        return &object;
    }

    void Show() {
        panelObject->SetActive(true);
        StepFrames(1);  // the theme toggles choose their themes before their first frame
    }

    // The shown rows' names, as a visitor reads them.
    std::string Rows() const {
        std::string out;
        std::vector<host::Object*> children = library->parentRoot->Children();
        for (size_t i = UILibrary::FIRST_ROW_INDEX; i < children.size(); ++i)
            if (children[i]->ActiveSelf())
                out += (out.empty() ? "" : ", ") +
                       children[i]->GetComponent<UIBasicElementItem>()->itemName->text;
        return out;
    }
    std::string Labels() const {
        std::string out;
        for (const auto& filter : library->uiTypeItemFilter)
            out += (out.empty() ? "" : ", ") + filter->itemText->text;
        return out;
    }
    host::Toggle* TypeToggle(size_t index) const {
        return library->uiTypeItemFilter[index]->GetObject().GetComponent<host::Toggle>();
    }
    host::Toggle* ThemeToggle(size_t index) const {
        return library->themeGroupToggle->groupToggles[index].Get();
    }

    host::Object* panelObject = nullptr;
    UILibrary* library = nullptr;
};

TEST_F(UILibraryTest, TogglesComeFromTheCatalogueWithEveryTypeAndThemeChosen) {
    Show();
    EXPECT_EQ(library->searchTypeFilter, (std::vector<std::string>{"Image", "Video", "Book", "Article"}));
    EXPECT_EQ(library->searchThemeFilter.size(), 2u);
    EXPECT_EQ(library->toggleGroupSwitcher->groupToggles.size(), 4u);
    ASSERT_EQ(library->themeGroupToggle->groupToggles.size(), 2u);
    EXPECT_EQ(ThemeToggle(1)->GetObject().GetComponent<UIThemeToggle>()->themeText->text, "People");
    // The fixed children of the row container stay shown.
    EXPECT_TRUE(library->parentRoot->Child(0)->ActiveSelf());
    EXPECT_TRUE(library->parentRoot->Child(1)->ActiveSelf());
}

TEST_F(UILibraryTest, TheRebuildFollowsEveryFilterAndOrderWithTheMostViewedFirst) {
    Show();
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string rows;
        std::string labels;
    };
    const std::string all = "Image (1), Video (2), Book (1), Article (1)";
    const std::vector<Case> cases = {
        // No exhibit, nothing outside the themes; the four most viewed first, in name order,
        // accents and capitals sorting with their letters.
        {"shown", [] {}, "apple pie, Banana, Éclair, zebra run, ezra", all},
        {"new first", [&] { library->SetSearchSort(Sorting::NewFirst); },
         "zebra run, apple pie, Éclair, Banana, ezra", all},
        {"old first", [&] { library->SetSearchSort(Sorting::OldFirst); },
         "Banana, Éclair, apple pie, zebra run, ezra", all},
        {"z to a", [&] { library->SetSearchSort(Sorting::NameZA); },
         "zebra run, Éclair, Banana, apple pie, ezra", all},
        {"a to z", [&] { library->SetSearchSort(Sorting::NameAZ); },
         "apple pie, Banana, Éclair, zebra run, ezra", all},
        // Names are matched lower-cased on both sides.
        {"capitals", [&] { library->SetNameFilter("ÉCL"); }, "Éclair", all},
        {"three names", [&] { library->SetNameFilter("R"); }, "Éclair, ezra, zebra run", all},
        {"no name", [&] { library->SetNameFilter(""); }, "apple pie, Banana, Éclair, zebra run, ezra", all},
        // The type toggles narrow the list but not the counts.
        {"no videos", [&] { TypeToggle(1)->SetIsOn(false); }, "apple pie, Banana, ezra", all},
        {"videos again", [&] { TypeToggle(1)->SetIsOn(true); }, "apple pie, Banana, Éclair, zebra run, ezra",
         all},
        // The counts follow the themes.
        {"one theme", [&] { ThemeToggle(0)->SetIsOn(false); }, "Banana, ezra, zebra run",
         "Image (0), Video (1), Book (1), Article (1)"},
        {"no theme", [&] { library->themeGroupToggle->SwitchToggles(false); }, "",
         "Image (0), Video (0), Book (0), Article (0)"},
        {"every theme", [&] { library->themeGroupToggle->SwitchToggles(true); },
         "apple pie, Banana, Éclair, zebra run, ezra", all},
        {"no type", [&] { library->toggleGroupSwitcher->SwitchToggles(false); }, "", all},
        {"videos only", [&] { library->SetVideoFilterOnly(); }, "Éclair, zebra run", all},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Rows(), c.rows) << c.what;
        EXPECT_EQ(Labels(), c.labels) << c.what;
    }
    EXPECT_EQ(library->searchTypeFilter, (std::vector<std::string>{"Video"}));
}

TEST_F(UILibraryTest, ManyAsksInOneFrameRebuildTheListOnceAtItsEnd) {
    std::function<void()> inFrame = [&] { panelObject->SetActive(true); };
    host->AddInputHook([&] {
        if (auto run = std::exchange(inFrame, nullptr)) run();
    });
    // Shown within a frame, as a tap shows it: the showing and each theme toggle's first frame
    // ask, and the list is built once, with every theme chosen.
    StepFrames(1);
    EXPECT_EQ(Rows(), "apple pie, Banana, Éclair, zebra run, ezra");
    EXPECT_EQ(Labels(), "Image (1), Video (2), Book (1), Article (1)");
    EXPECT_EQ(RowShowCount::shown, 5);

    // The scene's group switches, an order and a name in one frame: one rebuild with the last.
    RowShowCount::shown = 0;
    inFrame = [&] {
        library->themeGroupToggle->SwitchToggles(false);
        library->themeGroupToggle->SwitchToggles(true);
        library->SetSearchSort(Sorting::NameZA);
        library->SetNameFilter("R");
    };
    StepFrames(1);
    EXPECT_EQ(Rows(), "zebra run, ezra, Éclair");
    EXPECT_EQ(Labels(), "Image (1), Video (2), Book (1), Article (1)");
    EXPECT_EQ(RowShowCount::shown, 3);
}

TEST_F(UILibraryTest, TheHubReachesTheVideosOnlySwitchThroughThePanel) {
    Show();
    ASSERT_TRUE(HubPanels::setVideoFilterOnly);
    HubPanels::setVideoFilterOnly(*panelObject);
    EXPECT_EQ(Rows(), "Éclair, zebra run");
    host::Object* bare = host->CreateObject("NoLibrary");
    HubPanels::setVideoFilterOnly(*bare);  // nothing to switch
}

TEST_F(UILibraryTest, EachShowingRefreshesTheListAndHidingEndsItsTasks) {
    Show();
    panelObject->SetActive(false);
    for (const auto& item : *DataManager::instance->GetBaseItems())
        if (item->id == 7) item->hitCounter = 60;  // viewed meanwhile
    panelObject->SetActive(true);
    EXPECT_EQ(Rows(), "apple pie, Éclair, ezra, zebra run, Banana");
    // The choices survive the hiding.
    library->SetNameFilter("a");
    panelObject->SetActive(false);
    panelObject->SetActive(true);
    EXPECT_EQ(library->searchNameFilter, "a");
    EXPECT_EQ(Rows(), "apple pie, Éclair, ezra, zebra run, Banana");

    bool ran = false;
    library->StartTask([](bool& ran) -> host::Task {
        co_await host::NextFrame();
        ran = true;
    }(ran));
    panelObject->SetActive(false);
    EXPECT_EQ(library->RunningTaskCount(), 0u);
    panelObject->SetActive(true);
    StepFrames(2);
    EXPECT_FALSE(ran);
}

TEST_F(UILibraryTest, TemplatesWithoutTheirBehaviourAreReported) {
    host::Destroy(library->typesPrefab->GetComponent<UITypeItemFilter>());
    host::Destroy(library->themePrefab->GetComponent<UIThemeToggle>());
    StepFrames(1);
    Show();
    EXPECT_TRUE(log->Contains("error: type item missing!"));
    EXPECT_TRUE(log->Contains("error: Theme item missing!"));
    EXPECT_TRUE(library->uiTypeItemFilter.empty());
    EXPECT_EQ(Rows(), "");  // no theme could be chosen
}

}  // namespace
