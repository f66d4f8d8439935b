// Scenes kept one file per part: an entry that places another file of the package reads that
// file's object in its spot, ids are shared across all the files, and a file that cannot be
// placed fails the read with nothing made.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/assets/Assets.h"
#include "host/core/Host.h"
#include "host/scene/SceneReader.h"
#include "tests/support/HostFixture.h"
#include "tests/support/SceneProbe.h"

namespace {

using testsupport::Probe;
using Lines = std::vector<std::string>;

// Writes small JSON files into the package, reads scene texts that place them, and checks the
// tree, the references and the messages that result. Texts given to Read go by the name
// scenes/Hall.json, so that path starts each chain of placements in the expected errors. A failed
// read is judged by its outcomes together: the error text, no roots, an untouched scene and an
// empty log.
class PlacedFilesTest : public testsupport::HostTest {
protected:
    // The text is passed in directly, while the files it places are looked up through the
    // package's scope. Roots and error are both filled by the reader.
    bool Read(const std::string& text, std::vector<host::Object*>& roots, std::string& error) {
        return host::SceneReader::ReadScene(text, host->ActiveScene(), host::Assets::PackageScope(),
                                            "scenes/Hall.json", roots, error);
    }
};

TEST_F(PlacedFilesTest, APlacedFileTakesItsSpotAndIdsReachAcrossTheFiles) {
    // The hub places the library, which places its form; each file refers into the others.
    WritePackageFile("parts/Library.json", R"({"name": "Library", "id": "library", "components": [
        {"type": "Probe", "id": "libraryProbe", "fields": {"target": {"ref": "hub"}, "peer": {"ref": "formProbe"}}}],
      "children": [{"place": "parts/forms/Search.json"}, {"name": "Rows"}]})");
    // The exit object stands after the placing entry in the hub's text, so this reference can be
    // resolved only once the later entries are read. The text given for count is bad data, which
    // costs a warning and not the read.
    WritePackageFile("parts/forms/Search.json", R"({"name": "Search", "active": false, "components": [
        {"type": "Probe", "id": "formProbe", "fields": {"target": {"ref": "exit"}, "count": "many"}}]})");
    std::vector<host::Object*> roots;
    std::string error;
    ASSERT_TRUE(Read(R"({"objects": [
        {"name": "Hub", "id": "hub", "components": [{"type": "Probe", "fields": {"target": {"ref": "library"}}}],
         "children": [{"name": "Menu"}, {"place": "parts/Library.json"}, {"name": "Exit", "id": "exit"}]}]})",
                     roots, error))
        << error;
    ASSERT_EQ(roots.size(), 1u);
    host::Object* hub = roots[0];
    ASSERT_EQ(hub->ChildCount(), 3u);
    // The placed object itself takes index 1, between Menu and Exit, with no extra object wrapped
    // around it.
    host::Object* library = hub->Child(1);
    EXPECT_EQ(hub->Child(0)->name, "Menu");
    EXPECT_EQ(library->name, "Library");
    EXPECT_EQ(hub->Child(2)->name, "Exit");
    // FindChild reaches a hidden child, and the placed file's own active flag is kept.
    host::Object* search = library->FindChild("Search");
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->ActiveSelf());
    EXPECT_EQ(library->Child(1)->name, "Rows");

    EXPECT_EQ(hub->GetComponent<Probe>()->target.Get(), library);
    EXPECT_EQ(library->GetComponent<Probe>()->target.Get(), hub);
    // Here the id names a component, declared in a file that the library places, whereas the
    // target fields take ids of objects.
    EXPECT_EQ(library->GetComponent<Probe>()->peer.Get(), search->GetComponent<Probe>());
    EXPECT_EQ(search->GetComponent<Probe>()->target.Get(), hub->Child(2));
    // What a placed file gets wrong is told of that file.
    EXPECT_EQ(
        log->Lines(),
        (Lines{"warning: parts/forms/Search.json: \"Search\" Probe: field \"count\" cannot take \"many\""}));
}

