// Picture widgets fed from a picture server on loopback: one download at a time in the whole
// app, the cache by full address, the failure picture, and pictures handed over as data URLs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "content/DownloadedSpriteCache.h"
#include "content/GetImage.h"
#include "content/UISpriteDownload.h"
#include "host/formats/Base64.h"
#include "host/net/HttpClient.h"
#include "tests/support/CorpusFiles.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackApi.h"
#include "tests/support/TestPictures.h"

namespace {

using namespace std::chrono_literals;
using Delivery = test::ScriptedAnswer::Delivery;

constexpr host::Color TRANSPARENT{1, 1, 1, 0};

class SpriteDownloadTest : public testsupport::HostTest {
protected:
    SpriteDownloadTest() {
        UISpriteDownload::ResetClassState();
        DownloadedSpriteCache::spriteCache.clear();
        host->CreateObject("SpriteCache")->AddComponent<DownloadedSpriteCache>();
        failure = host::Sprite::Create(host::Texture::Create(8, 8));
        api.Start();
    }
    ~SpriteDownloadTest() override {
        host::HttpClient::Shutdown();
        api.Stop();
    }

    // A picture widget as the rows have it: picture, downloader, progress panel with its text.
    UISpriteDownload* Widget(const std::string& name) {
        host::Object* object = host->CreateObject(name);
        auto* downloader = object->AddComponent<UISpriteDownload>();
        downloader->image = object->AddComponent<host::Picture>();
        downloader->failureSprite = failure;
        host::Object* panel = host->CreateObject(name + "Progress", object, false);
        downloader->downloadProgressPanel = panel;
        downloader->downloadProgressText = panel->AddComponent<host::TextWidget>();
        return downloader;
    }

    void ServePicture(const std::string& path, int width, int height, double delaySeconds = 0) {
        api.Answer("GET", path,
                   {.status = 200,
                    .body = testsupport::PngFile(width, height),
                    .contentType = "image/png",
                    .delaySeconds = delaySeconds});
    }

    std::string Url(const std::string& path) const { return api.BaseUrl() + path.substr(1); }

    // Steps frames, sleeping a little between them, until the condition holds; false after the cap.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds cap = 10s) {
        auto deadline = std::chrono::steady_clock::now() + cap;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host->Step(1.0f / 60);
            maxInFlight = std::max(maxInFlight, host::HttpClient::InFlightCount());
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    static bool Shows(UISpriteDownload* w) { return w->image->ShownSprite() != nullptr; }
    size_t RequestsFor(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : api.Requests()) n += r.path == path;
        return n;
    }

    test::LoopbackApi api;
    host::Sprite* failure = nullptr;
    size_t maxInFlight = 0;
};

