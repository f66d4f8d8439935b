// The exhibit list with its hall and tag chips, name filter and orders, and the nearby list in
// its two forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/LocalizationText.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/ui/common/CatalogueFixture.h"
#include "ui/common/UIBasicElementItem.h"
#include "ui/exhibit/FilterChips.h"
#include "ui/exhibit/UIExhibitListPanel.h"
#include "ui/exhibit/UIExhibitNearList.h"
#include "world/exhibits/Exhibit.h"

namespace {

// Gate, artifact 5, has no element of its id, so the date orders meet an exhibit without a date.
// Prizes lists element 3 twice, yet the tests expect Relay medal once. Wooden skis is lower-case,
// and it sorts after Relay medal here.
constexpr const char* CATALOGUE = R"({
  "elements": [
    {"id": 1, "name": "wooden skis", "itemType": "Exhibit", "itemTypeId": 1, "addDate": "20150301"},
    {"id": 2, "name": "Éclair rifle", "itemType": "Exhibit", "itemTypeId": 1, "addDate": "20190401"},
    {"id": 3, "name": "Relay medal", "itemType": "Exhibit", "itemTypeId": 1, "addDate": "20160422"},
    {"id": 4, "name": "Cup", "itemType": "Exhibit", "itemTypeId": 1, "addDate": "20200229"}
  ],
  "artifacts": [
    {"id": 1, "name": "wooden skis", "sceneId": 4},
    {"id": 2, "name": "Éclair rifle", "sceneId": 3},
    {"id": 3, "name": "Relay medal", "sceneId": 2},
    {"id": 4, "name": "Cup", "sceneId": 2},
    {"id": 5, "name": "Gate", "sceneId": 1}
  ],
  "tags": [{"name": "Skis", "elementIds": [1]}, {"name": "Prizes", "elementIds": [3, 4, 3]},
           {"name": "Rifles", "elementIds": [2]}]
})";

// The names on the shown rows of a container.
std::string Rows(host::Object& container) {
    // Inactive children are skipped, so rows that a list keeps but hides do not count. A child
    // without the shared row component gives its object name instead, which is how the count text
    // shows up as Count in the nearby list's expected rows.
    std::string out;
    for (host::Object* row : container.Children()) {
        if (!row->ActiveSelf()) continue;
        auto* item = row->GetComponent<UIBasicElementItem>();
        out += (out.empty() ? "" : ", ") + (item ? item->itemName->text : row->name);
    }
    return out;
}

// A row template with the shared row on its own object.
host::Object* RowTemplate(testsupport::InterfaceBuilder& ui) {
    // The name text hangs under the row itself, so it belongs to the same subtree as the component
    // that points at it. The template is switched off, and a row counts as shown only once the
    // list has switched its copy on.
    host::Object* row = ui.Element("Row", {0, 0, 400, 36});
    row->AddComponent<UIBasicElementItem>()->itemName = ui.Text("Name", {0, 0, 400, 36}, "", row);
    row->SetActive(false);
    return row;
}

// Builds a whole exhibit list over the catalogue above: a row container, a tag container that the
// list fills by itself, and hall chips placed by hand. Tests drive it either through
// UpdateExhibitList or through the chips, and read the outcome with Listed.
class ExhibitListTest : public testsupport::CatalogueTest {
protected:
    ExhibitListTest() {
        LoadCatalogue(CATALOGUE);
        testsupport::InterfaceBuilder ui(*host);
        host::Object* object = ui.Element("ExhibitListPanel", {0, 0, 1280, 720});
        // The panel stays off while its fields are filled and goes on further down, so that
        // whatever it does on being shown finds the prefabs, containers and hall chips in place.
        object->SetActive(false);
        list = object->AddComponent<UIExhibitListPanel>();
        list->exhibitItemPrefab = RowTemplate(ui);
        list->parentRoot = ui.Element("Rows", {0, 0, 400, 400}, object);
        list->parentRoot->AddComponent<host::LayoutGroup>();
        host::Object* chip = ui.Element("Chip", {0, 0, 100, 36});
        chip->AddComponent<host::TextWidget>();
        chip->AddComponent<UITagItem>()->activeTagColor = host::Color::Red();
        chip->SetActive(false);
        list->tagPrefab = chip;
        list->tagParentRoot = ui.Element("Tags", {0, 0, 600, 36}, object);
        // Hall 2 gets two chips on purpose: both carry the same filterTag but keep their own on or
        // off state, which the chip test relies on.
        for (int hall : {2, 3, 2}) {
            host::Object* hallChip = ui.Element("Hall" + std::to_string(hall), {0, 0, 100, 36}, object);
            hallChip->AddComponent<host::TextWidget>();
            auto* item = hallChip->AddComponent<UISceneItem>();
            item->exhibitPanel = list;
            item->filterTag = hall;
            item->activeTagColor = host::Color::Red();
            halls.push_back(item);
        }
        object->SetActive(true);
        // The tag chips are not built here; the list makes them from tagPrefab. They are gathered
        // after the panel is on and a frame has run, in the order of the catalogue's tags, so
        // index 1 is Prizes.
        StepFrames(1);
        for (host::Object* tagChip : list->tagParentRoot->Children())
            tags.push_back(tagChip->GetComponent<UITagItem>());
    }

