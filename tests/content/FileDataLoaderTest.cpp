// The offline loader: reading the packaged envelope, the online stubs and the authoring operations.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "content/FileDataLoader.h"
#include "host/assets/Resources.h"
#include "host/formats/Json.h"
#include "tests/support/HostFixture.h"

namespace {

// Has no behaviour of its own; a component is needed only to start the loader's tasks on.
class Runner : public host::Behaviour {};

// Each test gets a fresh loader with no data, so a test calls Load() before it looks at or edits
// the lists.
class FileDataLoaderTest : public testsupport::HostTest {
protected:
    FileDataLoaderTest() { runner = host->CreateObject("runner")->AddComponent<Runner>(); }

    // Runs a loader task to its end; every offline task ends in its first step.
    void Run(host::Task task) {
        // A count of zero straight after the start proves that the task ended in its first step.
        // The callers rely on this: they read results, and pass callbacks that refer to locals,
        // without stepping a frame.
        runner->StartTask(std::move(task));
        EXPECT_EQ(runner->RunningTaskCount(), 0u);
    }
    // Returns the progress values reported by one load; the offline loader is expected to report a
    // single 100, whether or not the file could be read.
    std::vector<float> Load() {
        std::vector<float> progress;
        Run(loader.LoadAllData({"https://x/api/", "en"}, [&](float p) { progress.push_back(p); }));
        return progress;
    }
    static std::shared_ptr<DBExhibit> Exhibit(int id, std::string name) {
        auto e = std::make_shared<DBExhibit>();
        e->id = id;
        e->name = std::move(name);
        return e;
    }
    // Reads the list stored as "artifacts" in the envelope; CatalogueIds reads "elements". The
    // exhibit operations have to keep the two in step, so the tests compare both.
    std::vector<int> ExhibitIds() {
        std::vector<int> ids;
        for (auto& e : *loader.GetExhibitData()) ids.push_back(e->id);
        return ids;
    }
    std::vector<int> CatalogueIds() {
        std::vector<int> ids;
        for (auto& e : *loader.GetElementsData()) ids.push_back(e->id);
        return ids;
    }
    // Reads back what the last authoring operation wrote. If the file is missing, the && stops
    // before the empty result is dereferenced, the check fails and an empty envelope is returned.
    RAWDBDataContainer Saved() {
        RAWDBDataContainer envelope;
        auto text = host::ReadFile(FileDataLoader::SAVE_FILE);
        EXPECT_TRUE(text && host::json::Read(*text, envelope));
        return envelope;
    }