TEST_F(SpriteDownloadTest, AddressesThatNameNoPngOrJpegFileShowTheFailurePictureWithoutARequest) {
    struct Case {
        std::string address;
        bool failurePicture;
    };
    const std::vector<Case> cases = {
        {"photo.jpeg", true}, {"photo.gif", true},  {"photo.png?size=2", true},
        {"photo", true},      {"photo.png.", true}, {"PNG", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        UISpriteDownload* widget = Widget("Row");
        widget->LoadSprite(Url("/pics/" + c.address));
        EXPECT_EQ(widget->image->ShownSprite(), failure);
        EXPECT_EQ(widget->image->color, host::Color::White());
        EXPECT_TRUE(widget->image->preserveAspect);
        EXPECT_FALSE(widget->downloadProgressPanel->ActiveSelf());
    }
    StepFrames(3);
    EXPECT_EQ(api.RequestCount(), 0u);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(SpriteDownloadTest, EmptyAddressClearsThePictureAndStartsNothing) {
    UISpriteDownload* widget = Widget("Row");
    widget->image->sprite = failure;
    widget->image->color = {0.5f, 0.5f, 0.5f, 1};
    widget->LoadSprite("");
    EXPECT_EQ(widget->image->ShownSprite(), nullptr);
    EXPECT_EQ(widget->image->color, (host::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(widget->currentSprite);
    EXPECT_EQ(widget->RunningTaskCount(), 0u);
}

TEST_F(SpriteDownloadTest, PictureIsDownloadedShownAndCachedUnderItsFullAddress) {
    ServePicture("/pics/Skier.PNG", 3, 2);
    UISpriteDownload* widget = Widget("Row");
    const std::string url = Url("/pics/Skier.PNG");
    widget->LoadSprite(url);
    EXPECT_EQ(widget->image->color, TRANSPARENT);
    EXPECT_TRUE(widget->downloadProgressPanel->ActiveSelf());
    EXPECT_EQ(widget->downloadProgressText->text, "0%");
    EXPECT_TRUE(UISpriteDownload::spriteDownloading);
    EXPECT_TRUE(widget->isDownloadActive);

    ASSERT_TRUE(StepUntil([&] { return Shows(widget); }));
    host::Sprite* shown = widget->image->ShownSprite();
    EXPECT_EQ(shown->texture->Width(), 3);
    EXPECT_EQ(shown->texture->Height(), 2);
    EXPECT_FALSE(shown->texture->IsReadable());
    EXPECT_EQ(shown->rect, (host::Rect{0, 0, 3, 2}));
    EXPECT_EQ(shown->pivot, (host::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(widget->image->color, host::Color::White());
    EXPECT_FALSE(widget->downloadProgressPanel->ActiveSelf());
    EXPECT_FALSE(UISpriteDownload::spriteDownloading);
    EXPECT_FALSE(widget->isDownloadActive);

    host::Sprite* cached = nullptr;
    ASSERT_TRUE(DownloadedSpriteCache::GetSprite(url, cached));
    EXPECT_EQ(cached, shown);
    EXPECT_FALSE(DownloadedSpriteCache::GetSprite(Url("/pics/skier.PNG"), cached)) << "case counts";

    // A cached address is shown at once, without the flag or a request.
    UISpriteDownload* other = Widget("OtherRow");
    UISpriteDownload::spriteDownloading = true;  // someone else is downloading
    other->LoadSprite(url);
    EXPECT_EQ(other->image->ShownSprite(), shown);
    EXPECT_FALSE(other->isDownloadActive);
    UISpriteDownload::spriteDownloading = false;
    EXPECT_EQ(RequestsFor("/pics/Skier.PNG"), 1u);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(SpriteDownloadTest, OnlyOneWidgetDownloadsAtATimeAndWaitersForTheSameAddressUseTheCache) {
    ServePicture("/pics/a.png", 2, 2, 0.05);
    api.Answer("GET", "/pics/b.jpg",
               {.status = 200,
                .body =
                    [] {
                        auto jpeg = testsupport::WriteJpeg(4, 4, 3, {10, 200, 10});
                        return std::string(jpeg.begin(), jpeg.end());
                    }(),
                .contentType = "image/jpeg",
                .delaySeconds = 0.05});
    ServePicture("/pics/c.png", 6, 6, 0.05);
    std::vector<UISpriteDownload*> widgets = {Widget("A1"), Widget("B"), Widget("A2"), Widget("C")};
    widgets[0]->LoadSprite(Url("/pics/a.png"));
    widgets[1]->LoadSprite(Url("/pics/b.jpg"));
    widgets[2]->LoadSprite(Url("/pics/a.png"));
    widgets[3]->LoadSprite(Url("/pics/c.png"));
    EXPECT_TRUE(widgets[0]->isDownloadActive);
    for (size_t i = 1; i < widgets.size(); ++i) {
        EXPECT_FALSE(widgets[i]->isDownloadActive);
        EXPECT_EQ(widgets[i]->downloadProgressText->text, "0%") << "waiting shows the panel too";
    }

    ASSERT_TRUE(StepUntil([&] { return std::all_of(widgets.begin(), widgets.end(), Shows); }));
    EXPECT_EQ(maxInFlight, 1u);
    EXPECT_EQ(RequestsFor("/pics/a.png"), 1u);
    EXPECT_EQ(RequestsFor("/pics/b.jpg"), 1u);
    EXPECT_EQ(RequestsFor("/pics/c.png"), 1u);
    EXPECT_EQ(widgets[0]->image->ShownSprite(), widgets[2]->image->ShownSprite());
    EXPECT_EQ(widgets[1]->image->ShownSprite()->texture->Width(), 4);
    EXPECT_EQ(DownloadedSpriteCache::spriteCache.size(), 3u);
    EXPECT_FALSE(UISpriteDownload::spriteDownloading);
}

TEST_F(SpriteDownloadTest, FailedDownloadLeavesTheWidgetTransparentAndIsTriedAgainNextTime) {
    UISpriteDownload* widget = Widget("Row");
    const std::string url = Url("/pics/missing.png");
    widget->LoadSprite(url);
    ASSERT_TRUE(StepUntil([&] { return !UISpriteDownload::spriteDownloading; }));
    EXPECT_EQ(log->Lines(),
              (std::vector<std::string>{"warning: Fail PreFetchImage: HTTP/1.1 404 Not Found " + url}));
    EXPECT_EQ(widget->image->ShownSprite(), nullptr);
    EXPECT_EQ(widget->image->color, TRANSPARENT);
    EXPECT_TRUE(widget->downloadProgressPanel->ActiveSelf()) << "the panel keeps its last text";
    EXPECT_EQ(widget->downloadProgressText->text, "0%");
    EXPECT_TRUE(DownloadedSpriteCache::spriteCache.empty());

    // Not a picture after all: no texture, same outcome.
    log->Clear();
    api.Answer("GET", "/pics/missing.png",
               {.status = 200, .body = "<html>oops</html>", .contentType = "text/html"});
    widget->LoadSprite(url);
    ASSERT_TRUE(StepUntil([&] { return !UISpriteDownload::spriteDownloading; }));
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{"warning: Fail PreFetchImage (no texture): " + url,
                                                      "warning: not a PNG or JPEG file"}));
    EXPECT_EQ(widget->image->ShownSprite(), nullptr);
    EXPECT_EQ(RequestsFor("/pics/missing.png"), 2u);
    EXPECT_EQ(host::Texture::LiveCount(), 1u) << "only the failure picture's texture is left";
}

// Pictures that would take seconds to decode, or a large allocation for pixels they do not
// hold, are refused with the decoder's reason; the turn passes on to the next picture.
TEST_F(SpriteDownloadTest, HostilePicturesAreRefusedWithTheirReasonAndTheNextOneStillArrives) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"repeated-scans.jpg", "warning: JPEG: more than 100 scans"},
        {"claims-8192-square.png",
         "warning: PNG: 8192 x 8192 pixels cannot come from the 28 bytes of data the file has"},
    };
    ServePicture("/pics/fine.png", 2, 2);
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        log->Clear();
        const auto bytes = corpus::ReadBytes(std::filesystem::path(MUSEUM_SOURCE_DIR) /
                                             "tests/fuzz/regressions/image" / name);
        api.Answer(
            "GET", "/pics/" + name,
            {.status = 200, .body = std::string(bytes.begin(), bytes.end()), .contentType = "image/jpeg"});
        UISpriteDownload* hostile = Widget("Hostile");
        UISpriteDownload* next = Widget("Next");
        hostile->LoadSprite(Url("/pics/" + name));
        next->LoadSprite(Url("/pics/fine.png"));
        ASSERT_TRUE(StepUntil([&] { return Shows(next); }));
        EXPECT_EQ(log->Lines(),
                  (std::vector<std::string>{
                      "warning: Fail PreFetchImage (no texture): " + Url("/pics/" + name), reason}));
        EXPECT_EQ(hostile->image->ShownSprite(), nullptr);
        EXPECT_EQ(hostile->image->color, TRANSPARENT);
        EXPECT_FALSE(UISpriteDownload::spriteDownloading);
        host::Sprite* cached = nullptr;
        EXPECT_FALSE(DownloadedSpriteCache::GetSprite(Url("/pics/" + name), cached));
        DownloadedSpriteCache::ClearCache();
    }
}

TEST_F(SpriteDownloadTest, ProgressTextShowsWholePercentsWhileTheAnswerArrives) {
    api.Answer("GET", "/pics/big.png",
               {.status = 200,
                .body = testsupport::PngFile(64, 64),
                .contentType = "image/png",
                .delivery = Delivery::PauseHalfway,
                .pauseSeconds = 0.3});
    UISpriteDownload* widget = Widget("Row");
    widget->LoadSprite(Url("/pics/big.png"));
    EXPECT_TRUE(StepUntil([&] { return widget->downloadProgressText->text == "50%"; }));
    EXPECT_TRUE(StepUntil([&] { return Shows(widget); }));
}

TEST_F(SpriteDownloadTest, HidingTheDownloadingWidgetHandsTheTurnToTheNextWaiter) {
    api.Answer("GET", "/pics/slow.png",
               {.status = 200, .body = {}, .contentType = "image/png", .hang = true});
    ServePicture("/pics/next.png", 2, 2);
    UISpriteDownload* slow = Widget("Slow");
    UISpriteDownload* next = Widget("Next");
    slow->LoadSprite(Url("/pics/slow.png"));
    next->LoadSprite(Url("/pics/next.png"));
    ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == 1; }));
    StepFrames(2);
    EXPECT_FALSE(next->isDownloadActive);

    slow->GetObject().SetActive(false);
    EXPECT_FALSE(UISpriteDownload::spriteDownloading) << "given back at once";
    EXPECT_FALSE(slow->isDownloadActive);
    EXPECT_EQ(host::HttpClient::InFlightCount(), 0u) << "the request was aborted";
    ASSERT_TRUE(StepUntil([&] { return Shows(next); }));

    // Destroyed while downloading: the flag comes back as well.
    api.Answer("GET", "/pics/slow2.png",
               {.status = 200, .body = {}, .contentType = "image/png", .hang = true});
    UISpriteDownload* doomed = Widget("Doomed");
    doomed->LoadSprite(Url("/pics/slow2.png"));
    ASSERT_TRUE(UISpriteDownload::spriteDownloading);
    host::Destroy(&doomed->GetObject());
    EXPECT_FALSE(UISpriteDownload::spriteDownloading);
}