    std::string Listed() { return Rows(*list->parentRoot); }

    UIExhibitListPanel* list = nullptr;
    std::vector<UISceneItem*> halls;  // halls 2, 3 and 2 again
    std::vector<UITagItem*> tags;     // Skis, Prizes, Rifles
};

// Passes the filters straight to UpdateExhibitList, without the chips, so each case stands for
// itself and has to replace the rows that the case before it left.
TEST_F(ExhibitListTest, TheFiltersAndOrdersNarrowEveryHallsExhibits) {
    struct Case {
        std::vector<int> halls;
        std::string name;
        std::vector<size_t> tags;
        Sorting order;
        std::string listed;
    };
    // Values of one filter widen it, while different filters narrow each other. Tags 0 and 2
    // together give the skis and the rifle, one from each tag; hall 3 with Prizes gives nothing,
    // since both prizes stand in hall 2.
    const std::vector<Case> cases = {
        // Nothing selected: every exhibit of every hall; accents sort with their letter.
        {{}, "", {}, Sorting::NameAZ, "Cup, Éclair rifle, Gate, Relay medal, wooden skis"},
        {{}, "", {}, Sorting::NameZA, "wooden skis, Relay medal, Gate, Éclair rifle, Cup"},
        // The dates come from the catalogue; an exhibit without an entry has none and comes last,
        // or first from the oldest; its row shows the exhibit's own name.
        {{}, "", {}, Sorting::NewFirst, "Cup, Éclair rifle, Relay medal, wooden skis, Gate"},
        {{}, "", {}, Sorting::OldFirst, "Gate, wooden skis, Relay medal, Éclair rifle, Cup"},
        {{2, 3}, "", {}, Sorting::NameAZ, "Cup, Éclair rifle, Relay medal"},
        {{}, "", {0, 2}, Sorting::NameAZ, "Éclair rifle, wooden skis"},
        {{2}, "", {0, 1}, Sorting::NameAZ, "Cup, Relay medal"},
        {{3}, "", {1}, Sorting::NameAZ, ""},
        // Both sides lower-cased, accents included.
        {{}, "WOODEN", {}, Sorting::NameAZ, "wooden skis"},
        {{}, "éCLAIR", {}, Sorting::NameAZ, "Éclair rifle"},
        {{}, "e", {}, Sorting::NameAZ, "Éclair rifle, Gate, Relay medal, wooden skis"},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<DBTag>> tagFilter;
        // The filter takes the tag objects held by the chips, not names or indexes, so the case's
        // indexes are turned into the chips' own filterTag pointers.
        for (size_t t : c.tags) tagFilter.push_back(tags[t]->filterTag);
        list->UpdateExhibitList(c.halls, c.name, tagFilter, c.order);
        EXPECT_EQ(Listed(), c.listed) << c.name << " order " << static_cast<int>(c.order);
    }
    // Rows stand one under the other from the container's top.
    StepFrames(1);
    // The last case, the name filter e, leaves four rows shown. The container is 400 high and a
    // row 36, so the first stands at 400 - 36 = 364 and each further one 36 lower: 328, 292, 256.
    // Hidden rows take no place.
    std::vector<float> tops;
    for (host::Object* row : list->parentRoot->Children())
        if (row->ActiveSelf()) tops.push_back(row->GetComponent<host::RectTransform>()->anchoredPosition.y);
    EXPECT_EQ(tops, (std::vector<float>{364, 328, 292, 256}));
}

