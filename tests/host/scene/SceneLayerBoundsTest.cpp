// Layer numbers in scene data stay within the layer table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/assets/Assets.h"
#include "host/scene/Layers.h"
#include "host/scene/SceneReader.h"
#include "tests/support/HostFixture.h"

namespace {

// Reads one scene whose objects ask for layer numbers at both ends of the valid range and checks
// the layers they end up with. A number outside the range does not fail the read: the object is
// still created, lands on layer 0 and leaves a warning in the log.
class SceneLayerBoundsTest : public testsupport::HostTest {};

TEST_F(SceneLayerBoundsTest, TheLastLayerIsTakenAndOnePastItIsRefused) {
    const std::string text = R"({"objects": [{"name": "Last", "layer": 31}, {"name": "Past", "layer": 32},
                                             {"name": "Below", "layer": -1}]})";
    std::vector<host::Object*> roots;
    std::string error;
    ASSERT_TRUE(host::SceneReader::ReadScene(text, host->ActiveScene(), host::Assets::PackageScope(),
                                             "bounds.json", roots, error))
        << error;
    ASSERT_EQ(roots.size(), 3u);
    // With 32 layers the valid numbers run from 0 to 31. The scene text spells out 31 and 32 by
    // hand, so a changed count needs new numbers there too.
    EXPECT_EQ(host::Layers::COUNT, 32);
    EXPECT_EQ(roots[0]->layer, 31);
    EXPECT_EQ(roots[1]->layer, 0);
    EXPECT_EQ(roots[2]->layer, 0);
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{"warning: bounds.json: \"Past\": no layer 32",
                                                      "warning: bounds.json: \"Below\": no layer -1"}));
}

}  // namespace
