// Setting a hall up on the real package: the player at the start point, the exhibits streamed in
// from their bundles in place of their placeholders, and what a broken piece of a hall does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "content/Constants.h"
#include "content/DataManager.h"
#include "host/assets/BundleRequest.h"
#include "host/assets/Resources.h"
#include "host/render/Renderer.h"
#include "tests/support/AppHost.h"
#include "tests/support/PackageBundles.h"
#include "world/exhibits/Exhibit.h"
#include "world/halls/LevelLoader.h"
#include "world/halls/Seams.h"
#include "world/hub/LevelAudioController.h"
#include "world/tours/TourController.h"
#include "world/walking/FirstPersonController.h"

namespace {

// The order is part of the cases: the settings case lists its expected values hall by hall in this
// order, and the first case ends in the last hall, where exhibit 106 must not be found.
const char* const HALLS[] = {"Track", "HallOfFame", "SecretHall", "HouseOfOrigins", "ModernHallOfBiathlon"};

// The cases drive the real loader through the whole app. Loading a hall has two stages, which the
// cases stop between: first the scene becomes active with the player and one placeholder per
// record, then a stream replaces the placeholders with models over the following frames. The
// loader's list of loaded exhibits and its count of running tasks show how far the stream has
// come.
class HallSetUpTest : public testsupport::AppTest {
protected:
    ~HallSetUpTest() override { Seams::ResetClassState(); }

    List<DBExhibit> Records(const std::string& hall) {
        // The catalogue is asked through the scene id that the loader's own table gives for the
        // name, so the expected records come from the same lookup by id that ties a hall to its
        // exhibits.
        return DataManager::instance->GetExhibits(Loader().GetSceneId(hall));
    }
    std::vector<int> PlacedIds() {
        std::vector<int> ids;
        // An entry whose object has gone shows up as -1, so it breaks the comparison instead of
        // being skipped.
        for (auto& placed : Loader().loadedExhibits) ids.push_back(placed ? placed->dbExhibit->id : -1);
        return ids;
    }
    static std::vector<int> Ids(const List<DBExhibit>& records) {
        std::vector<int> ids;
        for (auto& record : records) ids.push_back(record->id);
        return ids;
    }
    // Only the roots of the active scene are searched, and their order is kept, which lets the
    // placeholders be compared with the records by index.
    std::vector<host::Object*> Roots(const std::string& name) {
        std::vector<host::Object*> found;
        for (host::Object* root : host->ActiveScene().Roots())
            if (root->name == name) found.push_back(root);
        return found;
    }
    // A reference to nothing counts as not shown. Only the object's own switch is read, not those
    // of its parents.
    bool Shown(const host::Ref<host::Object>& object) const { return object && object->ActiveSelf(); }
    // The scene load is over: the panel gone, the interface root shown, the hall the active scene.
    void ExpectTheLoadEnded(const std::string& hall) {
        EXPECT_EQ(ActiveScene(), hall);
        EXPECT_FALSE(Shown(Loader().loadingPanel)) << hall;
        EXPECT_TRUE(Shown(Loader().mainUI)) << hall;
    }
};

TEST_F(HallSetUpTest, EveryHallFillsWithOneExhibitPerRecordOfItsIdInCatalogueOrder) {
    BootToMenu();
    // An offset other than zero tells the two positions apart: a record at height 0 has its
    // placeholder at height 1 and its exhibit at height 0.
    Loader().loadingOffset = {0, 1, 0};
    for (const char* hall : HALLS) {
        List<DBExhibit> records = Records(hall);
        ASSERT_FALSE(records.empty()) << hall;
        Loader().LoadScene(hall, SceneType::MuseumScene);
        // Stepping stops in the first frame that has the hall active. Waiting for the whole load
        // here would leave no placeholders to look at.
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == hall; }));

        // Every placeholder is there, a unit above its exhibit, before the first model comes.
        std::vector<host::Object*> placeholders = Roots("ExhibitLoading");
        ASSERT_EQ(placeholders.size(), records.size()) << hall;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(placeholders[i]->GetTransform().Position(),
                      records[i]->position + host::Vector3(0, 1, 0));
            EXPECT_EQ(placeholders[i]->GetTransform().Rotation(),
                      host::Quaternion::Euler(records[i]->rotation));
        }
        // The list must be empty at this point for every hall, so the exhibits of the hall before
        // have been dropped from it.
        EXPECT_TRUE(Loader().loadedExhibits.empty());
        host::Object* respawn = host->FindWithTag(Constants::SPAWN_TAG);
        std::vector<host::Object*> players = Roots("Player");
        ASSERT_EQ(players.size(), 1u) << hall;
        EXPECT_EQ(players[0]->GetTransform().Position(), respawn->GetTransform().Position());
        EXPECT_EQ(players[0]->GetTransform().Rotation(), respawn->GetTransform().Rotation());

        ASSERT_TRUE(StepUntilLoaded()) << hall;
        ExpectTheLoadEnded(hall);
        EXPECT_TRUE(Roots("ExhibitLoading").empty()) << hall;
        // This has to be a fatal check, because the loop below uses the index of a record to reach
        // into the loaded list.
        ASSERT_EQ(PlacedIds(), Ids(records)) << hall;
        for (size_t i = 0; i < records.size(); ++i) {
            Exhibit& placed = *Loader().loadedExhibits[i];
            EXPECT_EQ(placed.dbExhibit, records[i]);
            EXPECT_EQ(placed.GetObject().name, records[i]->assetName);
            EXPECT_EQ(placed.GetObject().tag, Exhibit::TAG);
            EXPECT_EQ(placed.GetTransform().Position(), records[i]->position) << "without the offset";
            EXPECT_EQ(placed.GetTransform().Rotation(), host::Quaternion::Euler(records[i]->rotation));
            EXPECT_EQ(Loader().GetLoadedExhibit(records[i]->id), &placed);
        }
    }
    // The last hall loaded is not the hall of fame, so its exhibit 106 can no longer be looked up.
    EXPECT_EQ(Loader().GetLoadedExhibit(106), nullptr) << "an exhibit of another hall";
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Error).empty()) << log->LinesAt(host::LogLevel::Error)[0];
}

