// The exhibit panel: what an opening fills, the detailed model from its bundle or the cache, its
// end when the panel hides or another exhibit opens, the media tabs, closing, saving and the
// item search's guess through its seams.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "content/LocalizationText.h"
#include "content/ProfileController.h"
#include "host/physics/Collider.h"
#include "host/scene/Layers.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/PackageBundles.h"
#include "tests/ui/common/CatalogueFixture.h"
#include "ui/common/UIBasicElementItem.h"
#include "ui/exhibit/ExhibitPanelSeams.h"
#include "ui/exhibit/UIExhibitPanel.h"
#include "ui/exhibit/UIMediaCategorySwitch.h"
#include "ui/exhibit/UIMediaItem.h"
#include "world/hub/HubPanels.h"

namespace {

using testsupport::TemplateEntry;

// Has no behaviour of its own; it gives the bundle loader a component in the scene to run its
// tasks on.
class Owner : public host::Behaviour {};

// Each exhibit covers a case: Cup has related exhibits and media of several kinds, with id 99
// matching no element; Medal has an empty related list and one video; Skis leaves both lists out
// and names a bundle that is not written. Cup's assetName is upper-case while its bundle is called
// cup, so loading must not depend on case.
constexpr const char* CATALOGUE = R"({
  "elements": [
    {"id": 1, "name": "Cup", "itemType": "Exhibit", "itemTypeId": 1},
    {"id": 2, "name": "Medal", "itemType": "Exhibit", "itemTypeId": 1},
    {"id": 3, "name": "Skis", "itemType": "Exhibit", "itemTypeId": 1},
    {"id": 10, "name": "Ceremony", "itemType": "Image", "itemTypeId": 2},
    {"id": 11, "name": "Opening night", "itemType": "Album", "itemTypeId": 128},
    {"id": 12, "name": "Relay final", "itemType": "Video", "itemTypeId": 4},
    {"id": 13, "name": "Sprint", "itemType": "Video", "itemTypeId": 4}
  ],
  "artifacts": [
    {"id": 1, "name": "Cup", "description": "A silver cup", "sceneId": 2, "assetName": "Cup",
     "relatedExhibits": [2, 3], "relatedMedia": [10, 11, 99, 12]},
    {"id": 2, "name": "Medal", "description": "A gold medal", "sceneId": 2, "assetName": "medal",
     "relatedExhibits": [], "relatedMedia": [13]},
    {"id": 3, "name": "Skis", "description": "Old skis", "sceneId": 3, "assetName": "missing"}
  ]
})";

// A model scaled by 2 whose mesh box is 0.6 x 1.2 x 0.4: 2.4 at its largest in the world.
constexpr const char* CUP = R"({"name": "Cup", "layer": "Exhibit", "scale": {"x": 2, "y": 2, "z": 2},
  "components": [{"type": "BoxCollider", "fields": {"size": {"x": 1, "y": 1, "z": 1}}},
                 {"type": "BoxCollider", "fields": {"size": {"x": 2, "y": 2, "z": 2}}}],
  "children": [{"name": "Body", "components": [
    {"type": "MeshRenderer", "fields": {"localBounds": {"size": {"x": 0.6, "y": 1.2, "z": 0.4}}}}],
    "children": [{"name": "Plaque"}]}]})";
// Unscaled, with 0.5 as its largest side, so the camera is expected at twice that, 1.0. It names
// no layer and has no collider, unlike the cup.
constexpr const char* MEDAL = R"({"name": "medal", "components": [
  {"type": "MeshRenderer", "fields": {"localBounds": {"size": {"x": 0.5, "y": 0.1, "z": 0.5}}}}]})";

