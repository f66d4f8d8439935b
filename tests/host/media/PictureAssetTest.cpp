// Pictures named by scenes: package and bundle picture files as sprite and texture assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/assets/Assets.h"
#include "host/assets/BundleFile.h"
#include "host/assets/BundleRequest.h"
#include "host/media/PictureAsset.h"
#include "host/scene/SceneReader.h"
#include "host/scene/TreePrinter.h"
#include "host/ui/Picture.h"
#include "host/ui/RawPicture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/PackageBundles.h"
#include "tests/support/TestPictures.h"

namespace {

using Lines = std::vector<std::string>;

// Gives each test a package with a good sprite, a good texture and a sprite file that is no
// picture. The two good files differ in size, 4 x 2 and 16 x 8, so a width tells which one a
// widget shows.
class PictureAssetTest : public testsupport::HostTest {
protected:
    PictureAssetTest() {
        std::filesystem::create_directories(packageDir / "assets" / "Sprite");
        std::filesystem::create_directories(packageDir / "assets" / "Texture");
        WritePackageFile("assets/Sprite/Star.png", testsupport::PngFile(4, 2));
        WritePackageFile("assets/Texture/Sky.png", testsupport::PngFile(16, 8));
        WritePackageFile("assets/Sprite/Broken.png", "not a picture");
    }

    // Reads scene text into the active scene and returns its roots in order. The scope decides
    // where the asset names in the text are looked up: in the package, or in a bundle.
    std::vector<host::Object*> Read(const std::string& text, const host::AssetScope& scope) {
        std::vector<host::Object*> roots;
        std::string error;
        EXPECT_TRUE(host::SceneReader::ReadScene(text, host->ActiveScene(), scope, "ui.json", roots, error))
            << error;
        return roots;
    }

    std::shared_ptr<host::Bundle> LoadBundle(const std::string& name) {
        auto request = host::BundleRequest::Load(testsupport::BundleAddress(name));
        // The load moves on as the host steps. Ten frames at most are given to it, so a request
        // that never finishes cannot hang the test; callers check the bundle they get back.
        for (int i = 0; i < 10 && !request->IsDone(); ++i) host->Step(1.0f / 60);
        EXPECT_FALSE(request->Failed()) << request->Error();
        return request->GetBundle();
    }
};

// Shows both ways to name an asset, as plain text and as an object with an "asset" key. The
// fixture's package has no Badge, so the same scene serves for a missing name and, read from a
// bundle, for one that the bundle supplies.
const char* PICTURES = R"({"objects": [
  {"name": "Icon", "components": [{"type": "Picture", "fields": {"sprite": "Star", "preserveAspect": true}}]},
  {"name": "Badge", "components": [{"type": "Picture", "fields": {"sprite": {"asset": "Badge"}}}]},
  {"name": "Sky", "components": [{"type": "RawPicture", "fields": {"texture": {"asset": "Sky"}}}]}]})";

TEST_F(PictureAssetTest, APackagePictureNamedInASceneShowsInItsWidget) {
    auto roots = Read(PICTURES, host::Assets::PackageScope());
    ASSERT_EQ(roots.size(), 3u);
    host::Sprite* star = roots[0]->GetComponent<host::Picture>()->ShownSprite();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name, "Star");
    EXPECT_EQ(star->texture->Width(), 4);
    EXPECT_EQ(star->texture->Height(), 2);
    // The sprite covers its whole texture, 4 x 2 from the origin.
    EXPECT_EQ(star->rect, (host::Rect{0, 0, 4, 2}));
    host::Texture* sky = roots[2]->GetComponent<host::RawPicture>()->ShownTexture();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->Width(), 16);
    // A name with no picture leaves the widget empty, said once.
    EXPECT_EQ(roots[1]->GetComponent<host::Picture>()->ShownSprite(), nullptr);
    // Compared after ShownSprite was called on the empty widget, so asking for a missing sprite
    // adds no second warning.
    EXPECT_EQ(log->Lines(), (Lines{"warning: ui.json: \"Badge\" Picture: no Sprite \"Badge\""}));

    EXPECT_EQ(host::TreePrinter::Print(*roots[0]),
              "- Icon\n  [Picture] color=rgba(1, 1, 1, 1) hitTest=true sprite=Sprite \"Star\" "
              "preserveAspect=true\n");

    // Read once: a second scene shows the same sprite.
    auto again = Read(PICTURES, host::Assets::PackageScope());
    EXPECT_EQ(again[0]->GetComponent<host::Picture>()->ShownSprite(), star);

    log->Clear();
    Read(R"({"objects": [{"name": "Bad", "components": [{"type": "Picture", "fields": {"sprite": "Broken"}}]},
                         {"name": "Odd", "components": [{"type": "Picture", "fields": {"sprite": 3}}]}]})",
         host::Assets::PackageScope());
    // Broken gives two warnings, one for the file that cannot be read and one for the field left
    // without a sprite. The number 3 is no name at all, so just the field is reported.
    EXPECT_EQ(log->Lines(), (Lines{"warning: Asset Sprite/Broken of the package cannot be read",
                                   "warning: ui.json: \"Bad\" Picture: no Sprite \"Broken\"",
                                   "warning: ui.json: \"Odd\" Picture: field \"sprite\" cannot take 3"}));
}