TEST_F(ExhibitListTest, TheChipsSwitchTheirFilterAndAreClearedByHidingTheList) {
    // The indexes used below need all three tag chips, so a missing one ends the test here instead
    // of reading past the vector.
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[1]->tagText->text, "Prizes");
    EXPECT_EQ(tags[1]->filterTag->name, "Prizes");

    // The letter e drops Cup from every list below, and the reversed order shows in the last
    // expectation. Both are set before any chip is touched, so each chip has to keep them when it
    // refreshes the list.
    list->SetNameFilter("e");
    list->SetSearchSort(Sorting::NameZA);
    // Two chips of one hall add it twice; one of them off takes one away.
    halls[0]->SetSceneFilter();
    // SetSceneFilter toggles the chip it is called on. The filter is a plain list with duplicates,
    // so switching one of two equal chips off must remove a single 2; removing every 2 would drop
    // the hall while the other chip is still on.
    halls[2]->SetSceneFilter();
    EXPECT_EQ(list->searchSceneFilter, (std::vector<int>{2, 2}));
    halls[0]->SetSceneFilter();
    EXPECT_EQ(list->searchSceneFilter, std::vector<int>{2});
    EXPECT_EQ(halls[0]->tagText->color, host::Color::White());
    EXPECT_EQ(halls[2]->tagText->color, host::Color::Red());
    // Hall 2 holds Relay medal and Cup, and Cup has no e in its name.
    EXPECT_EQ(Listed(), "Relay medal");
    // The Rifles tag names only exhibit 2, which stands in hall 3, so with hall 2 still selected
    // nothing is left.
    tags[2]->SetTagFilter();
    EXPECT_EQ(Listed(), "");
    // EnableSceneFilter only switches on, unlike the toggle above: the second call neither
    // switches the chip off nor adds a second 3.
    halls[1]->EnableSceneFilter();
    halls[1]->EnableSceneFilter();  // already on
    EXPECT_EQ(Listed(), "Éclair rifle");
    EXPECT_EQ(list->searchSceneFilter, (std::vector<int>{2, 3}));

    // Shown again: every chip that was on switches off; the name filter and the order stay.
    list->GetObject().SetActive(false);
    list->GetObject().SetActive(true);
    EXPECT_TRUE(list->searchSceneFilter.empty());
    EXPECT_TRUE(list->searchTagFilter.empty());
    EXPECT_FALSE(halls[2]->filterActive);
    EXPECT_FALSE(tags[2]->filterActive);
    EXPECT_EQ(tags[2]->tagText->color, host::Color::White());
    // The halls and the tag no longer narrow the list, yet Cup is still absent and the order still
    // runs backwards: the name filter e and NameZA have outlived the hiding.
    EXPECT_EQ(Listed(), "wooden skis, Relay medal, Gate, Éclair rifle");
}

class NearListTest : public testsupport::CatalogueTest {
protected:
    // The plural text holds the placeholder twice, so a replacement that stopped at the first one
    // would show. The singular is used for a count of one, while zero takes the plural.
    NearListTest() {
        WritePackageFile("LocalizationText.xml", R"(<?xml version="1.0"?><LocalizationText><TextKeys>
          <TextKey name="@ThereIsArtifactNearYou"><en>%NUMBER% exhibit near</en></TextKey>
          <TextKey name="@ThereAreArtifactsNearYou"><en>%NUMBER% exhibits near, %NUMBER%</en></TextKey>
        </TextKeys></LocalizationText>)");
        LoadCatalogue(CATALOGUE);
        testsupport::InterfaceBuilder ui(*host);
        host::Object* object = ui.Element("NearbyList", {0, 0, 400, 400});
        object->SetActive(false);
        near = object->AddComponent<UIExhibitNearList>();
        near->exhibitNearPrefab = RowTemplate(ui);
        near->fixedList = ui.Element("Fixed", {0, 0, 400, 400}, object);
        near->fixedParentRoot = ui.Element("Rows", {0, 0, 400, 400}, near->fixedList.Get());
        // The fixed form's count text sits inside the row container, so filling the rows must
        // leave it alone and it leads every fixed row list. The scrollable form keeps its count
        // beside the container, so there only exhibits are listed.
        near->fixedNumberText = ui.Text("Count", {0, 360, 400, 40}, "", near->fixedParentRoot.Get());
        near->scrollableList = ui.Element("Scrollable", {0, 0, 400, 400}, object);
        near->scrollableNumberText = ui.Text("Count", {0, 360, 400, 40}, "", near->scrollableList.Get());
        near->scrollableParentRoot = ui.Element("Rows", {0, 0, 400, 360}, near->scrollableList.Get());
        set = std::make_shared<ExhibitSet>("NearbyExhibits");
        // The panel's reference and the test share one set object, so what a test adds or clears
        // is what the panel reads at its next refresh.
        near->nearbyExhibits = ExhibitSetRef("NearbyExhibits", set);
        for (int id = 1; id <= 6; ++id) {
            auto* exhibit = host->CreateObject("Exhibit" + std::to_string(id))->AddComponent<Exhibit>();
            // Six exhibits come from five catalogue entries: the sixth takes entry 4 again, so a
            // set of six ends in a second Cup. Two scene objects with the same entry each get a
            // row.
            exhibit->SetExhibit(DataManager::instance->GetExhibitById(id == 6 ? 4 : id));
            exhibits.push_back(exhibit);
        }
        detector = host->CreateObject("NearbyTrigger")->AddComponent<ExhibitNearbyDetector>();
    }
    ~NearListTest() override {
        // The scene is torn down first, while the texts its objects use are still loaded; then the
        // static texts are reset so that the next test starts without them.
        host.reset();
        LocalizationText::ResetClassState();
    }