// Builds the panel with real bundles on disk and a scene that shows and hides it through events. A
// test usually opens an exhibit, then steps frames until exhibitHD is set, which marks the model
// as placed.
class ExhibitPanelTest : public testsupport::CatalogueTest {
protected:
    ExhibitPanelTest() {
        // The loader keeps its state in statics, so it is cleared before this test's bundles and
        // manifest are written and Init is called.
        AssetBundleLoader::ResetClassState();
        host::Layers::Define(8, "ExhibitCamera");
        WritePackageFile("LocalizationText.xml", R"(<?xml version="1.0"?><LocalizationText><TextKeys>
          <TextKey name="@YouHaveXMoreItemsToSearch"><en>%NUMBER% more items</en></TextKey>
          <TextKey name="@YouHave1MoreItemToSearch"><en>%NUMBER% more item</en></TextKey>
          <TextKey name="@YouHave1MoreAttemp"><en>%NUMBER% more try</en></TextKey>
          <TextKey name="@YouHaveXMoreAttemps"><en>%NUMBER% more tries</en></TextKey>
        </TextKeys></LocalizationText>)");
        std::string cup = testsupport::WriteBundle(packageDir, "cup", {TemplateEntry("Cup", CUP)});
        std::string medal = testsupport::WriteBundle(packageDir, "medal", {TemplateEntry("medal", MEDAL)});
        // Each bundle's returned value goes into the manifest under its name, so both bundles have
        // to be written first.
        testsupport::WriteManifest(packageDir, {{"cup", cup}, {"medal", medal}});
        LoadCatalogue(CATALOGUE);
        loader = host->CreateObject("LevelLoader")->AddComponent<Owner>();
        AssetBundleLoader::Init(*loader);
        StepFrames(3);

        testsupport::InterfaceBuilder ui(*host);
        host::Object* object = ui.Element("ExhibitPanel", {0, 0, 1280, 720});
        panel = object->AddComponent<UIExhibitPanel>();
        panel->exhibitName = ui.Text("Name", {0, 0, 10, 10}, "", object);
        panel->exhibitDescription = ui.Text("Description", {0, 0, 10, 10}, "", object);
        panel->pointsText = ui.Text("Points", {0, 0, 10, 10}, "", object);
        panel->pointsTextMaximized = ui.Text("PointsMax", {0, 0, 10, 10}, "", object);
        panel->relatedPanel = ui.Element("Related", {0, 0, 700, 200}, object);
        panel->relatedParentRoot = ui.Element("Rows", {0, 0, 700, 200}, panel->relatedPanel.Get());
        panel->mediaRoot = ui.Element("Media", {0, 0, 700, 200}, object);
        panel->loadingImage = ui.Element("Loading", {0, 0, 10, 10}, object);
        panel->loadingImage->SetActive(false);
        panel->exhibitSavedNotification = ui.Element("Saved", {0, 0, 10, 10}, object);
        ui.Text("Text", {0, 0, 10, 10}, "", panel->exhibitSavedNotification.Get());
        panel->searchButton = ui.Element("Search", {0, 0, 10, 10}, object);
        panel->correctAnswerWindow = ui.Element("Correct", {0, 0, 10, 10}, object);
        // The text starts as before, so a test can tell a text that was written from one that was
        // left alone.
        panel->correctAnswerText =
            ui.Text("Text", {0, 0, 10, 10}, "before", panel->correctAnswerWindow.Get());
        panel->wrongAnswerWindow = ui.Element("Wrong", {0, 0, 10, 10}, object);
        panel->wrongAnswerText = ui.Text("Text", {0, 0, 10, 10}, "before", panel->wrongAnswerWindow.Get());
        // Stands outside the panel object, since it has to be visible once the panel itself has
        // been hidden at the end of a search.
        panel->searchCompletedPanel = ui.Element("Completed", {0, 0, 10, 10});
        for (auto* hidden : {panel->correctAnswerWindow.Get(), panel->wrongAnswerWindow.Get(),
                             panel->searchCompletedPanel.Get()})
            hidden->SetActive(false);

        // The related row carries its behaviour on a child, the media row on its own object.
        host::Object* related = ui.Element("RelatedRow", {0, 0, 700, 36});
        // The name text and the row component both sit one level below the row, so the panel has
        // to look for the component in the children and not just on the copy's root.
        host::Object* inner = ui.Element("Inner", {0, 0, 700, 36}, related);
        inner->AddComponent<UIBasicElementItem>()->itemName = ui.Text("Name", {0, 0, 700, 36}, "", inner);
        related->SetActive(false);
        panel->relatedPrefab = related;
        host::Object* media = ui.Element("MediaRow", {0, 0, 700, 36});
        auto* mediaItem = media->AddComponent<UIMediaItem>();
        mediaItem->nameText = ui.Text("Name", {0, 0, 500, 36}, "", media);
        mediaItem->formatText = ui.Text("Format", {500, 0, 200, 36}, "", media);
        media->SetActive(false);
        panel->mediaItemPrefab = media;

        host::Object* camera = host->CreateObject("ExhibitCamera");
        camera->GetTransform().localPosition = {0, 1, -5};
        // One camera component serves both fields, so the distance and the orbit target set by the
        // panel end up on the same object. It starts switched off, which lets the tests see the
        // panel switch it on with the model.
        panel->exhibitCamera = panel->exhibitCameraControl = camera->AddComponent<CameraCtrl>();
        camera->SetActive(false);

        // The scene shows and hides the panel through its events.
        panel->onExhibitOpenedEvent.AddListener([this] {
            // The event name is recorded before the visibility changes, so events holds the order
            // in which the panel raised them.
            events.push_back("opened");
            panel->GetObject().SetActive(true);
        });
        panel->onExhibitClose.AddListener([this] {
            events.push_back("closed");
            panel->GetObject().SetActive(false);
        });
        panel->onExhibitTourClose.AddListener([this] {
            events.push_back("tour closed");
            panel->GetObject().SetActive(false);
        });
        // Switched off only after everything is wired, so each test starts from a hidden panel and
        // the opened event is what shows it.
        object->SetActive(false);
    }
    ~ExhibitPanelTest() override {
        // The scene goes first, so that the panel and the loader's owner end while the static
        // state is still there. The seams are reset too, as a test may have filled them.
        host.reset();
        AssetBundleLoader::ResetClassState();
        ExhibitPanelSeams::ResetClassState();
        LocalizationText::ResetClassState();
    }

