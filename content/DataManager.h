#pragma once
// The content store: picks a loader at start-up, loads the whole catalogue with progress on the
// loading bar, then answers lookups and forwards downloads and per-user posts to its loader.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "content/IDataLoader.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/ui/Slider.h"

class DataManager : public host::Behaviour {
public:
    enum class DataSource : int32_t { FileDataLoader = 0, WebDataLoader = 1, Auto = 2 };

    static inline host::Ref<DataManager> instance;
    static inline bool loadFinished = false;

    // Scene-set fields.
    DataSource dataSource = DataSource::FileDataLoader;
    host::Ref<host::Object> loadingPanel;
    host::Ref<host::Slider> loadingSlider;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("dataSource", &DataManager::dataSource),
                               host::json::Field("loadingPanel", &DataManager::loadingPanel),
                               host::json::Field("loadingSlider", &DataManager::loadingSlider));
    }

    const std::string& ApiUrl() const { return apiUrl; }

    void OnCreated() override;
    void OnBeforeFirstFrame() override;

    // Lookups: first match in list order, or nothing.
    std::shared_ptr<DBBaseItem> GetBaseItemById(int id);
    std::shared_ptr<DBExhibit> GetExhibitById(int id);
    std::shared_ptr<DBAlbum> GetAlbumById(int id);
    std::shared_ptr<DBImage> GetImageById(int id);
    std::shared_ptr<DBVideo> GetVideoById(int id);
    std::shared_ptr<DBBook> GetBookById(int id);
    std::shared_ptr<DBProfile> GetProfileById(int id);
    // A new list; -1 means every hall.
    List<DBExhibit> GetExhibits(int sceneId);
    List<DBTour> GetTours(int sceneId);
    // The store's own lists.
    SharedList<DBBaseItem> GetBaseItems();
    SharedList<DBQuiz> GetQuiz();
    SharedList<DBItemSearch> GetItemSearches();
    SharedList<DBTag> GetTags();
    SharedList<DBTheme> GetThemes();
    SharedList<DBBook> GetBooks();
    SharedList<DBProfile> GetProfiles();
    SharedList<DBAlbum> GetAlbums();
    SharedList<DBImage> GetImages();
    SharedList<DBVideo> GetVideos();

    // Frame tasks that the caller awaits inside its own task.
    host::Task DownloadArticle(int articleId, ArticleCallback success, FailureCallback failure);
    host::Task DownloadComments(int exhibitId, CommentsCallback success, FailureCallback failure);
    host::Task AddComment(std::string token, std::string commentText, int exhibitId);
    host::Task DownloadCoordinates(PositionsCallback success, FailureCallback failure);

    // Started on the store and forgotten; the first step runs during the call.
    void CompleteAchievement(std::string token, Achievement completedAchievement);
    void CompleteQuiz(std::string token, int quizId, int correctAnswers);
    void CompleteItemSearch(std::string token, int searchId, int correctAnswers);
    void RateTour(std::string token, int tourId, int score);
    void RateQuiz(std::string token, int quizId, int score);
    void RateItemSearch(std::string token, int searchId, int score);
    void SaveExhibit(std::string token, int exhibitId);
    void ShareMedia(std::string token, int mediaId);
    void SendCoordinates(std::string token, DBUserPosition position);
    void IncreaseHitCount(int elementId);

    // Class-level state goes back to how a fresh process has it.
    static void ResetClassState();

    IDataLoader* Loader() const { return dataLoader.get(); }

private:
    struct Copies;
    host::Task StartupTask();
    void LoadProgress(float progress);
    LoadOptions MakeLoadOptions() const { return {apiUrl, "en"}; }
    // The loader, or nothing with a warning, for forwarded operations.
    IDataLoader* LoaderFor(const char* operation);
    void StartPost(host::Task task);
    static bool EnsureCopies();
    template <class T>
    struct Indexed;
    template <class T>
    static SharedList<T> StoreList(SharedList<T> Copies::*member);
    template <class T>
    static SharedList<T> StoreList(Indexed<T> Copies::*member);
    template <class T>
    static std::shared_ptr<T> FirstWithId(Indexed<T> Copies::*member, int id);

    std::string apiUrl;
    std::unique_ptr<IDataLoader> dataLoader;

    // A list looked up by id, with the position of the first record of each id, made at the first
    // lookup. Callers do not reorder the store's lists; should one change anyway, a position that no
    // longer holds its id sends the lookup back to a fresh index.
    template <class T>
    struct Indexed {
        SharedList<T> list;
        std::unordered_map<int, size_t> firstById;
        const void* indexedData = nullptr;
        size_t indexedSize = 0;

        std::shared_ptr<T> Find(int id) {
            if (!list) return nullptr;
            if (indexedData != list->data() || indexedSize != list->size()) Rebuild();
            auto found = firstById.find(id);
            if (found == firstById.end()) return nullptr;
            const auto& record = (*list)[found->second];
            if (!record || record->id != id) {
                Rebuild();
                return Find(id);
            }
            return record;
        }
        void Rebuild() {
            firstById.clear();
            firstById.reserve(list->size());
            for (size_t i = 0; i < list->size(); ++i)
                if (const auto& record = (*list)[i]) firstById.emplace(record->id, i);  // first match kept
            indexedData = list->data();
            indexedSize = list->size();
        }
    };

    // The store's copies of the loader's lists, taken at the first access and never refreshed.
    struct Copies {
        Indexed<DBBaseItem> baseElements;
        Indexed<DBExhibit> exhibits;
        SharedList<DBTour> tours;
        SharedList<DBTag> tags;
        SharedList<DBTheme> themes;
        Indexed<DBAlbum> albums;
        Indexed<DBImage> images;
        Indexed<DBVideo> videos;
        Indexed<DBBook> books;
        Indexed<DBProfile> profiles;
        SharedList<DBQuiz> quiz;
        SharedList<DBItemSearch> itemSearch;
    };
    static inline std::unique_ptr<Copies> copies;
};
