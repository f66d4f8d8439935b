// Renderers, meshes and the camera effects: what scene data sets and what code reads back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/Host.h"
#include "host/render/Effects.h"
#include "host/render/Mesh.h"
#include "host/render/Renderer.h"
#include "host/scene/SceneReader.h"
#include "host/scene/TreePrinter.h"
#include "tests/support/HostFixture.h"

namespace {

using host::Bounds;
using host::Vector3;

// Reads scenes from JSON or builds objects in code, then checks what renderers, meshes and camera
// effects report back. The fixture supplies the asset lookup that the scene reader uses, with two
// profiles known by name, and Read hands back the first root object. Vector results go through
// ExpectNear, which allows 1e-4 on each axis for the rounding in turned and scaled values and adds
// the given label to a failure.
void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

class RenderTest : public testsupport::HostTest {
protected:
    RenderTest() {
        scope.findTemplate = [](std::string_view) { return nullptr; };
        // The lambda reaches the two profiles through this, so scope must not be used after the
        // fixture is gone. Another type or an unknown name gives null.
        scope.findAsset = [this](std::string_view type,
                                 std::string_view name) -> std::shared_ptr<host::Asset> {
            if (type != "PostProcessProfile") return nullptr;
            if (name == "Default") return defaultLook;
            if (name == "Scope") return scopeLook;
            return nullptr;
        };
    }

    // A failed read is reported with the reader's own error text but does not end the test. The
    // result is null when there is no root, so callers assert on it before using it.
    host::Object* Read(const std::string& text) {
        std::vector<host::Object*> roots;
        std::string error;
        EXPECT_TRUE(
            host::SceneReader::ReadScene(text, host->ActiveScene(), scope, "render.json", roots, error))
            << error;
        return roots.empty() ? nullptr : roots.front();
    }

    // The profiles are members so that tests can compare pointers and see that a component refers
    // to this very asset, not to another of the same name.
    std::shared_ptr<host::Asset> defaultLook = std::make_shared<host::Asset>("PostProcessProfile", "Default");
    std::shared_ptr<host::Asset> scopeLook = std::make_shared<host::Asset>("PostProcessProfile", "Scope");
    host::AssetScope scope;
};

TEST_F(RenderTest, RenderersReadFromSceneDataMeasureTheirModelInTheWorld) {
    host::Object* root = Read(R"({"objects": [
      {"name": "Statue", "position": {"x": 10, "y": 0, "z": 0}, "rotation": {"x": 0, "y": 90, "z": 0},
       "scale": {"x": 2, "y": 2, "z": 2},
       "components": [{"type": "MeshRenderer", "enabled": false, "fields": {
          "materials": [{"color": "#ff0000"}, {}],
          "localBounds": {"center": {"x": 1, "y": 0, "z": 0}, "size": {"x": 2, "y": 4, "z": 6}}}}],
       "children": [
         {"name": "Plinth", "components": [
            {"type": "MeshFilter", "fields": {"mesh": {"name": "Block",
               "vertices": [{"x": 0, "y": 0, "z": 0}, {"x": 1, "y": 3, "z": -1}, {"x": -1, "y": 1, "z": 2}]}}},
            {"type": "Renderer", "fields": {"localBounds": {"size": {"x": 9, "y": 9, "z": 9}}}}]}]}
    ]})");
    ASSERT_NE(root, nullptr);
    auto* statue = root->GetComponent<host::Renderer>();
    ASSERT_NE(statue, nullptr);
    // The search by the base type Renderer also finds the derived MeshRenderer.
    EXPECT_NE(dynamic_cast<host::MeshRenderer*>(statue), nullptr);
    EXPECT_FALSE(statue->IsEnabled());
    ASSERT_EQ(statue->materials.size(), 2u);
    // Six hex digits carry no alpha, which is filled in as 1. The second material names no colour
    // and comes out white.
    EXPECT_EQ(statue->GetMaterial().color, (host::Color{1, 0, 0, 1}));
    EXPECT_EQ(statue->materials[1].color, host::Color::White());

    // Turned a quarter about y and doubled: local x runs along world -z, local z along world x.
    Bounds world = statue->WorldBounds();
    // The local centre (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and moves with the
    // position to (10, 0, -2).
    ExpectNear(world.center, {10, 0, -2}, "statue centre");
    // The size (2, 4, 6) doubles to (4, 8, 12), and the quarter turn swaps x and z to give (12, 8,
    // 4). The renderer is disabled, yet it still measures its model.
    ExpectNear(world.size, {12, 8, 4}, "statue size");

    // The plinth's mesh wins over its scene-set box.
    auto renderers = root->GetComponentsInChildren<host::Renderer>();
    // The search includes the object it starts from, so the statue is at 0 and the plinth at 1.
    ASSERT_EQ(renderers.size(), 2u);
    Bounds plinth = renderers[1]->LocalBounds();
    // These are the lowest and highest coordinates of the three vertices, axis by axis. The bounds
    // are local, so the parent's position and scale do not enter.
    ExpectNear(plinth.Min(), {-1, 0, -1}, "plinth min");
    ExpectNear(plinth.Max(), {1, 3, 2}, "plinth max");
}