// Does what it is told whenever its object is hidden.
class HandsOn : public host::Behaviour {
public:
    std::function<void()> onHidden;
    void OnDisabled() override {
        if (onHidden) onHidden();
    }
};

TEST_F(SpriteDownloadTest, AWidgetHiddenByItsOwnDownloadNeverGivesBackTheTurnTakenAfterIt) {
    ServePicture("/pics/done.png", 2, 2);
    api.Answer("GET", "/pics/next.png",
               {.status = 200, .body = {}, .contentType = "image/png", .hang = true});
    ServePicture("/pics/last.png", 2, 2);
    // The widget is its own progress panel: the end of its download hides it while the download's
    // code still runs, and what goes with it hands the turn on at once.
    UISpriteDownload* done = Widget("Done");
    done->downloadProgressPanel = &done->GetObject();
    UISpriteDownload* next = Widget("Next");
    UISpriteDownload* last = Widget("Last");
    done->GetObject().AddComponent<HandsOn>()->onHidden = [&] { next->LoadSprite(Url("/pics/next.png")); };

    done->LoadSprite(Url("/pics/done.png"));
    ASSERT_TRUE(StepUntil([&] { return !done->GetObject().ActiveSelf(); }));
    ASSERT_TRUE(next->isDownloadActive);
    EXPECT_TRUE(UISpriteDownload::spriteDownloading) << "the turn is the next widget's";

    last->LoadSprite(Url("/pics/last.png"));
    ASSERT_TRUE(StepUntil([&] { return RequestsFor("/pics/next.png") == 1; }));
    StepFrames(5);
    EXPECT_EQ(RequestsFor("/pics/last.png"), 0u) << "a second download while the next one runs";
    EXPECT_FALSE(last->isDownloadActive);
}