    void Open(int id, bool tour = false) {
        panel->OpenExhibit(DataManager::instance->GetExhibitById(id), tour);
    }

    // The names on the shown rows of a container.
    static std::string Rows(const host::Ref<host::Object>& container) {
        // Works on the first text found below a row, because related and media rows have different
        // components. In a media row the name was created before the format, so the name is what
        // is listed. A row without a text shows as a question mark.
        std::string out;
        for (host::Object* row : container->Children()) {
            if (!row->ActiveSelf()) continue;
            auto* text = row->GetComponentInChildren<host::TextWidget>();
            out += (out.empty() ? "" : ", ") + (text ? text->text : "?");
        }
        return out;
    }
    std::vector<host::Object*> Models() { return host->FindObjectsWithTag("Model"); }
    host::Object* Camera() { return &panel->exhibitCamera->GetObject(); }

    Owner* loader = nullptr;
    UIExhibitPanel* panel = nullptr;
    std::vector<std::string> events;
};

// Follows one opening from the texts, which are there at once, to the model, which arrives some
// frames later, and then through the media tabs.
TEST_F(ExhibitPanelTest, AnOpeningFillsThePanelAndFramesTheModelAtTwiceItsLargestSide) {
    Open(1);
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    EXPECT_TRUE(panel->GetObject().ActiveSelf());
    EXPECT_EQ(panel->exhibitName->text, "Cup");
    EXPECT_EQ(panel->exhibitDescription->text, "A silver cup");
    EXPECT_EQ(panel->pointsText->text, "10");
    EXPECT_EQ(panel->pointsTextMaximized->text, "10");
    // The fixture leaves this object switched on, so it is the opening that hides it.
    EXPECT_FALSE(panel->exhibitSavedNotification->ActiveSelf());
    EXPECT_TRUE(panel->relatedPanel->ActiveSelf());
    EXPECT_EQ(Rows(panel->relatedParentRoot), "Medal, Skis");
    // Audio on the first opening: nothing of that kind.
    EXPECT_EQ(Rows(panel->mediaRoot), "");

    // The bundle is not loaded yet: the loading image shows until it is.
    EXPECT_TRUE(panel->loadingImage->ActiveSelf());
    EXPECT_FALSE(Camera()->ActiveSelf());
    // Reading the bundle takes several frames. The reference turns true when the model is placed,
    // and by then the loading image must be gone.
    ASSERT_TRUE(StepUntil([&] { return bool(panel->exhibitHD); }));
    EXPECT_FALSE(panel->loadingImage->ActiveSelf());
    EXPECT_TRUE(log->Contains("info: Cup loaded"));

    host::Object* model = panel->exhibitHD.Get();
    // The model stands at the scene's root and not under the panel, so the panel has to remove it
    // itself when it hides.
    EXPECT_EQ(model->Parent(), nullptr);
    EXPECT_EQ(model->GetTransform().Position(), host::Vector3::Zero());
    // Forward is (0, 0, 1); a z of -1 after the rotation means the model was turned half round.
    // The tolerance allows for rounding in the rotation.
    host::Vector3 turned = model->GetTransform().Rotation() * host::Vector3::Forward();
    EXPECT_NEAR(turned.z, -1, 1e-4);
    // Every object of the model on the camera's layer; only the first collider off.
    model->VisitSubtree([](host::Object& o) { EXPECT_EQ(o.layer, 8) << o.name; });
    // The two colliders sit on the same object in the order of the template, so index 0 is the one
    // with size 1.
    std::vector<host::BoxCollider*> colliders = model->GetComponents<host::BoxCollider>();
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_FALSE(colliders[0]->IsEnabled());
    EXPECT_TRUE(colliders[1]->IsEnabled());

    // The box's largest side is 1.2, the scale of 2 makes it 2.4 in the world, and twice that is
    // 4.8. Both the current and the wanted distance are set, so there is no gap left for the
    // camera to close.
    EXPECT_FLOAT_EQ(panel->exhibitCamera->distance, 4.8f);
    EXPECT_FLOAT_EQ(panel->exhibitCamera->wantDistance, 4.8f);
    EXPECT_TRUE(Camera()->ActiveSelf());
    EXPECT_EQ(panel->exhibitCameraControl->target.Get(), model);

    // The tab picks the kind: an album is no picture, an unknown id is skipped.
    panel->SetMediaFilter(ItemType::Image);
    EXPECT_EQ(Rows(panel->mediaRoot), "Ceremony");
    panel->SetMediaFilter(ItemType::Video);
    EXPECT_EQ(Rows(panel->mediaRoot), "Relay final");
    // The last child is the row made for the current tab, whatever hidden rows of the tab before
    // may still stand ahead of it.
    auto* row = panel->mediaRoot->Children().back()->GetComponent<UIMediaItem>();
    EXPECT_EQ(row->formatText->text, "Video");
    EXPECT_EQ(row->mediaItem->id, 12);
}