TEST_F(RenderTest, AMaterialIsMadeWhenARendererHasNone) {
    auto* renderer = host->CreateObject("Bare")->AddComponent<host::Renderer>();
    // GetMaterial adds a material to the empty list and returns a reference to it, so the colour
    // set here shows up in materials[0].
    renderer->GetMaterial().color = host::Color::Black();
    ASSERT_EQ(renderer->materials.size(), 1u);
    EXPECT_EQ(renderer->materials[0].color, host::Color::Black());
    ExpectNear(renderer->WorldBounds().size, Vector3::Zero(), "no model has no size");
}

TEST_F(RenderTest, NormalsComeFromTheTrianglesAndBadIndicesArePassedOver) {
    host::Mesh quad;
    quad.vertices = {{-1, -2, 0}, {1, -2, 0}, {1, 2, 0}, {-1, 2, 0}};
    // Both triangles run counter-clockwise seen from +z. For the first, the edges (2, 0, 0) and
    // (2, 4, 0) have the cross product (0, 0, 8), which normalises to (0, 0, 1). Reversing the
    // order would flip the normals.
    quad.triangles = {0, 1, 2, 0, 2, 3};
    quad.RecalculateNormals();
    ASSERT_EQ(quad.normals.size(), 4u);
    for (const Vector3& n : quad.normals) ExpectNear(n, {0, 0, 1}, "quad normal");
    ExpectNear(quad.GetBounds().size, {2, 4, 0}, "quad size");

    // A triangle naming a missing vertex, a negative one and a part-triangle change nothing and
    // read nothing out of range; the unused vertex has no direction.
    host::Mesh broken = quad;
    broken.vertices.push_back({5, 5, 5});
    // Taken in threes: 0 1 2 is good, 0 1 9 names a vertex past the five there are, -1 2 3 has a
    // negative index, and 0 2 is too short.
    broken.triangles = {0, 1, 2, 0, 1, 9, -1, 2, 3, 0, 2};
    broken.RecalculateNormals();
    ASSERT_EQ(broken.normals.size(), 5u);
    ExpectNear(broken.normals[0], {0, 0, 1}, "kept triangle");
    // Vertex 3 had the normal (0, 0, 1) in the copied mesh, so old normals must be cleared first.
    // The triangle with -1 is dropped whole; its valid corners gain nothing from it.
    ExpectNear(broken.normals[3], Vector3::Zero(), "vertex only in bad triangles");
    ExpectNear(broken.normals[4], Vector3::Zero(), "unused vertex");
}

TEST_F(RenderTest, TheOutlineKeepsGroupsUntilClearedAndCountsEachRebuild) {
    auto* outline = host->CreateObject("Camera")->AddComponent<host::OutlineEffect>();
    auto* a = host->CreateObject("A")->AddComponent<host::Renderer>();
    auto* b = host->CreateObject("B")->AddComponent<host::Renderer>();
    outline->AddGroup({a});
    // The null is left out of the group, the order of the others is kept, and a renderer may
    // belong to more than one group.
    outline->AddGroup({b, nullptr, a});
    // Printouts show what is outlined.
    EXPECT_NE(host::TreePrinter::Print(outline->GetObject())
                  .find("[OutlineEffect] groups=[[&\"A\":Renderer], [&\"B\":Renderer, &\"A\":Renderer]] "
                        "rebuilds=2\n"),
              std::string::npos)
        << host::TreePrinter::Print(outline->GetObject());
    ASSERT_EQ(outline->Groups().size(), 2u);
    EXPECT_EQ(outline->Groups()[0].size(), 1u);
    ASSERT_EQ(outline->Groups()[1].size(), 2u);
    EXPECT_EQ(outline->Groups()[1][0].Get(), b);
    EXPECT_EQ(outline->RebuildCount(), 2);

    // A renderer that is destroyed reads as empty in its group, not as a dangling one.
    host::Destroy(b);
    StepFrames(1);
    // The slot stays in place and its handle reads null. Had the entry been removed, the renderer
    // of A would have moved up to index 0.
    EXPECT_EQ(outline->Groups()[1][0].Get(), nullptr);

    outline->ClearAllGroups();
    outline->ClearAllGroups();
    EXPECT_TRUE(outline->Groups().empty());
    // Two groups added and two clears make four; clearing an already empty list counts as a
    // rebuild too.
    EXPECT_EQ(outline->RebuildCount(), 4);
}

TEST_F(RenderTest, PostProcessingSwapsItsLookAndParticlesPlayWhileShown) {
    host::Object* root = Read(R"({"objects": [
      {"name": "Eye", "components": [
         {"type": "PostProcessing", "fields": {"profile": "Default"}},
         {"type": "ParticleSystem"}]}
    ]})");
    ASSERT_NE(root, nullptr);
    auto* post = root->GetComponent<host::PostProcessing>();
    ASSERT_NE(post, nullptr);
    // The scene gives just the name "Default", which the fixture's findAsset turns into this
    // asset.
    EXPECT_EQ(post->profile.Get(), defaultLook.get());
    post->SetProfile(host::PostProcessProfileRef("Scope", scopeLook));
    EXPECT_EQ(post->profile.Get(), scopeLook.get());
    post->SetEnabled(false);
    EXPECT_FALSE(post->IsActiveAndEnabled());

    auto* particles = root->GetComponent<host::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The scene sets no fields and nothing starts the system, so it plays simply because its
    // object is active.
    EXPECT_TRUE(particles->IsPlaying());
    root->SetActive(false);
    EXPECT_FALSE(particles->IsPlaying());
}

}  // namespace