// The medal and the bib of the hall of fame stand in one display model.
TEST_F(HallSetUpTest, TwoExhibitsOfOneModelLoadItsBundleOnce) {
    BootToMenu();
    Loader().LoadScene("HallOfFame", SceneType::MuseumScene);
    std::vector<long long> placedInFrame;
    for (int i = 0; i < 300 && Loader().RunningTaskCount() > 0; ++i) {
        StepFrames(1);
        // Each exhibit gets the number of the frame in which it was first seen. If two arrive in
        // one frame, the loop runs twice and notes the same number for both.
        while (placedInFrame.size() < Loader().loadedExhibits.size())
            placedInFrame.push_back(host->FrameCount());
    }
    // Five ids here also mean five frame numbers, which makes the indexing below valid.
    ASSERT_EQ(PlacedIds(), (std::vector<int>{106, 107, 108, 109, 110}));
    EXPECT_EQ(Loader().loadedExhibits[0]->GetObject().name, "glass_case");
    EXPECT_EQ(Loader().loadedExhibits[1]->GetObject().name, "glass_case");
    EXPECT_EQ(placedInFrame[1], placedInFrame[0]) << "the second comes at once from the cached bundle";
    EXPECT_GE(placedInFrame[2] - placedInFrame[1], host::BundleRequest::READ_STEPS)
        << "a bundle of its own is read";
    // The line is logged per exhibit, not per bundle read, so two lines go with a single read.
    EXPECT_EQ(log->Count("info: glass_case loaded"), 2u);
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Error).empty()) << log->LinesAt(host::LogLevel::Error)[0];
}

TEST_F(HallSetUpTest, LeavingWhileTheExhibitsStreamEndsTheStreamAndTheNextHallStartsEmpty) {
    BootToMenu();
    Loader().LoadScene("HallOfFame", SceneType::MuseumScene);
    // The hall has five exhibits, so at three the stream is caught halfway. The scene load itself
    // is over by then, which leaves one running task.
    ASSERT_TRUE(StepUntil([&] { return Loader().loadedExhibits.size() == 3; }));
    ASSERT_EQ(Loader().RunningTaskCount(), 1u) << "the stream";

    Loader().LoadMenu();
    // No frame is stepped after LoadMenu, so these two checks hold only if the stream is stopped
    // and the list emptied within the call itself.
    EXPECT_EQ(Loader().RunningTaskCount(), 1u) << "only the menu load: the stream has ended";
    EXPECT_TRUE(Loader().loadedExhibits.empty());
    // From here on, an info line such as "glass_case loaded" could only come from work left over
    // from the hall, so the log starts afresh.
    log->Clear();
    ASSERT_TRUE(StepUntilLoaded());
    // The extra frames give a stream that had survived the time to place something or to log.
    StepFrames(30);
    EXPECT_EQ(ActiveScene(), "MinimapScene");
    EXPECT_TRUE(Loader().loadedExhibits.empty());
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Info).empty()) << log->LinesAt(host::LogLevel::Info)[0];

    // Straight from one hall into the next: the list holds the new hall's exhibits only.
    LoadAndWait("HallOfFame");
    Loader().LoadScene("SecretHall", SceneType::MuseumScene);
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SecretHall"; }));
    // The hall of fame left five entries behind. A size of one can be reached only if the list was
    // emptied before the first new exhibit was added.
    ASSERT_TRUE(StepUntil([&] { return Loader().loadedExhibits.size() == 1; }));
    EXPECT_EQ(PlacedIds(), std::vector<int>{111});
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(PlacedIds(), Ids(Records("SecretHall")));
}