// Goes from Cup to Medal with a hiding in between, and separates what lasts, the chosen tab, from
// what has to start anew: rows, model and orbit.
TEST_F(ExhibitPanelTest, TheNextExhibitKeepsTheTabAndReplacesTheRowsAndTheModel) {
    Open(1);
    ASSERT_TRUE(StepUntil([&] { return bool(panel->exhibitHD); }));
    // A second reference to the same model. It turns false when the object is destroyed, which
    // shows that the model is gone and that more than the panel's own field was cleared.
    host::Ref<host::Object> first = panel->exhibitHD;
    panel->SetMediaFilter(ItemType::Video);
    // Turns the orbit away from its start, as otherwise the zero angle checked at the end would
    // prove nothing.
    panel->exhibitCamera->RorateYByDegree(45);
    panel->GetObject().SetActive(false);
    EXPECT_FALSE(first);  // hiding removes the model
    EXPECT_FALSE(Camera()->ActiveSelf());

    Open(2);
    EXPECT_EQ(panel->mediaFilter, ItemType::Video);
    // The video tab chosen for Cup is applied to Medal's media during the opening, without another
    // click.
    EXPECT_EQ(Rows(panel->mediaRoot), "Sprint");
    // No related exhibits: the frame hides, and so do the rows of the last exhibit.
    EXPECT_FALSE(panel->relatedPanel->ActiveSelf());
    // Cup's opening made two related rows. They must not show under Medal, even though the frame
    // around them is hidden as well.
    EXPECT_EQ(Rows(panel->relatedParentRoot), "");
    ASSERT_TRUE(StepUntil([&] { return bool(panel->exhibitHD); }));
    EXPECT_EQ(panel->exhibitHD->name, "medal");
    // Medal's largest side is 0.5 at scale 1, so the distance is 1.0; Cup's 4.8 must not remain.
    EXPECT_FLOAT_EQ(panel->exhibitCamera->distance, 1.0f);
    // The orbit starts over for the new model.
    EXPECT_FLOAT_EQ(panel->exhibitCamera->wantedRotationAngleX, 0);
}