    std::shared_ptr<ExhibitSet> set;
    UIExhibitNearList* near = nullptr;
    std::vector<Exhibit*> exhibits;
    ExhibitNearbyDetector* detector = nullptr;
};

// Runs one panel through all the counts without rebuilding it, so each case also checks what the
// one before it left behind.
TEST_F(NearListTest, TheCountAndTheRowsFollowTheSetInTheFixedOrTheScrollableList) {
    struct Case {
        size_t count;
        std::string text;
        bool scrollable;
        std::string fixedRows, scrollableRows;
    };
    // Five is the largest count that still uses the fixed list, and six moves to the scrollable
    // one. Going from six down to two checks the way back: the fixed list returns and the
    // scrollable container shows no rows any more.
    const std::vector<Case> cases = {
        {0, "0 exhibits near, 0", false, "Count", ""},
        {1, "1 exhibit near", false, "Count, wooden skis", ""},
        {5, "5 exhibits near, 5", false, "Count, wooden skis, Éclair rifle, Relay medal, Cup, Gate", ""},
        {6, "6 exhibits near, 6", true, "Count", "wooden skis, Éclair rifle, Relay medal, Cup, Gate, Cup"},
        {2, "2 exhibits near, 2", false, "Count, wooden skis, Éclair rifle", ""},
    };
    near->GetObject().SetActive(true);
    EXPECT_EQ(near->NearbyDetector(), detector);  // looked up in the scene
    for (const Case& c : cases) {
        // Changing the set alone is not what refreshes the list in this test; the event invoked
        // after the filling is, so the panel sees the finished set.
        set->Clear();
        for (size_t i = 0; i < c.count; ++i) set->Add(*exhibits[i]);
        // The detector tells of each change; the shown list follows.
        detector->nearbyChangedEvent.Invoke();
        // Both count texts are written at each change, also the one in the form that is hidden at
        // the time.
        EXPECT_EQ(near->fixedNumberText->text, c.text);
        EXPECT_EQ(near->scrollableNumberText->text, c.text);
        EXPECT_EQ(near->fixedList->ActiveSelf(), !c.scrollable) << c.count;
        EXPECT_EQ(near->scrollableList->ActiveSelf(), c.scrollable) << c.count;
        EXPECT_EQ(Rows(*near->fixedParentRoot), c.fixedRows) << c.count;
        EXPECT_EQ(Rows(*near->scrollableParentRoot), c.scrollableRows) << c.count;
    }

    // Hidden, it no longer listens; shown again, it rebuilds from the set.
    near->GetObject().SetActive(false);
    // The set is empty now, but the text still tells of the last case's two exhibits, as the event
    // reached no one.
    set->Clear();
    detector->nearbyChangedEvent.Invoke();
    EXPECT_EQ(near->fixedNumberText->text, "2 exhibits near, 2");
    near->GetObject().SetActive(true);
    EXPECT_EQ(near->fixedNumberText->text, "0 exhibits near, 0");
    // The panel has been shown twice, so a listener that hiding had not taken away would make this
    // 2, and each change would rebuild the list twice.
    EXPECT_EQ(detector->nearbyChangedEvent.CodeListenerCount(), 1u);
}

}  // namespace