TEST_F(SpriteDownloadTest, RemoveOnDisableDestroysTheCachedPictureForEveryWidgetShowingIt) {
    ServePicture("/pics/album1.png", 2, 2);
    const std::string url = Url("/pics/album1.png");
    UISpriteDownload* viewer = Widget("Viewer");
    viewer->removeOnDisable = true;
    UISpriteDownload* thumbnail = Widget("Thumbnail");
    viewer->LoadSprite(url);
    ASSERT_TRUE(StepUntil([&] { return Shows(viewer); }));
    thumbnail->LoadSprite(url);
    ASSERT_TRUE(Shows(thumbnail));
    const size_t textures = host::Texture::LiveCount();

    viewer->GetObject().SetActive(false);
    EXPECT_FALSE(Shows(thumbnail));
    EXPECT_TRUE(DownloadedSpriteCache::spriteCache.empty());
    EXPECT_EQ(host::Texture::LiveCount(), textures - 1);

    thumbnail->LoadSprite(url);
    ASSERT_TRUE(StepUntil([&] { return Shows(thumbnail); }));
    EXPECT_EQ(RequestsFor("/pics/album1.png"), 2u);
}

TEST_F(SpriteDownloadTest, LastOfOverlappingCallsDecidesThePicture) {
    ServePicture("/pics/first.png", 2, 2, 0.2);
    ServePicture("/pics/second.png", 5, 5);
    UISpriteDownload* widget = Widget("Row");
    widget->LoadSprite(Url("/pics/first.png"));
    ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == 1; }));
    widget->LoadSprite(Url("/pics/second.png"));
    ASSERT_TRUE(StepUntil([&] { return Shows(widget); }));
    EXPECT_EQ(widget->image->ShownSprite()->texture->Width(), 5);
    std::this_thread::sleep_for(250ms);  // the first answer would have come by now
    StepFrames(5);
    EXPECT_EQ(widget->image->ShownSprite()->texture->Width(), 5);
    EXPECT_EQ(*widget->currentSprite, Url("/pics/second.png"));
    EXPECT_FALSE(UISpriteDownload::spriteDownloading);

    // Second call answered from the cache while the first still waits for its turn.
    ServePicture("/pics/third.png", 7, 7);
    UISpriteDownload::spriteDownloading = true;
    widget->LoadSprite(Url("/pics/third.png"));
    widget->LoadSprite(Url("/pics/second.png"));
    UISpriteDownload::spriteDownloading = false;
    StepFrames(5);
    EXPECT_EQ(widget->image->ShownSprite()->texture->Width(), 5);
    EXPECT_EQ(RequestsFor("/pics/third.png"), 0u);
}