// No frame is stepped after the opening, so all that follows must have happened inside the call
// itself.
TEST_F(ExhibitPanelTest, TheHallsCachedBundleIsPlacedAtOnce) {
    // The hall's streaming has loaded the bundle already.
    loader->StartTask(AssetBundleLoader::LoadAssetBundleCoroutine(
        AssetBundleLoader::GetAssetBundleURL("cup", true), [](host::Bundle&) {}, nullptr));
    // The bundle was loaded as cup and is asked for as Cup, so the lookup goes by name without
    // regard to case.
    ASSERT_TRUE(StepUntil([] { return AssetBundleLoader::GetAssetBunldeByName("Cup") != nullptr; }));
    Open(1);
    EXPECT_TRUE(panel->exhibitHD);
    EXPECT_FALSE(panel->loadingImage->ActiveSelf());
    EXPECT_TRUE(Camera()->ActiveSelf());
    // With the bundle in the cache no loading task is left running, and the loading image is not
    // showing.
    EXPECT_EQ(panel->RunningTaskCount(), 0u);
}

// The model task belongs to the panel and ends with it, while the bundle load belongs to the
// loader and runs on. A late bundle may fill the cache but must not put a model into the scene.
TEST_F(ExhibitPanelTest, AStoppedLoadPlacesNothingYetItsBundleEndsUpCached) {
    // Hidden half-way: the tasks end, the loading image goes with them.
    Open(1);
    // Makes sure the load is really under way; otherwise hiding the panel would stop nothing.
    ASSERT_TRUE(panel->loadingImage->ActiveSelf());
    panel->GetObject().SetActive(false);
    EXPECT_FALSE(panel->loadingImage->ActiveSelf());
    EXPECT_EQ(panel->RunningTaskCount(), 0u);
    // Gives the load time to finish, so that a task which had outlived the hiding would have
    // placed its model by now.
    StepFrames(10);
    EXPECT_FALSE(panel->exhibitHD);
    EXPECT_FALSE(Camera()->ActiveSelf());

    // Another exhibit opened half-way: the first model task ends, its bundle load goes on.
    Open(1);
    // Opened without a frame in between, so Cup's load cannot have finished.
    Open(2);
    // Waits for the abandoned cup bundle as well, so the check below runs after the moment at
    // which a wrong model could have appeared.
    ASSERT_TRUE(StepUntil([&] { return AssetBundleLoader::GetAssetBunldeByName("cup") != nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return bool(panel->exhibitHD); }));
    StepFrames(5);
    EXPECT_EQ(panel->exhibitHD->name, "medal");
    // Counts over the whole scene and not just the panel's field, because a stray cup would be an
    // object that the panel no longer points to.
    int models = 0;
    host->VisitObjects([&](host::Object& o) { models += o.name == "Cup" || o.name == "medal"; });
    EXPECT_EQ(models, 1);
}

