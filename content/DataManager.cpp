/*
 * Chooses a web or file loader at start-up, runs the full load behind the loading panel, then
 * answers lookups from lists taken once from that loader and passes other operations on to it.
 * OnCreated claims the static instance, and only that store goes on to run StartupTask, which
 * creates the loader. The copies and loadFinished are static, so they are shared by the whole
 * class. Lookups belong after loadFinished: the first one that finds a loader fixes the lists for
 * good.
 */
#include "content/DataManager.h"

#include <exception>
#include <string>

#include "content/Constants.h"
#include "content/FileDataLoader.h"
#include "content/WebDataLoader.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/formats/Json.h"
#include "host/net/HttpClient.h"
#include "host/scene/ComponentRegistry.h"

namespace {

// Scaled frame time the start-up probe waits for the API before the offline catalogue is used.
constexpr float PROBE_TIMEOUT = 5.0f;

// A null list gives an empty result. With -1 the list is copied as it stands, null records
// included; with a hall number the null records are dropped. The records themselves are shared
// with the store, not cloned.
template <class T>
List<T> InHall(const SharedList<T>& list, int sceneId) {
    if (!list) return {};
    if (sceneId == -1) return *list;
    List<T> result;
    for (const auto& record : *list)
        if (record && static_cast<int>(record->sceneId) == sceneId) result.push_back(record);
    return result;
}

// A success status alone is not enough: the body must parse as JSON and have an object at its
// root, so an HTML page or a bare JSON array is refused.
bool ReadsAsCatalogue(const host::HttpRequest& probe) {
    if (probe.Status() != WebHelper::SUCCESS_CODE) return false;
    auto document = host::json::Document::Parse(probe.Text());
    return document && document->Root().Is(host::json::Value::Type::Object);
}

}  // namespace

void DataManager::OnCreated() {
    // Copied once, so a base URL configured after this point does not reach this store. The base
    // ends with "/", which is why "api/" is added without one in front.
    apiUrl = Constants::APP_URL() + "api/";
    // The store that came first stays; a later one removes its own object and leaves the instance
    // alone.
    if (instance && instance.Get() != this) {
        host::Destroy(&GetObject());
        return;
    }
    instance = this;
}

void DataManager::OnBeforeFirstFrame() {
    // Keeps a duplicate from loading the catalogue a second time.
    if (instance.Get() != this) return;
    StartTask("StartupTask", StartupTask());
}

host::Task DataManager::StartupTask() {
    if (loadingPanel) loadingPanel->SetActive(true);
    if (loadingSlider) loadingSlider->SetValue(0);

    // A fixed data source decides this at once, without a probe; only Auto goes on to ask the
    // server.
    bool useWeb = dataSource == DataSource::WebDataLoader;
    if (dataSource == DataSource::Auto) {
        // The server counts as reachable only when the probe reads as the catalogue answer: a
        // captive portal or a proxy answers too, with a redirect or a page of its own.
        auto probe = host::HttpRequest::Create(host::HttpMethod::Get, apiUrl + "elements");
        probe->Send();
        float timer = 0;
        // The limit is tested before the frame is added: with frames of 0.5 and no answer, the
        // eleventh pass still starts at 5.0, and the loop ends at 5.5.
        while (!probe->IsDone() && timer <= PROBE_TIMEOUT) {
            timer += host::Host::Current().DeltaTime();
            co_await host::NextFrame();
        }
        // The loop also ends on the timeout, so IsDone is asked first and the answer is read only
        // when there is one.
        useWeb = probe->IsDone() && ReadsAsCatalogue(*probe);
        probe.reset();  // aborts a probe that is still waiting
        if (!useWeb) host::log::Warning("Can't reach api server. Loading offline data..");
    }
    // Once the loader is set, lookups and forwarded operations stop treating the store as empty,
    // although its data has yet to be read.
    if (useWeb) {
        dataLoader = std::make_unique<WebDataLoader>();
    } else {
        dataLoader = std::make_unique<FileDataLoader>();
    }

    host::log::Info("Data loading started..");
    // A load that ends by an exception (out of memory while reading) still ends the start-up with
    // what was read, so the visitor is never left at the loading panel.
    try {
        // Made before it is awaited: g++ 12 mishandles temporaries inside a co_await expression.
        host::Task load =
            dataLoader->LoadAllData(MakeLoadOptions(), [this](float progress) { LoadProgress(progress); });
        co_await load;
    } catch (const std::exception& e) {
        host::log::Error(std::string("Data loading ended by an exception: ") + e.what());
    } catch (...) {
        host::log::Error("Data loading ended by an exception");
    }

    // Set after a failed load too: it tells that loading has ended, not that the lists hold
    // anything.
    loadFinished = true;
    host::log::Info("Data loading finished");
    if (loadingPanel) loadingPanel->SetActive(false);
}