TEST_F(SpriteDownloadTest, AnEmptyAddressEndsTheDownloadAnEarlierCallStarted) {
    ServePicture("/pics/first.png", 2, 2, 0.2);
    UISpriteDownload* widget = Widget("Row");
    widget->LoadSprite(Url("/pics/first.png"));
    ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == 1; }));
    widget->LoadSprite("");
    EXPECT_EQ(widget->RunningTaskCount(), 0u);
    EXPECT_FALSE(UISpriteDownload::spriteDownloading);
    EXPECT_FALSE(widget->downloadProgressPanel->ActiveSelf());
    std::this_thread::sleep_for(250ms);  // the first answer would have come by now
    StepFrames(5);
    EXPECT_EQ(widget->image->ShownSprite(), nullptr);
    EXPECT_TRUE(DownloadedSpriteCache::spriteCache.empty());
}

TEST_F(SpriteDownloadTest, ASilentPictureServerTimesOutAndHandsTheTurnOn) {
    // The download's request carries the time-out.
    api.Answer("GET", "/pics/silent.png", {.status = 200, .contentType = "image/png", .hang = true});
    UISpriteDownload* silent = Widget("Silent");
    silent->LoadSprite(Url("/pics/silent.png"));
    ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == 1; }));
    auto inFlight = host::HttpClient::InFlightRequests();
    ASSERT_EQ(inFlight.size(), 1u);
    EXPECT_EQ(inFlight[0]->Timeout(), 30);
    silent->GetObject().SetActive(false);
    silent->GetObject().SetActive(true);

    // Shortened here: a timed-out download is a failed one, and the next widget gets its turn.
    UISpriteDownload::downloadTimeout = 0.3;
    ServePicture("/pics/next.png", 2, 2);
    UISpriteDownload* next = Widget("Next");
    silent->LoadSprite(Url("/pics/silent.png"));
    next->LoadSprite(Url("/pics/next.png"));
    ASSERT_TRUE(StepUntil([&] { return Shows(next); }));
    EXPECT_EQ(silent->image->ShownSprite(), nullptr);
    EXPECT_EQ(silent->image->color, TRANSPARENT);
    EXPECT_FALSE(silent->isDownloadActive);
    EXPECT_EQ(silent->RunningTaskCount(), 0u);
    ASSERT_EQ(log->Lines().size(), 1u);
    const auto& warning = log->Lines()[0];
    EXPECT_TRUE(warning.starts_with("warning: Fail PreFetchImage: ")) << warning;
    EXPECT_TRUE(warning.ends_with(" " + Url("/pics/silent.png"))) << warning;
    EXPECT_NE(warning.find("imed out"), std::string::npos) << warning;
    EXPECT_FALSE(UISpriteDownload::spriteDownloading);
}