TEST_F(PlacedFilesTest, AFileThatCannotBePlacedFailsTheReadAndNothingIsMade) {
    // Self is a loop of one file, while A and B form a loop of two, so the whole chain of open
    // files has to be followed and not just the file that places.
    WritePackageFile("parts/Self.json", R"({"name": "Self", "children": [{"place": "parts/Self.json"}]})");
    WritePackageFile("parts/A.json", R"({"name": "A", "children": [{"place": "parts/B.json"}]})");
    WritePackageFile("parts/B.json",
                     R"({"name": "B", "children": [{"name": "C"}, {"place": "parts/A.json"}]})");
    WritePackageFile("parts/Broken.json", R"({"name": "Broken", )");
    WritePackageFile("parts/List.json", R"([{"name": "One"}])");
    WritePackageFile("parts/Scene.json", R"({"name": "Scene", "children": [{"place": "scenes/Hall.json"}]})");
    // This file exists in the package, so parts/../Outside.json is refused for the way its path is
    // written and not because nothing is there.
    WritePackageFile("Outside.json", R"({"name": "Outside"})");
    // A folder with a file's name: a path that exists is not enough, it has to be a file.
    std::filesystem::create_directories(packageDir / "parts" / "Folder.json");
    struct Case {
        const char* place;
        const char* error;
    };
    // Each place is raw JSON with its own quotes, which lets the last case put a number there. In
    // a loop error the chain runs from the scene to the repeated file, as in Hall > A > B > A.
    const Case cases[] = {
        {R"("parts/Missing.json")",
         "scenes/Hall.json places parts/Missing.json, which is not in the package"},
        {R"("parts/Folder.json")", "scenes/Hall.json places parts/Folder.json, which is not in the package"},
        {R"("parts/Self.json")",
         "parts/Self.json places itself: scenes/Hall.json > parts/Self.json > parts/Self.json"},
        {R"("parts/A.json")",
         "parts/A.json places itself: scenes/Hall.json > parts/A.json > parts/B.json > parts/A.json"},
        {R"("parts/Scene.json")",
         "scenes/Hall.json places itself: scenes/Hall.json > parts/Scene.json > scenes/Hall.json"},
        {R"("parts/Broken.json")", "parts/Broken.json (placed by scenes/Hall.json) is not well-formed JSON"},
        {R"("parts/List.json")", "parts/List.json (placed by scenes/Hall.json) must be one object"},
        {R"("parts/../Outside.json")",
         "scenes/Hall.json places parts/../Outside.json, which is not in the package"},
        {R"("/etc/hostname")", "scenes/Hall.json places /etc/hostname, which is not in the package"},
        {R"(7)", "scenes/Hall.json: \"place\" must be the path of a file: 7"},
    };
    // The bad entry sits inside Hub and after a sound object named Before, so empty roots show
    // that what was read earlier is dropped too.
    for (const auto& c : cases) {
        std::vector<host::Object*> roots;
        std::string error;
        EXPECT_FALSE(
            Read(std::string(R"({"objects": [{"name": "Before"}, {"name": "Hub", "children": [{"place": )") +
                     c.place + "}]}]}",
                 roots, error))
            << c.place;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(roots.empty());
    }
    // Checked once after the loop, so a leftover from any case would show here. A failed read is
    // told through its error alone, with nothing logged.
    EXPECT_TRUE(host->ActiveScene().Roots().empty());
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(PlacedFilesTest, TemplatesAndRootsPlaceFilesTooAndAPlacingEntryHoldsNothingElse) {
    WritePackageFile("parts/Row.json", R"({"name": "Row", "id": "row"})");
    WritePackageFile(
        "templates/Card.json",
        R"({"name": "Card", "components": [{"type": "Probe", "fields": {"target": {"ref": "row"}}}],
                        "children": [{"place": "parts/Row.json", "name": "Renamed"}]})");
    // The template is asked for by its bare name, which leads to templates/Card.json. Its
    // reference to row can be met only by the file it places.
    host::Object* card = host::Assets::PackageTemplate("Card");
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->ChildCount(), 1u);
    // The name beside the place is ignored and reported, so the child keeps the name from its own
    // file.
    EXPECT_EQ(card->Child(0)->name, "Row");
    EXPECT_EQ(card->GetComponent<Probe>()->target.Get(), card->Child(0));
    EXPECT_EQ(log->Lines(), (Lines{"warning: templates/Card.json: an entry that places a file holds nothing "
                                   "else: {\"name\":\"Renamed\",\"place\":\"parts/Row.json\"}"}));

    std::vector<host::Object*> roots;
    std::string error;
    // A placing entry works at the top level as well, and the roots keep the order of the entries.
    ASSERT_TRUE(Read(R"({"objects": [{"place": "parts/Row.json"}, {"name": "After"}]})", roots, error))
        << error;
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "Row");
    EXPECT_EQ(roots[1]->name, "After");
}

}  // namespace