    Runner* runner;
    FileDataLoader loader;
};

TEST_F(FileDataLoaderTest, ReadsTheEnvelopeAndHandsOutItsOwnLists) {
    // Holds one list and one unknown member. The unknown member is ignored without a log line, and
    // each absent list must come back as an empty list, not as null, since the sizes below are
    // read through it.
    WritePackageFile("db_local.json", R"({"tours":[{"id":3,"sceneId":2,"tourName":"Rifles"}],"extra":1})");
    EXPECT_EQ(Load(), std::vector<float>{100});
    ASSERT_EQ(loader.GetTourData()->size(), 1u);
    EXPECT_EQ(loader.GetTourData()->front()->tourName, "Rifles");
    EXPECT_EQ(loader.GetTourData(), loader.GetTourData());  // the list object itself
    for (size_t n : {loader.GetElementsData()->size(), loader.GetExhibitData()->size(),
                     loader.GetTags()->size(), loader.GetThemes()->size(), loader.GetImages()->size(),
                     loader.GetVideos()->size(), loader.GetAlbums()->size(), loader.GetAudio()->size(),
                     loader.GetBooks()->size(), loader.GetFiles()->size(), loader.GetProfiles()->size(),
                     loader.GetQuizes()->size(), loader.GetItemSearches()->size()})
        EXPECT_EQ(n, 0u);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(FileDataLoaderTest, MissingOrBrokenFileLogsOneErrorAndLoadsNothing) {
    // The cases are an empty file, text that is no JSON, an array where an object is needed, JSON
    // cut off in the middle, and no file at all (nullptr).
    for (const char* text : std::vector<const char*>{"", "not json", "[1,2]", R"({"tours":[)", nullptr}) {
        // Without this the last case would find the file of the case before it and would not test
        // a missing file.
        std::filesystem::remove(packageDir / "db_local.json");
        if (text) WritePackageFile("db_local.json", text);
        log->Clear();
        EXPECT_EQ(Load(), std::vector<float>{100}) << (text ? text : "(no file)");
        EXPECT_EQ(log->Lines(), std::vector<std::string>{"error: Error reading the DB file"});
        EXPECT_TRUE(loader.GetTourData()->empty());
        EXPECT_TRUE(loader.GetElementsData()->empty());
    }
}

TEST_F(FileDataLoaderTest, AListBeyondTheLimitIsCutWithOneWarningAndTheRestStillReads) {
    std::string elements;
    // The <= writes one entry more than the limit, 100001 against 100000. Only the first has an
    // id, so finding 7 at the front shows that the cut is made at the end.
    for (size_t i = 0; i <= host::json::MAX_LIST_LENGTH; ++i) elements += i ? ",{}" : "{\"id\":7}";
    // The tours stand behind the overlong list on purpose: they can only be read if the reader
    // carries on after the cut. Their nested list is short and stays whole.
    WritePackageFile("db_local.json",
                     R"({"elements":[)" + elements + R"(],"tours":[{"id":3,"tourExhibits":[{},{}]}]})");
    Load();
    EXPECT_EQ(loader.GetElementsData()->size(), host::json::MAX_LIST_LENGTH);
    EXPECT_EQ(loader.GetElementsData()->front()->id, 7);
    ASSERT_EQ(loader.GetTourData()->size(), 1u);
    EXPECT_EQ(loader.GetTourData()->front()->tourExhibits.size(), 2u);
    EXPECT_EQ(log->Lines(), std::vector<std::string>{"warning: The list \"elements\" holds 100001 entries; only "
                                                     "the first 100000 are read"});
}

TEST_F(FileDataLoaderTest, OnlineOperationsOnlyWarnAndCallNothing) {
    Load();
    // Drops whatever the load logged, so that the counts below belong to the four operations
    // alone.
    log->Clear();
    bool called = false;
    // Success and failure callbacks set the same flag, because an offline operation must call
    // neither of them.
    Run(loader.DownloadComments(
        {}, 5, [&](auto&) { called = true; }, [&](int64_t, auto&) { called = true; }));
    Run(loader.DownloadArticle(
        {}, 901, [&](auto&) { called = true; }, [&](int64_t, auto&) { called = true; }));
    Run(loader.IncreaseHitCount({}, 5));
    Run(loader.CompleteAchievement({}, "token", Achievement("EXHIBIT_5", 10)));
    EXPECT_FALSE(called);
    EXPECT_EQ(log->Count("warning: Not implemented with FileDataLoader"), 4u);
    EXPECT_EQ(log->Lines().size(), 4u);
}

TEST_F(FileDataLoaderTest, UpdateExhibitDataAddsOrReplacesAndWritesTheEnvelope) {
    WritePackageFile("db_local.json",
                     R"({"elements":[{"id":1,"name":"Old rifle","itemType":"Exhibit","itemTypeId":1}],
                         "artifacts":[{"id":1,"name":"Old rifle","sceneId":2}]})");
    Load();
    // Held across the update to show that an edit builds new lists. If the loader changed its list
    // in place, this view would grow to two entries and show the new name.
    auto storeView = loader.GetExhibitData();  // what a store copied before the change

    auto replacement = Exhibit(1, "Renamed rifle");
    // Covers three cases in one batch: id 1 is known and is replaced, the first 900 is new and is
    // appended, and the second 900 replaces the record just added. Two exhibits result, not three.
    Run(loader.UpdateExhibitData({}, {replacement, Exhibit(900, "Sled"), Exhibit(900, "Sled II")}, "token"));

    EXPECT_EQ(ExhibitIds(), (std::vector<int>{1, 900}));
    // Compares pointers: the loader keeps the object it was given, not a copy of it.
    EXPECT_EQ(loader.GetExhibitData()->at(0), replacement);
    EXPECT_EQ(loader.GetExhibitData()->at(1)->name,
              "Sled II");  // a second record with the id replaces the first
    EXPECT_EQ(CatalogueIds(), (std::vector<int>{1, 900}));
    EXPECT_EQ(loader.GetElementsData()->at(0)->name, "Old rifle");  // the catalogue keeps its old entry

    char today[16];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The catalogue entry carries the local day as year, month and day without separators, eight
    // characters, which fit the buffer with their terminator.
    std::strftime(today, sizeof today, "%Y%m%d", &local);
    const DBBaseItem& added = *loader.GetElementsData()->at(1);
    // Comparing the JSON text checks all written fields at once. The name is "Sled", not "Sled
    // II": the entry was made for the first 900, and the second, like a replacement of id 1,
    // leaves the catalogue as it is.
    EXPECT_EQ(host::json::Write(added),
              host::json::Write(DBBaseItem(900, "Sled", "Exhibit", ItemType::Exhibit, "", today, 0)));

    EXPECT_EQ(storeView->size(), 1u);  // earlier list objects never change
    EXPECT_EQ(storeView->at(0)->name, "Old rifle");
    // The expected envelope sets just the two edited lists and leaves the rest as a new envelope
    // has them, so the saved file must hold both edits and nothing more.
    EXPECT_EQ(host::json::Write(Saved()), host::json::Write(*std::make_unique<RAWDBDataContainer>([&] {
                  RAWDBDataContainer e;
                  e.elements = loader.GetElementsData();
                  e.artifacts = loader.GetExhibitData();
                  return e;
              }())));
}

TEST_F(FileDataLoaderTest, RemoveExhibitsTakesTheLastOccurrencePerListedId) {
    WritePackageFile("db_local.json", R"({"elements":[{"id":7},{"id":8},{"id":7}],
                                         "artifacts":[{"id":7,"name":"a"},{"id":8},{"id":7,"name":"b"}]})");
    Load();
    // Ids 7, 8, 7 become 7, 8: one listed id takes away one record, the last that matches. The
    // name "a" left at the front tells which of the two went.
    Run(loader.RemoveExhibits({}, {7}, ""));
    EXPECT_EQ(ExhibitIds(), (std::vector<int>{7, 8}));
    EXPECT_EQ(loader.GetExhibitData()->at(0)->name, "a");
    EXPECT_EQ(CatalogueIds(), (std::vector<int>{7, 8}));