// A package with a broken piece in three halls, and a hall that the scene table does not list.
TEST_F(HallSetUpTest, BrokenPiecesOfAHallAreLoggedAndTheSceneLoadStillEnds) {
    // All files are changed in a copy and before the app boots, so it starts on the broken package
    // and the real one stays as it is for the other cases.
    auto package = CopyPackage();
    const std::filesystem::path sources = package / "src" / "bundles";
    // The hall of fame without its start point.
    auto hall = nlohmann::json::parse(*host::ReadFile(sources / "halloffame" / "scenes" / "HallOfFame.json"));
    // The children are copied over without the start point, and the scene is packed into its
    // bundle again, since the app loads the bundle and not the source file.
    nlohmann::json points = nlohmann::json::array();
    for (auto& child : hall["objects"][0]["children"])
        if (child["name"] != "Respawn") points.push_back(child);
    hall["objects"][0]["children"] = points;
    testsupport::WriteBundle(package, "halloffame",
                             {testsupport::SceneEntry("scenes/HallOfFame.json", hall.dump())});
    // In the secret hall: a bundle that is not there, a model without its behaviour, a bundle
    // whose model has another name.
    std::filesystem::remove(package / "Android" / "training_journal_coded");
    // The template has the right name, tag and collider but no Exhibit component, so the bundle
    // loads and the failure comes only when the model is instantiated.
    testsupport::WriteBundle(
        package, "sight_night_exp",
        {testsupport::TemplateEntry("sight_night_exp", R"({"name": "sight_night_exp", "tag": "Exhibit",
            "components": [{"type": "BoxCollider"}]})")});
    // Here the component is present, but the template is called recipe_box while the bundle and
    // the record ask for wax_recipe_box.
    testsupport::WriteBundle(
        package, "wax_recipe_box",
        {testsupport::TemplateEntry("recipe_box", R"({"name": "recipe_box", "tag": "Exhibit",
            "components": [{"type": "BoxCollider"}, {"type": "Exhibit"}]})")});
    std::map<std::string, std::string> bundles;
    for (auto& file : std::filesystem::directory_iterator(package / "Android"))
        if (file.path().filename() != "Android")
            bundles[file.path().filename().string()] = *host::ReadFile(file.path());
    // The removed bundle is put back into the manifest by name only. The loader therefore expects
    // it, and the failure is a file that is not found, not an unknown bundle.
    bundles["training_journal_coded"] = "listed, not there";
    testsupport::WriteManifest(package, bundles);
    BootToMenu();
    // The scene table lives in the running loader, so this piece can be broken only after the
    // boot.
    std::erase_if(Loader().scenes, [](const SceneInfo& row) { return row.sceneName == "Track"; });

    struct Case {
        const char* hall;
        std::vector<std::string> lines;  // in this order, among the hall's log
        std::vector<int> placed;
        size_t placeholdersLeft;
        size_t players;
    };
    const std::string missing = AssetBundleLoader::GetAssetBundleURL("training_journal_coded", true);
    // The secret hall has four records: 111 is placed, and the other three fail in three different
    // ways, each leaving its placeholder standing. A failure does not stop the stream, as the
    // lines of the later bundles show. Without a start point the hall of fame gets no player but
    // all its exhibits; without a table row Track gets a player but no exhibits.
    const Case cases[] = {
        {"HallOfFame",
         {"warning: There is no object tagged Respawn in HallOfFame to place the player at"},
         {106, 107, 108, 109, 110},
         0,
         0},
        {"SecretHall",
         {"info: stock_carbon_proto loaded", "info: Bundle not found: " + missing,
          "info: sight_night_exp loaded",
          "error: Cant instantiate loaded asset from bundle! Asset name: sight_night_exp",
          "info: wax_recipe_box loaded",
          "error: Cant instantiate loaded asset from bundle! Asset name: wax_recipe_box"},
         {111},
         3,
         1},
        {"Track", {"warning: Track has no row in the scene table"}, {}, 0, 1},
    };
    for (const Case& c : cases) {
        // Clearing per hall keeps a line logged for one hall from satisfying the next.
        log->Clear();
        LoadAndWait(c.hall);
        ExpectTheLoadEnded(c.hall);
        const auto& lines = log->Lines();
        auto at = lines.begin();
        for (const auto& line : c.lines) {
            // The search goes on from the last match, so the lines must come in the listed order,
            // while others may stand between them. Once one is missing, the iterator stays at the
            // end and the lines after it fail as well.
            at = std::find(at, lines.end(), line);
            EXPECT_NE(at, lines.end()) << c.hall << ": " << line;
        }
        EXPECT_EQ(PlacedIds(), c.placed) << c.hall;
        EXPECT_EQ(Roots("ExhibitLoading").size(), c.placeholdersLeft) << c.hall;
        EXPECT_EQ(Roots("Player").size(), c.players) << c.hall;
    }
    EXPECT_EQ(log->Count("info: training_journal_coded loaded"), 0u);
    EXPECT_EQ(Roots("sight_night_exp").size(), 0u) << "gone with the secret hall";
}

// With the package's tour controller, the package's hall audio controller and the player's own first-person
// controller and snow effect there, each gets the hall's settings from the scene table.
TEST_F(HallSetUpTest, TheSetUpHandsEachHallsSettingsToItsControllers) {
    int guides = 0;
    std::vector<float> reverb;
    std::vector<std::string> footsteps;
    BootToMenu();
    std::vector<bool> snowing;
    for (const char* hall : HALLS) {
        LoadAndWait(hall);
        if (TourController::instance && TourController::instance->tourGuide) ++guides;
        // The player's own controller takes the sounds, its particle effect is the snow.
        host::Object* player = host->FindWithTag(Constants::PLAYER_TAG);
        // The flag makes the search include inactive children. The effect is therefore found in
        // halls without snow too, where it is switched off and not absent.
        auto* snow = player ? player->GetComponentInChildren<host::ParticleSystem>(true) : nullptr;
        ASSERT_TRUE(snow) << hall;
        snowing.push_back(snow->GetObject().ActiveInHierarchy());
        auto* controller = player ? player->GetComponent<FirstPersonController>() : nullptr;
        ASSERT_TRUE(controller) << hall;
        std::string names;
        // A sound that did not load appears in the text under a name of its own, so a gap shows in
        // the comparison. Each name is followed by a space, hence the trailing one in the expected
        // values.
        for (auto& sound : controller->footstepSounds) names += (sound ? sound.Name() : "(not loaded)") + " ";
        footsteps.push_back(names);
        // The hall audio controller sets the shared mixer's reverb in decibels.
        float wet = 1;
        ASSERT_TRUE(LevelAudioController::instance) << hall;
        auto* mixer = LevelAudioController::instance->audioMixer.Get<host::AudioMixer>();
        // GetFloat writes into the variable, which starts at 1. No hall expects that value, so a
        // reverb that was not read cannot pass.
        ASSERT_TRUE(mixer && mixer->GetFloat(LevelAudioController::REVERB, wet)) << hall;
        reverb.push_back(wet);
    }
    EXPECT_EQ(guides, 5);
    // In decibels, 0 leaves the level as it is and -80 scales it to 10^(-80/20) = 0.0001,
    // practically silence. The mixer is shared by the halls, so the fourth value counts most: it
    // is -80 again after two halls at 0, which shows that every set-up writes the setting and does
    // not keep the one before. The snow list turns on and off in the same pattern.
    EXPECT_EQ(reverb, (std::vector<float>{-80, 0, 0, -80, 0}));
    EXPECT_EQ(snowing, (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(footsteps, (std::vector<std::string>{"StepSnow1 StepSnow2 ", "StepStone1 StepStone2 ",
                                                   "StepStone1 StepStone2 ", "StepWood1 StepWood2 ",
                                                   "StepStone1 StepStone2 "}));
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Warning).empty()) << log->LinesAt(host::LogLevel::Warning)[0];
}

}  // namespace