TEST_F(SpriteDownloadTest, ADeadCacheEntryDoesNotBlockANewPictureOfTheSameAddress) {
    const std::string url = Url("/pics/flag.png");
    ServePicture("/pics/flag.png", 3, 3, 0.1);
    // Destroyed behind the cache's back before the widget looks.
    host::Sprite* dead = host::Sprite::Create(host::Texture::Create(1, 1));
    ASSERT_TRUE(DownloadedSpriteCache::AddSprite(url, dead));
    host::Destroy(dead);
    UISpriteDownload* widget = Widget("Row");
    widget->LoadSprite(url);
    ASSERT_TRUE(StepUntil([&] { return Shows(widget); }));
    EXPECT_EQ(widget->image->ShownSprite()->texture->Width(), 3);

    // Destroyed while the widget downloads, after it looked.
    DownloadedSpriteCache::RemoveSprite(url);
    UISpriteDownload* other = Widget("Other");
    other->LoadSprite(url);
    ASSERT_TRUE(StepUntil([&] { return RequestsFor("/pics/flag.png") == 2; }));
    dead = host::Sprite::Create(host::Texture::Create(1, 1));
    ASSERT_TRUE(DownloadedSpriteCache::AddSprite(url, dead));
    host::Destroy(dead);
    ASSERT_TRUE(StepUntil([&] { return Shows(other); }));
    EXPECT_EQ(other->image->ShownSprite()->texture->Width(), 3);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(SpriteDownloadTest, FailureWarningsLeaveTheUserInformationOutOfTheAddress) {
    UISpriteDownload* widget = Widget("Row");
    widget->LoadSprite("http://ann:s3cret@127.0.0.1:" + std::to_string(api.Port()) + "/pics/missing.png");
    ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == 1 && !UISpriteDownload::spriteDownloading; }));
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{"warning: Fail PreFetchImage: HTTP/1.1 404 Not Found " +
                                                      Url("/pics/missing.png")}));
}

TEST_F(SpriteDownloadTest, ClearingTheCacheDestroysEveryPicture) {
    ServePicture("/pics/x.png", 2, 2);
    UISpriteDownload* widget = Widget("Row");
    widget->LoadSprite(Url("/pics/x.png"));
    ASSERT_TRUE(StepUntil([&] { return Shows(widget); }));
    ASSERT_EQ(host::Texture::LiveCount(), 2u);

    DownloadedSpriteCache::ClearCache();
    EXPECT_FALSE(Shows(widget));
    EXPECT_EQ(host::Texture::LiveCount(), 1u);
    EXPECT_EQ(host::Sprite::LiveCount(), 1u);

    // The cache's object going away clears it too.
    widget->LoadSprite(Url("/pics/x.png"));
    ASSERT_TRUE(StepUntil([&] { return Shows(widget); }));
    host->VisitObjects([](host::Object& o) {
        if (o.GetComponent<DownloadedSpriteCache>()) host::Destroy(&o);
    });
    StepFrames(1);
    EXPECT_FALSE(Shows(widget));
    EXPECT_TRUE(DownloadedSpriteCache::spriteCache.empty());
}

