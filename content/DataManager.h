#pragma once
// The content store: picks a loader at start-up, loads the whole catalogue with progress on the
// loading bar, then answers lookups and forwards downloads and per-user posts to its loader.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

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
    static SharedList<T> StoreList(SharedList<T> Copies::*member);

    std::string apiUrl;
    std::unique_ptr<IDataLoader> dataLoader;

    // The store's copies of the loader's lists, taken at the first access and never refreshed.
    struct Copies {
        SharedList<DBBaseItem> baseElements;
        SharedList<DBExhibit> exhibits;
        SharedList<DBTour> tours;
        SharedList<DBTag> tags;
        SharedList<DBTheme> themes;
        SharedList<DBAlbum> albums;
        SharedList<DBImage> images;
        SharedList<DBVideo> videos;
        SharedList<DBBook> books;
        SharedList<DBProfile> profiles;
        SharedList<DBQuiz> quiz;
        SharedList<DBItemSearch> itemSearch;
    };
    static inline std::unique_ptr<Copies> copies;
};