// Turns percent into a fraction: 25 sets the slider to 0.25.
void DataManager::LoadProgress(float progress) {
    if (loadingSlider) loadingSlider->SetValue(progress / 100);
}

// ---- Copies and lookups ----

bool DataManager::EnsureCopies() {
    if (copies) return true;
    // Being static, this reaches the loader through the registered instance, so a call on another
    // DataManager object gets the same lists.
    DataManager* store = instance.Get();
    if (!store || !store->dataLoader) return false;
    IDataLoader& l = *store->dataLoader;
    // Filled aside and published as the last step: if a getter throws, copies stays null and the
    // next lookup starts over instead of finding half the lists.
    auto c = std::make_unique<Copies>();
    c->baseElements.list = l.GetElementsData();
    c->exhibits.list = l.GetExhibitData();
    c->tours = l.GetTourData();
    c->tags = l.GetTags();
    c->themes = l.GetThemes();
    c->albums.list = l.GetAlbums();
    c->images.list = l.GetImages();
    c->videos.list = l.GetVideos();
    c->books.list = l.GetBooks();
    c->profiles.list = l.GetProfiles();
    c->quiz = l.GetQuizes();
    c->itemSearch = l.GetItemSearches();
    copies = std::move(c);
    return true;
}

// Before anything is loaded there is nothing to copy: hand out an empty list and copy later.
template <class T>
SharedList<T> DataManager::StoreList(SharedList<T> Copies::*member) {
    // The empty list is not kept, so a caller that got one must ask again after loading. The raw
    // pointer is taken because unique_ptr has no ->* operator.
    return EnsureCopies() ? copies.get()->*member : NewList<T>();
}

// Chosen by the member's type for lists that also have an id index. It hands out the very list
// that the index points into, so a caller's reordering would make Find rebuild.
template <class T>
SharedList<T> DataManager::StoreList(Indexed<T> Copies::*member) {
    return EnsureCopies() ? (copies.get()->*member).list : NewList<T>();
}

// The index is built by the first Find on that list, and later ids cost one hash lookup. Ids 7, 3,
// 7 give 7 at position 0 and 3 at position 1, as emplace ignores the second 7. Null comes back
// before loading and for an unknown id alike.
template <class T>
std::shared_ptr<T> DataManager::FirstWithId(Indexed<T> Copies::*member, int id) {
    if (!EnsureCopies()) return nullptr;
    return (copies.get()->*member).Find(id);
}

std::shared_ptr<DBBaseItem> DataManager::GetBaseItemById(int id) {
    return FirstWithId(&Copies::baseElements, id);
}
std::shared_ptr<DBExhibit> DataManager::GetExhibitById(int id) {
    return FirstWithId(&Copies::exhibits, id);
}
std::shared_ptr<DBAlbum> DataManager::GetAlbumById(int id) {
    return FirstWithId(&Copies::albums, id);
}
std::shared_ptr<DBImage> DataManager::GetImageById(int id) {
    return FirstWithId(&Copies::images, id);
}
std::shared_ptr<DBVideo> DataManager::GetVideoById(int id) {
    return FirstWithId(&Copies::videos, id);
}
std::shared_ptr<DBBook> DataManager::GetBookById(int id) {
    return FirstWithId(&Copies::books, id);
}
std::shared_ptr<DBProfile> DataManager::GetProfileById(int id) {
    return FirstWithId(&Copies::profiles, id);
}

List<DBExhibit> DataManager::GetExhibits(int sceneId) {
    // InHall turns the null into an empty list. The caller owns the returned list and may sort or
    // trim it without touching the store's.
    return InHall(EnsureCopies() ? copies->exhibits.list : nullptr, sceneId);
}
List<DBTour> DataManager::GetTours(int sceneId) {
    return InHall(StoreList(&Copies::tours), sceneId);
}

SharedList<DBBaseItem> DataManager::GetBaseItems() {
    return StoreList(&Copies::baseElements);
}
SharedList<DBQuiz> DataManager::GetQuiz() {
    return StoreList(&Copies::quiz);
}
SharedList<DBItemSearch> DataManager::GetItemSearches() {
    return StoreList(&Copies::itemSearch);
}
SharedList<DBTag> DataManager::GetTags() {
    return StoreList(&Copies::tags);
}
SharedList<DBTheme> DataManager::GetThemes() {
    return StoreList(&Copies::themes);
}
SharedList<DBBook> DataManager::GetBooks() {
    return StoreList(&Copies::books);
}
SharedList<DBProfile> DataManager::GetProfiles() {
    return StoreList(&Copies::profiles);
}
SharedList<DBAlbum> DataManager::GetAlbums() {
    return StoreList(&Copies::albums);
}
SharedList<DBImage> DataManager::GetImages() {
    return StoreList(&Copies::images);
}
SharedList<DBVideo> DataManager::GetVideos() {
    return StoreList(&Copies::videos);
}

// ---- Forwarded operations ----

