// Content behaviours as scenes carry them: localised texts heard through the event hub, picture
// downloaders set up by scene data and run by name, and a picked picture handed to its operation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/EventManager.h"
#include "content/GetImage.h"
#include "content/LocalizationText.h"
#include "content/LocalizeItem.h"
#include "content/LocalizedItem.h"
#include "content/UISpriteDownload.h"
#include "host/assets/Assets.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/Instantiate.h"
#include "host/scene/SceneReader.h"
#include "tests/support/HostFixture.h"
#include "tests/support/TestPictures.h"

namespace {

using Lines = std::vector<std::string>;

// A form that takes a picked picture, as the account panels do.
class PictureForm : public host::Behaviour {
public:
    std::vector<std::string> received;
    void ReceiveImage(const std::string& dataUrl) { received.push_back(dataUrl); }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("ReceiveImage", &PictureForm::ReceiveImage));
    }
};
HOST_COMPONENT(PictureForm);

const char* const TABLE = R"(<?xml version="1.0" encoding="utf-8"?>
<Texts>
  <Keys>
    <TextKey name="@A"><en>Alpha</en><de>Anfang</de></TextKey>
    <TextKey name="@B"><en>Beta</en><de>Bahn</de></TextKey>
  </Keys>
</Texts>
)";

class SceneBehavioursTest : public testsupport::HostTest {
protected:
    SceneBehavioursTest() {
        LocalizationText::ResetClassState();
        EventManager::ResetClassState();
        UISpriteDownload::ResetClassState();
        WritePackageFile("LocalizationText.xml", TABLE);
        std::filesystem::create_directories(packageDir / "assets" / "Sprite");
        WritePackageFile("assets/Sprite/NoPicture.png", testsupport::PngFile(6, 6));
    }
    ~SceneBehavioursTest() override {
        LocalizationText::ResetClassState();
        EventManager::ResetClassState();
    }

    std::vector<host::Object*> Read(const std::string& text) {
        std::vector<host::Object*> roots;
        std::string error;
        EXPECT_TRUE(host::SceneReader::ReadScene(text, host->ActiveScene(), host::Assets::PackageScope(),
                                                 "scene.json", roots, error))
            << error;
        EXPECT_TRUE(log->Lines().empty()) << log->Lines()[0];
        return roots;
    }
    static const std::string& TextOf(host::Object* o) { return o->GetComponent<host::TextWidget>()->text; }
};

// The hub comes first, so the label finds it as it comes to life.
const char* const LOCALISED = R"({"objects": [
  {"name": "Hub", "components": [{"type": "EventManager"}]},
  {"name": "Label", "components": [{"type": "TextWidget", "fields": {"text": "as set"}},
     {"type": "LocalizedItem", "fields": {"localizationContent": "@A @B", "uppercase": true}}]},
  {"name": "Title", "components": [{"type": "TextWidget", "fields": {"text": "@A"}}, {"type": "LocalizeItem"}]}]})";

TEST_F(SceneBehavioursTest, TheLocalizeEventGoesThroughTheHubToTheLocalisedTexts) {
    auto roots = Read(LOCALISED);
    auto* hub = roots[0]->GetComponent<EventManager>();
    host::Object* label = roots[1];
    host::Object* title = roots[2];
    EXPECT_EQ(TextOf(label), "ALPHABETA");
    auto localize = [&] { return hub->eventDictionary->at("Localize").ListenerCount(); };
    ASSERT_TRUE(hub->eventDictionary);
    EXPECT_EQ(localize(), 1u);

    host::Object* copy = host::Instantiate(*label);
    EXPECT_EQ(localize(), 2u);
    StepFrames(2);  // started before the first frame, localised a frame later
    EXPECT_EQ(TextOf(title), "Alpha");

    LocalizationText::SetLanguage("de");
    EXPECT_EQ(TextOf(label), "ANFANGBAHN");
    EXPECT_EQ(TextOf(copy), "ANFANGBAHN");
    EXPECT_EQ(TextOf(title), "Alpha") << "localised once";

    // Raised at the hub itself, after a change that raised nothing.
    LocalizationText::Language("en");
    EXPECT_EQ(TextOf(label), "ANFANGBAHN");
    EventManager::TriggerEvent(LocalizationText::LOCALIZE_EVENT);
    EXPECT_EQ(TextOf(label), "ALPHABETA");
    EXPECT_EQ(TextOf(copy), "ALPHABETA");

    // A destroyed text leaves the hub; the rest still hear.
    host::Destroy(copy);
    host->Step(1.0f / 60);
    EXPECT_EQ(localize(), 1u);
    LocalizationText::SetLanguage("de");
    EXPECT_EQ(TextOf(label), "ANFANGBAHN");

    // LocalizeText runs by name and looks the shown text up as a key.
    EXPECT_EQ(host::SendMessage(*title, "LocalizeText"), 1);
    host->Step(1.0f / 60);
    EXPECT_EQ(TextOf(title), "Alpha[de] No Text defined");

    // Without the hub the event has nowhere to go, and says so.
    host::Destroy(roots[0]);
    host->Step(1.0f / 60);
    EXPECT_TRUE(log->Lines().empty());
    LocalizationText::SetLanguage("en");
    EXPECT_EQ(log->Lines(), (Lines{"error: " + std::string(EventManager::NO_HUB_MESSAGE)}));
    EXPECT_EQ(TextOf(label), "ANFANGBAHN");
}