TEST_F(PictureAssetTest, BundlePicturesComeFromTheBundleThenThePackageAndGoWithIt) {
    auto source = std::filesystem::current_path() / "src" / "icons";
    std::filesystem::create_directories(source / "scenes");
    std::filesystem::create_directories(source / "assets" / "Sprite");
    // The bundle has the same scene and its own Badge, but no Star or Sky, so those two must come
    // from the package.
    host::WriteFileAtomically(source / "scenes" / "Panel.json", PICTURES);
    host::WriteFileAtomically(source / "assets" / "Sprite" / "Badge.png", testsupport::PngFile(8, 8));
    std::string error;
    auto bytes = host::BundleFile::BuildFromSource(source, error);
    ASSERT_TRUE(bytes) << error;
    // The built bundle has to be in the package's Android folder before LoadBundle asks for it by
    // name.
    host::WriteFileAtomically(packageDir / "Android" / "icons", *bytes);

    auto bundle = LoadBundle("icons");
    ASSERT_TRUE(bundle);
    // Only assets are listed; the scene text in the same bundle is not.
    EXPECT_EQ(bundle->GetAllAssetNames(), (Lines{"Badge"}));
    auto roots = Read(*bundle->SceneText("scenes/Panel.json"), bundle->Scope());
    ASSERT_EQ(roots.size(), 3u);
    auto* star = roots[0]->GetComponent<host::Picture>();
    auto* badge = roots[1]->GetComponent<host::Picture>();
    ASSERT_NE(badge->ShownSprite(), nullptr);
    EXPECT_EQ(badge->ShownSprite()->texture->Width(), 8);
    // Loading by name gives the very sprite the widget shows, not a second copy.
    EXPECT_EQ(bundle->LoadAsset<host::PictureAsset>("Badge")->GetSprite(), badge->ShownSprite());
    EXPECT_NE(star->ShownSprite(), nullptr) << "the package's own";
    EXPECT_TRUE(log->Lines().empty()) << log->Lines()[0];

    // Takes the bundle's pictures with it. The widgets belong to the scene and live on: Badge
    // turns empty, while Star keeps the sprite it has from the package.
    bundle->Unload(true);
    EXPECT_EQ(badge->ShownSprite(), nullptr);
    EXPECT_NE(star->ShownSprite(), nullptr);

    // A picture file that does not decode fails the build, not the load.
    host::WriteFileAtomically(source / "assets" / "Sprite" / "Torn.png", "\x89PNG\r\n\x1a\n");
    EXPECT_FALSE(host::BundleFile::BuildFromSource(source, error));
    EXPECT_NE(error.find("Torn.png is not a picture"), std::string::npos) << error;
}

TEST_F(PictureAssetTest, UnloadingOrDroppingAPictureAssetFreesItsSpriteAndTexture) {
    // Pictures may already be alive when the test starts, so later checks compare with these
    // counts and not with zero.
    const size_t textures = host::Texture::LiveCount(), sprites = host::Sprite::LiveCount();
    {
        auto asset = host::PictureAsset::Make("Sprite", "Dot", testsupport::PngFile(1, 1));
        ASSERT_TRUE(asset);
        // Unlike a raw pointer, a Ref turns false once its target is gone, so it can still be
        // tested after Unload.
        host::Ref<host::Sprite> sprite = asset->GetSprite();
        EXPECT_EQ(host::Sprite::LiveCount(), sprites + 1);
        asset->Unload();
        EXPECT_FALSE(sprite);
        EXPECT_EQ(host::Texture::LiveCount(), textures);

        auto texture = host::PictureAsset::Make("Texture", "Plain", testsupport::PngFile(1, 1));
        ASSERT_TRUE(texture);
        // An asset made as a Texture has no sprite, and what it holds is the texture itself.
        EXPECT_EQ(texture->GetSprite(), nullptr);
        EXPECT_EQ(texture->Held(), texture->GetTexture());
        std::string error;
        EXPECT_FALSE(host::PictureAsset::Make("Sprite", "Junk", "junk", &error));
        EXPECT_FALSE(error.empty());
    }
    // Plain was never unloaded, so its texture must have gone when the block ended and the last
    // pointer to the asset was dropped. Equal counts also show that the refused Junk left nothing
    // behind.
    EXPECT_EQ(host::Texture::LiveCount(), textures);
    EXPECT_EQ(host::Sprite::LiveCount(), sprites);
}

}  // namespace