TEST_F(SpriteDownloadTest, InlinePictureDataNeverReachesTheLog) {
    const auto png = testsupport::WritePng(1, 1, {1, 2, 3, 4});
    const std::string url = "data:image/png;base64," + host::base64::Encode(png) + "#.png";
    UISpriteDownload* widget = Widget("Row");
    widget->LoadSprite(url);
    ASSERT_TRUE(StepUntil([&] { return !UISpriteDownload::spriteDownloading; }));
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_EQ(log->Lines()[0],
              "warning: Fail PreFetchImage: Refused address: only http and https are fetched "
              "(data URL of " +
                  std::to_string(url.size()) + " characters)");
}

TEST_F(SpriteDownloadTest, DataUrlsBecomePicturesOnlyForPngAndJpeg) {
    const auto png = testsupport::WritePng(3, 5, std::vector<uint8_t>(3 * 5 * 4, 255));
    const auto jpeg = testsupport::WriteJpeg(9, 4, 3, {1, 2, 3});
    const std::string gif = "R0lGODlhAQABAAAAACw=";
    struct Case {
        std::string dataUrl;
        int width;  // 0: nothing comes back
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"data:image/png;base64," + host::base64::Encode(png), 3, ""},
        {"data:image/jpeg;base64," + host::base64::Encode(jpeg), 9, ""},
        {"data:image/png;base64," + host::base64::Encode(jpeg), 9, ""},  // the bytes decide the format
        {"data:image/gif;base64," + gif, 0, "error: Error getting image:(a data URL of 42 characters)"},
        {"DATA:image/png;base64," + host::base64::Encode(png), 0,
         "error: Error getting image:(a data URL of "},
        {"data:image/png;base64,%%%", 0, "error: could not decode image"},
        {"data:image/png;base64," + host::base64::Encode(std::vector<uint8_t>{1, 2, 3}), 0,
         "error: could not decode image"},
        {"data:image/jpeg;base64,", 0, "error: could not decode image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataUrl.substr(0, 40));
        log->Clear();
        const size_t textures = host::Texture::LiveCount();
        host::Sprite* sprite = GetImage::ImageDataToSprite(c.dataUrl);
        if (c.width) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->texture->Width(), c.width);
            EXPECT_TRUE(sprite->texture->IsReadable());
            EXPECT_EQ(sprite->pixelsPerUnit, 100);
            EXPECT_TRUE(DownloadedSpriteCache::spriteCache.empty()) << "not cached";
            EXPECT_TRUE(log->Lines().empty());
        } else {
            EXPECT_EQ(sprite, nullptr);
            EXPECT_EQ(host::Texture::LiveCount(), textures) << "nothing left behind";
            ASSERT_EQ(log->Lines().size(), 1u);
            EXPECT_TRUE(log->Lines()[0].starts_with(c.logged)) << log->Lines()[0];
            EXPECT_EQ(log->Lines()[0].find("base64,"), std::string::npos);
        }
    }
}

TEST_F(SpriteDownloadTest, PickerStandInHandsTheFileOverAsAJpegDataUrl) {
    const auto jpeg = testsupport::WriteJpeg(2, 2, 3, {9, 9, 9});
    GetImage::testPicturePath = std::filesystem::current_path() / "picked.jpg";
    std::ofstream(GetImage::testPicturePath, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    std::vector<std::string> handed;
    GetImage::runOperation = [&](host::Object& target, const std::string& operation,
                                 const std::string& argument) {
        handed.push_back(target.name + "." + operation);
        handed.push_back(argument);
    };
    host::Object* panel = host->CreateObject("RegisterPanel");
    GetImage::GetImageFromUserAsync(panel, "ReceiveImage");
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0], "RegisterPanel.ReceiveImage");
    EXPECT_EQ(handed[1], "data:image/jpeg;base64," + host::base64::Encode(jpeg));
    EXPECT_NE(GetImage::ImageDataToSprite(handed[1]), nullptr);

    std::filesystem::remove(GetImage::testPicturePath);
    GetImage::GetImageFromUserAsync(panel, "ReceiveImage");
    EXPECT_EQ(handed.back(), "data:image/jpeg;base64,");
    GetImage::runOperation = nullptr;
}

}  // namespace
