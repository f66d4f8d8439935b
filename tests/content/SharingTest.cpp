// Share links handed to the share-sheet stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/LocalizationText.h"
#include "host/platform/Preferences.h"
#include "host/platform/ShareSheet.h"
#include "tests/content/AccountFixture.h"

namespace accounts {
namespace {

class SharingTest : public AccountTest {
protected:
    SharingTest() {
        host::ShareSheet::Reset();
        LocalizationText::ResetClassState();
        host::Preferences::SetString("LANGUAGE", "de");
    }
    ~SharingTest() override {
        host::ShareSheet::Reset();
        LocalizationText::ResetClassState();
    }

    static std::shared_ptr<DBBaseItem> Item(int id, ItemType kind) {
        auto item = std::make_shared<DBBaseItem>();
        item->id = id;
        item->itemTypeId = kind;
        return item;
    }

    std::string LastShared() const {
        const auto& requests = host::ShareSheet::Requests();
        return requests.empty() ? std::string("(nothing shared)") : requests.back().text;
    }
};

TEST_F(SharingTest, LinkPerKind) {
    const std::string base = api.BaseUrl() + "de";
    const std::vector<std::pair<std::shared_ptr<DBBaseItem>, std::string>> items = {
        {Item(12, ItemType::Exhibit), base + "/library-catalog/artifacts/12"},
        {Item(7, ItemType::Video), base + "/library-catalog/media/7"},
        {Item(8, ItemType::Image), base + "/library-catalog/media/8"},
        {Item(9, ItemType::Album), base + "/library-catalog/media/9"},
        {Item(30, ItemType::Book), base + "/library-catalog/30"},
        {Item(31, ItemType::Article), base + "/library-catalog/31"},
        {Item(32, ItemType::Profile), base + "/library-catalog/32"},
        {Item(33, ItemType::Audio), base + "/library-catalog/33"},
        {Item(34, ItemType::File), base + "/library-catalog/34"},
        {Item(35, ItemType::None), base + "/library-catalog/35"},
        // Kinds are compared whole: a combination of bits is no picture.
        {Item(36, static_cast<ItemType>(3)), base + "/library-catalog/36"},
    };
    for (const auto& [item, link] : items) {
        controller->ShareItem(item);
        EXPECT_EQ(LastShared(), link);
    }

    controller->ShareTour(std::make_shared<DBTour>());
    EXPECT_EQ(LastShared(), base);
    controller->ShateQuiz();
    EXPECT_EQ(LastShared(), base);
    controller->ShateItemSearch();
    EXPECT_EQ(LastShared(), base);
    controller->ShareMinigame();
    EXPECT_EQ(LastShared(), base);
    controller->ShareLink("as it stands");
    EXPECT_EQ(LastShared(), "as it stands");

    for (const auto& request : host::ShareSheet::Requests()) {
        EXPECT_EQ(request.action, host::ShareSheet::ACTION_SEND);
        EXPECT_EQ(request.type, "text/plain");
        EXPECT_EQ(request.subject, "Morvane");
        EXPECT_EQ(request.chooserTitle, "Share with");
    }
    EXPECT_EQ(host::ShareSheet::Requests().size(), items.size() + 5);
    // Signed out: nothing was saved.
    EXPECT_EQ(api.RequestCount(), 0u);
}

TEST_F(SharingTest, NoCatalogueEntryIsSkippedWithAWarning) {
    controller->ShareItem(nullptr);
    EXPECT_TRUE(host::ShareSheet::Requests().empty());
    EXPECT_EQ(log->Lines(), std::vector<std::string>{"warning: ShareItem: no catalogue entry to share"});
}

TEST_F(SharingTest, AShareLinkLeavesTheUserInformationOfTheServerAddressOut) {
    Constants::ConfigureAppUrl("https://ann:s3cret@museum.example/");
    controller->ShareItem(Item(12, ItemType::Exhibit));
    EXPECT_EQ(LastShared(), "https://museum.example/de/library-catalog/artifacts/12");
    controller->ShareMinigame();
    EXPECT_EQ(LastShared(), "https://museum.example/de");
}

}  // namespace
}  // namespace accounts