IDataLoader* DataManager::LoaderFor(const char* operation) {
    // Looks at this object's own loader, not the instance's; it is null until StartupTask has made
    // its choice.
    if (!dataLoader) host::log::Warning(std::string("No content loader yet for ") + operation);
    return dataLoader.get();
}

// Without a loader the task ends with neither callback called, so a caller must not wait for one
// of them after the await.
host::Task DataManager::DownloadArticle(int articleId, ArticleCallback success, FailureCallback failure) {
    if (auto* l = LoaderFor("DownloadArticle")) {
        // A named local for the same reason as the load in StartupTask.
        host::Task forwarded =
            l->DownloadArticle(MakeLoadOptions(), articleId, std::move(success), std::move(failure));
        co_await forwarded;
    }
}

host::Task DataManager::DownloadComments(int exhibitId, CommentsCallback success, FailureCallback failure) {
    if (auto* l = LoaderFor("DownloadComments")) {
        host::Task forwarded =
            l->DownloadComments(MakeLoadOptions(), exhibitId, std::move(success), std::move(failure));
        co_await forwarded;
    }
}

// Awaited, unlike the posts below, so the caller knows when sending has ended; no result is handed
// back.
host::Task DataManager::AddComment(std::string token, std::string commentText, int exhibitId) {
    if (auto* l = LoaderFor("AddComment")) {
        host::Task forwarded =
            l->AddComment(MakeLoadOptions(), std::move(token), std::move(commentText), exhibitId);
        co_await forwarded;
    }
}

host::Task DataManager::DownloadCoordinates(PositionsCallback success, FailureCallback failure) {
    if (auto* l = LoaderFor("DownloadCoordinates")) {
        host::Task forwarded =
            l->DownloadCoordinates(MakeLoadOptions(), std::move(success), std::move(failure));
        co_await forwarded;
    }
}

// The task runs on the store, not on the caller's behaviour.
void DataManager::StartPost(host::Task task) {
    StartTask(std::move(task));
}

// With no loader the post is dropped, not queued, and the warning is its only trace. The same
// holds for the posts that follow.
void DataManager::CompleteAchievement(std::string token, Achievement completedAchievement) {
    if (auto* l = LoaderFor("CompleteAchievement"))
        StartPost(
            l->CompleteAchievement(MakeLoadOptions(), std::move(token), std::move(completedAchievement)));
}
void DataManager::CompleteQuiz(std::string token, int quizId, int correctAnswers) {
    if (auto* l = LoaderFor("CompleteQuiz"))
        StartPost(l->CompleteQuiz(MakeLoadOptions(), std::move(token), quizId, correctAnswers));
}
// Item searches are plain searches to the loader: this goes to CompleteSearch, and RateItemSearch
// goes to RateSearch.
void DataManager::CompleteItemSearch(std::string token, int searchId, int correctAnswers) {
    if (auto* l = LoaderFor("CompleteItemSearch"))
        StartPost(l->CompleteSearch(MakeLoadOptions(), std::move(token), searchId, correctAnswers));
}
void DataManager::RateTour(std::string token, int tourId, int score) {
    if (auto* l = LoaderFor("RateTour"))
        StartPost(l->RateTour(MakeLoadOptions(), std::move(token), tourId, score));
}
void DataManager::RateQuiz(std::string token, int quizId, int score) {
    if (auto* l = LoaderFor("RateQuiz"))
        StartPost(l->RateQuiz(MakeLoadOptions(), std::move(token), quizId, score));
}
void DataManager::RateItemSearch(std::string token, int searchId, int score) {
    if (auto* l = LoaderFor("RateItemSearch"))
        StartPost(l->RateSearch(MakeLoadOptions(), std::move(token), searchId, score));
}
void DataManager::SaveExhibit(std::string token, int exhibitId) {
    if (auto* l = LoaderFor("SaveExhibit"))
        StartPost(l->SaveExhibit(MakeLoadOptions(), std::move(token), exhibitId));
}
void DataManager::ShareMedia(std::string token, int mediaId) {
    if (auto* l = LoaderFor("ShareMedia"))
        StartPost(l->ShareMedia(MakeLoadOptions(), std::move(token), mediaId));
}
void DataManager::SendCoordinates(std::string token, DBUserPosition position) {
    if (auto* l = LoaderFor("SendCoordinates"))
        StartPost(l->SendCoordinates(MakeLoadOptions(), std::move(token), std::move(position)));
}
// The one post that takes no token, so the loader is not told whose visit it counts.
void DataManager::IncreaseHitCount(int elementId) {
    if (auto* l = LoaderFor("IncreaseHitCount")) StartPost(l->IncreaseHitCount(MakeLoadOptions(), elementId));
}

// The copies must go as well: EnsureCopies returns early while they exist, and a new store would
// keep serving the old lists. The API address and the loader belong to the object and are left
// alone.
void DataManager::ResetClassState() {
    instance.Reset();
    loadFinished = false;
    copies.reset();
}

HOST_COMPONENT(DataManager);