const char* const ROW = R"({"objects": [
  {"name": "Row", "components": [
     {"type": "Picture", "id": "thumb", "fields": {"color": "#00000000"}},
     {"type": "UISpriteDownload", "fields": {"image": {"ref": "thumb"}, "failureSprite": "NoPicture",
        "downloadProgressPanel": {"ref": "progress"}, "downloadProgressText": {"ref": "progressText"},
        "removeOnDisable": true}}],
   "children": [{"name": "Progress", "id": "progress", "active": false,
                 "components": [{"type": "TextWidget", "id": "progressText"}]}]}]})";

TEST_F(SceneBehavioursTest, APictureDownloaderFromSceneDataRunsLoadSpriteByName) {
    host::Object* row = Read(ROW)[0];
    auto* downloader = row->GetComponent<UISpriteDownload>();
    auto* picture = row->GetComponent<host::Picture>();
    EXPECT_EQ(downloader->image.Get(), picture);
    EXPECT_TRUE(picture->preserveAspect) << "switched on when created";
    EXPECT_EQ(downloader->downloadProgressPanel.Get(), row->FindChild("Progress"));
    EXPECT_EQ(downloader->downloadProgressText.Get(),
              row->FindChild("Progress")->GetComponent<host::TextWidget>());
    EXPECT_TRUE(downloader->removeOnDisable);
    ASSERT_TRUE(downloader->failureSprite);
    EXPECT_EQ(downloader->failureSprite->name, "NoPicture");

    host::Object* copy = host::Instantiate(*row);
    auto* copied = copy->GetComponent<UISpriteDownload>();
    EXPECT_EQ(copied->image.Get(), copy->GetComponent<host::Picture>());
    EXPECT_EQ(copied->downloadProgressPanel.Get(), copy->FindChild("Progress"));
    EXPECT_EQ(copied->failureSprite.Get(), downloader->failureSprite.Get());

    // An address that names no PNG or JPEG file shows the scene's failure picture, opaque.
    EXPECT_EQ(host::SendMessage(*row, "LoadSprite", std::string("https://example.org/flag.gif")), 1);
    EXPECT_EQ(picture->ShownSprite(), downloader->failureSprite.Get());
    EXPECT_EQ(picture->color, host::Color::White());
    EXPECT_EQ(downloader->currentSprite, "https://example.org/flag.gif");
    EXPECT_EQ(copy->GetComponent<host::Picture>()->ShownSprite(), nullptr);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(SceneBehavioursTest, APickedPictureReachesTheOperationOfThatName) {
    host::Object* form = host->CreateObject("RegisterPanel");
    auto* receiver = form->AddComponent<PictureForm>();
    GetImage::testPicturePath = std::filesystem::current_path() / "picked.jpg";
    GetImage::GetImageFromUserAsync(form, "ReceiveImage");
    EXPECT_EQ(receiver->received, (Lines{"data:image/jpeg;base64,"})) << "no file: no bytes";
}

}  // namespace