    // An id listed twice removes up to two records. Here the first 8 takes the only one, the
    // second finds nothing and is passed over, and 7 takes the last record.
    Run(loader.RemoveExhibits({}, {8, 8, 7}, ""));
    EXPECT_TRUE(ExhibitIds().empty());
    EXPECT_TRUE(CatalogueIds().empty());

    // Removes the file written by the calls above, so that its presence afterwards can only come
    // from the next call.
    std::filesystem::remove(FileDataLoader::SAVE_FILE);
    Run(loader.RemoveExhibits({}, {12345}, ""));  // nothing to remove: still written out
    EXPECT_TRUE(std::filesystem::exists(FileDataLoader::SAVE_FILE));
}

TEST_F(FileDataLoaderTest, TourAuthoringReplacesAppendsAndRemoves) {
    WritePackageFile("db_local.json", R"({"tours":[{"id":1,"tourName":"A"},{"id":2,"tourName":"B"}]})");
    Load();
    auto t = std::make_shared<DBTour>();
    t->id = 2;
    t->tourName = "B2";
    auto n = std::make_shared<DBTour>();
    n->id = 3;
    // Tour 2 is replaced at its own place, index 1, while the unknown id 3 is added at the end,
    // which makes three tours. Removing tour 1 then leaves two, in memory and in the file.
    Run(loader.UpdateTourData({}, {t, n}, ""));
    ASSERT_EQ(loader.GetTourData()->size(), 3u);
    EXPECT_EQ(loader.GetTourData()->at(1)->tourName, "B2");
    Run(loader.RemoveTours({}, {1}, ""));
    EXPECT_EQ(loader.GetTourData()->size(), 2u);
    EXPECT_EQ(Saved().tours->size(), 2u);
    // Unlike a new exhibit, a new tour gets no entry in the catalogue.
    EXPECT_TRUE(loader.GetElementsData()->empty());
}

TEST_F(FileDataLoaderTest, FailedWriteIsLoggedAfterTheEditInMemory) {
    Load();
    std::filesystem::create_directory(FileDataLoader::SAVE_FILE);  // a folder cannot be replaced by the file
    log->Clear();
    // The edit is made in memory before the file is written and is not taken back when writing
    // fails, so memory and file can differ after this error.
    Run(loader.UpdateTourData({}, {std::make_shared<DBTour>()}, ""));
    EXPECT_EQ(loader.GetTourData()->size(), 1u);
    EXPECT_TRUE(log->Contains("error: Error writing the DB file"));
}

TEST_F(FileDataLoaderTest, ThePackagedCatalogueReads) {
    // Plain assignment would build the new host before it destroyed the old one, so the old one is
    // ended first.
    host.reset();
    host::HostSettings settings;
    settings.packageDir = MUSEUM_PACKAGE_DIR;
    host = std::make_unique<host::Host>(settings);
    // The old runner went with its host; Load() would otherwise start its task on a dangling
    // pointer.
    runner = host->CreateObject("runner")->AddComponent<Runner>();
    Load();
    EXPECT_TRUE(log->Lines().empty());
    EXPECT_GT(loader.GetElementsData()->size(), 0u);
    // Each packaged exhibit needs a catalogue entry with the same id and the exhibit type; an
    // entry that has only the id does not count.
    for (auto& e : *loader.GetExhibitData()) {
        auto& all = *loader.GetElementsData();
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](auto& b) {
            return b->id == e->id && b->itemTypeId == ItemType::Exhibit;
        })) << e->id;
    }
}

}  // namespace