TEST_F(ExhibitPanelTest, ABundleThatCannotLoadLeavesTheTextsAndShowsNoModel) {
    // Skis names a bundle that is not in the manifest. The texts come from the catalogue, so they
    // are filled all the same, and the failed load must also clear its loading image and end its
    // task.
    Open(3);
    EXPECT_EQ(panel->exhibitName->text, "Skis");
    StepFrames(10);
    EXPECT_FALSE(panel->loadingImage->ActiveSelf());
    EXPECT_FALSE(panel->exhibitHD);
    EXPECT_FALSE(Camera()->ActiveSelf());
    EXPECT_EQ(panel->RunningTaskCount(), 0u);
}

// The tour flag given at the opening is used up by the first close. The second close comes without
// a new opening and therefore raises the ordinary event; a flag that stayed set would report the
// tour stop twice.
TEST_F(ExhibitPanelTest, ATourStopClosesOnceAsATourStopThenAsAnExhibit) {
    Open(2, true);
    panel->CloseExhibit();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "tour closed"}));
    panel->CloseExhibit();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "tour closed", "closed"}));
}

TEST_F(ExhibitPanelTest, SavingSignedOutSendsNothingAndSaysSo) {
    // A profile controller is in the scene but nobody signs in, so the panel reaches the
    // signed-out message by way of the profile.
    host->CreateObject("Profile")->AddComponent<ProfileController>();
    Open(2);
    panel->SaveExhibit();
    EXPECT_TRUE(panel->exhibitSavedNotification->ActiveSelf());
    EXPECT_EQ(panel->exhibitSavedNotification->GetComponentInChildren<host::TextWidget>()->text,
              "log in to save artifact");
}

// Covers the seams when they are empty, when they answer, and when the guess has no question to go
// to. The seams are plain static functions, so the test plays the item search itself.
TEST_F(ExhibitPanelTest, TheGuessGoesThroughTheItemSearchOrWarnsWithoutOne) {
    // Without an item search behind the seams: nothing pretends to have guessed.
    ExhibitPanelSeams::ResetClassState();
    Open(2);
    EXPECT_FALSE(panel->searchButton->ActiveSelf());
    // Both calls have to return without a verdict: no window opens, the panel stays shown, and the
    // log tells why.
    panel->MarkAsFound();
    panel->CheckIfSearchCompleted();
    EXPECT_FALSE(panel->correctAnswerWindow->ActiveSelf());
    EXPECT_FALSE(panel->wrongAnswerWindow->ActiveSelf());
    EXPECT_TRUE(panel->GetObject().ActiveSelf());
    EXPECT_TRUE(log->Contains("warning: There is no item search to guess in"));

    // The functions below capture these by reference, so changing a variable changes the next
    // answer without setting the seam again.
    bool right = true, finished = false;
    int items = 0, tries = 0;
    std::vector<int> guesses;
    ExhibitPanelSeams::isSearchInProgress = [] { return true; };
    ExhibitPanelSeams::guessItem = [&](int id) {
        guesses.push_back(id);
        return right;
    };
    ExhibitPanelSeams::getRemainingItems = [&] { return items; };
    ExhibitPanelSeams::getRemainingAttemps = [&] { return tries; };
    ExhibitPanelSeams::checkIfSearchIsFinished = [&] { return finished; };
    // The seams were filled while the panel was already open, with its search button hidden.
    // Hiding and showing makes it ask again whether a search is in progress.
    panel->GetObject().SetActive(false);
    panel->GetObject().SetActive(true);
    EXPECT_TRUE(panel->searchButton->ActiveSelf());

    struct Case {
        bool right;
        int left;
        const char* window;  // the window's text afterwards
        bool buttonShown;
    };
    // The order matters. With no tries left the text is not rewritten, so the third case expects
    // the words of the second. A right guess reports the remaining items even at zero, where the
    // plural text is used: 0 more items.
    const Case cases[] = {
        {false, 2, "2 more tries", true}, {false, 1, "1 more try", true},
        {false, 0, "1 more try", false},  // no tries left: the text stays
        {true, 1, "1 more item", false},  {true, 0, "0 more items", false},
    };
    for (const Case& c : cases) {
        // The button goes away after a right guess and after the last wrong one, so it is put back
        // before each case to make the result that case's own.
        panel->searchButton->SetActive(true);
        right = c.right;
        (c.right ? items : tries) = c.left;
        panel->MarkAsFound();
        const auto& text = c.right ? panel->correctAnswerText : panel->wrongAnswerText;
        EXPECT_EQ(text->text, c.window) << c.right << " " << c.left;
        EXPECT_TRUE((c.right ? panel->correctAnswerWindow : panel->wrongAnswerWindow)->ActiveSelf());
        EXPECT_EQ(panel->searchButton->ActiveSelf(), c.buttonShown) << c.right << " " << c.left;
    }
    // One guess for each of the five cases, each with the id of the open exhibit, 2.
    EXPECT_EQ(guesses, std::vector<int>(5, 2));
    // A guess that no question takes: no verdict at all, the button stays.
    ExhibitPanelSeams::guessItem = [](int) { return std::nullopt; };
    // Both windows are still open from the cases above, so they are closed first; only then does a
    // closed window show that no verdict was given.
    panel->correctAnswerWindow->SetActive(false);
    panel->wrongAnswerWindow->SetActive(false);
    panel->searchButton->SetActive(true);
    panel->MarkAsFound();
    EXPECT_FALSE(panel->correctAnswerWindow->ActiveSelf());
    EXPECT_FALSE(panel->wrongAnswerWindow->ActiveSelf());
    EXPECT_TRUE(panel->searchButton->ActiveSelf());

    // Finished is still false here, so the panel stays. Once it is true the same call hides the
    // panel and shows the completed panel instead.
    panel->CheckIfSearchCompleted();
    EXPECT_TRUE(panel->GetObject().ActiveSelf());
    finished = true;
    panel->CheckIfSearchCompleted();
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_TRUE(panel->searchCompletedPanel->ActiveSelf());
}

// Reaches the panel from outside in two ways: through the hub's opening function and through a
// media tab.
TEST_F(ExhibitPanelTest, TheTabsAndTheHubReachThePanel) {
    host::Object* tabObject = host->CreateObject("VideoTab");
    auto* tab = tabObject->AddComponent<UIMediaCategorySwitch>();
    tab->lineObject = host->CreateObject("Line", tabObject);
    tab->text = tabObject->AddComponent<host::TextWidget>();
    tab->activeColor = host::Color::Red();
    tab->inactiveColor = host::Color::White();
    tab->exhibitPanel = panel;
    tab->filterType = ItemType::Video;

    // Nothing in this test sets the function, so it has to be in place already. The check comes
    // first because the next line calls it.
    ASSERT_TRUE(HubPanels::openExhibit);
    HubPanels::openExhibit(panel->GetObject(), DataManager::instance->GetExhibitById(1), false);
    EXPECT_EQ(panel->currentExhibit->id, 1);
    // The tab hands its own filterType to the panel it points to. Cup is open, so the video tab
    // lists Relay final.
    tab->SetMediaFilter();
    EXPECT_EQ(Rows(panel->mediaRoot), "Relay final");
    for (bool enabled : {true, false}) {
        tab->SetEnabled(enabled);
        // The line is the reverse of the state: it shows while the tab is not enabled, whereas the
        // text takes the active colour when it is. Both directions run on one tab, so the second
        // pass also undoes the first.
        EXPECT_EQ(tab->lineObject->ActiveSelf(), !enabled);
        EXPECT_EQ(tab->text->color, enabled ? host::Color::Red() : host::Color::White());
    }
}

}  // namespace
