#pragma once
// Fetches the catalogue from the content web API, one list request after another, and sends the
// visitor's posts and the authoring writes there. Every request goes through WebHelper.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/IDataLoader.h"
#include "content/WebHelper.h"

class WebDataLoader : public IDataLoader {
public:
    // The end of every list request: each list is one request, capped by the server.
    static constexpr std::string_view LIMIT = "&limit=1000";

    // The kind numbers of the API, as the catalogue answer carries them in itemTypeId.
    static constexpr int ARTICLE_ID = 1;
    static constexpr int BOOK_ID = 2;
    static constexpr int PROFILE_ID = 3;
    static constexpr int ARTIFACT_ID = 4;
    static constexpr int FILE_ID = 5;
    static constexpr int PHOTO_ID = 6;
    static constexpr int VIDEO_ID = 7;
    static constexpr int AUDIO_ID = 8;
    static constexpr int GALLERY_ID = 9;
    // None for anything outside 1 to 9.
    static ItemType ApiItemtypeToApp(int apiItemtype);

    // The answer of one request. Each task keeps its own, so requests of this loader that are in
    // flight together never read each other's answer.
    struct ReceivedAnswer {
        int64_t recievedCode = 0;
        std::string recievedData;

        void RecieveData(int64_t code, const std::string& text) {
            recievedCode = code;
            recievedData = text;
        }
        // The callback to hand to WebHelper; the answer must outlive the request task.
        WebHelper::ReceivedCallback Receiver() {
            return [this](int64_t code, const std::string& text) { RecieveData(code, text); };
        }
    };

    template <class T>
    using LoadedItems = std::function<void(SharedList<T>)>;

    host::Task LoadAllData(LoadOptions loadOptions, ProgressCallback progressCallback) override;

    SharedList<DBBaseItem> GetElementsData() override { return data.elements; }
    SharedList<DBExhibit> GetExhibitData() override { return data.artifacts; }
    SharedList<DBTour> GetTourData() override { return data.tours; }
    SharedList<DBTag> GetTags() override { return data.tags; }
    SharedList<DBTheme> GetThemes() override { return data.themes; }
    SharedList<DBImage> GetImages() override { return data.photos; }
    SharedList<DBVideo> GetVideos() override { return data.videos; }
    SharedList<DBAlbum> GetAlbums() override { return data.albums; }
    SharedList<DBAudio> GetAudio() override { return data.audio; }
    SharedList<DBBook> GetBooks() override { return data.books; }
    SharedList<DBFile> GetFiles() override { return data.files; }
    SharedList<DBProfile> GetProfiles() override { return data.profiles; }
    SharedList<DBQuiz> GetQuizes() override { return data.quizzes; }
    SharedList<DBItemSearch> GetItemSearches() override { return data.itemsSearch; }

    // A list load calls `loadedItems` only for a 200 answer that reads as an envelope; otherwise
    // it ends quietly and the list stays as it was.
    host::Task LoadElements(LoadOptions loadOptions, LoadedItems<DBBaseItem> loadedItems);
    host::Task LoadExhibits(LoadOptions loadOptions, LoadedItems<DBExhibit> loadedItems);
    host::Task LoadTours(LoadOptions loadOptions, LoadedItems<DBTour> loadedItems);
    host::Task LoadTags(LoadOptions loadOptions, LoadedItems<DBTag> loadedItems);
    host::Task LoadThemes(LoadOptions loadOptions, LoadedItems<DBTheme> loadedItems);
    host::Task LoadPhotos(LoadOptions loadOptions, LoadedItems<DBImage> loadedItems);
    host::Task LoadVideos(LoadOptions loadOptions, LoadedItems<DBVideo> loadedItems);
    host::Task LoadAlbums(LoadOptions loadOptions, LoadedItems<DBAlbum> loadedItems);
    host::Task LoadAudio(LoadOptions loadOptions, LoadedItems<DBAudio> loadedItems);
    host::Task LoadBooks(LoadOptions loadOptions, LoadedItems<DBBook> loadedItems);
    host::Task LoadFiles(LoadOptions loadOptions, LoadedItems<DBFile> loadedItems);
    host::Task LoadProfiles(LoadOptions loadOptions, LoadedItems<DBProfile> loadedItems);
    host::Task LoadQuizzes(LoadOptions loadOptions, LoadedItems<DBQuiz> loadedItems);
    host::Task LoadItemSearches(LoadOptions loadOptions, LoadedItems<DBItemSearch> loadedItems);

    host::Task DownloadArticle(LoadOptions loadOptions, int articleId, ArticleCallback success,
                               FailureCallback failure) override;
    host::Task DownloadComments(LoadOptions loadOptions, int exhibitId, CommentsCallback success,
                                FailureCallback failure) override;
    host::Task DownloadCoordinates(LoadOptions loadOptions, PositionsCallback success,
                                   FailureCallback failure) override;
    host::Task IncreaseHitCount(LoadOptions loadOptions, int elementId) override;

    // Posts ignore their answer; a failure shows only in WebHelper's warnings.
    host::Task AddComment(LoadOptions loadOptions, std::string token, std::string commentText,
                          int exhibitId) override;
    host::Task CompleteAchievement(LoadOptions loadOptions, std::string token,
                                   Achievement completedAchievement) override;
    host::Task SaveExhibit(LoadOptions loadOptions, std::string token, int exhibitId) override;
    host::Task ShareMedia(LoadOptions loadOptions, std::string token, int mediaId) override;
    host::Task RateTour(LoadOptions loadOptions, std::string token, int tourId, int score) override;
    host::Task RateQuiz(LoadOptions loadOptions, std::string token, int quizId, int score) override;
    host::Task RateSearch(LoadOptions loadOptions, std::string token, int searchId, int score) override;
    host::Task CompleteQuiz(LoadOptions loadOptions, std::string token, int quizId,
                            int correctAnswers) override;
    host::Task CompleteSearch(LoadOptions loadOptions, std::string token, int searchId,
                              int correctAnswers) override;
    host::Task SendCoordinates(LoadOptions loadOptions, std::string token, DBUserPosition position) override;

    // Write, then reload the changed list into this loader (whatever the write's answer was).
    host::Task UpdateExhibitData(LoadOptions loadOptions, List<DBExhibit> newData,
                                 std::string token) override;
    host::Task UpdateTourData(LoadOptions loadOptions, List<DBTour> newData, std::string token) override;
    host::Task RemoveExhibits(LoadOptions loadOptions, std::vector<int> exhibitIds,
                              std::string token) override;
    host::Task RemoveTours(LoadOptions loadOptions, std::vector<int> tourIds, std::string token) override;

    static std::string GetFailureMessage(const std::string& messageData) {
        return WebHelper::GetFailureMessage(messageData);
    }

private:
    host::Task Post(LoadOptions loadOptions, std::string path, std::string body, std::string token);
    template <class T>
    LoadedItems<T> StoreInto(SharedList<T> RAWDBDataContainer::*list);
    // Awaits an authoring write, then reloads the list it changed into this loader.
    template <class T>
    host::Task ReloadAfter(host::Task write, LoadOptions loadOptions,
                           host::Task (WebDataLoader::*load)(LoadOptions, LoadedItems<T>),
                           SharedList<T> RAWDBDataContainer::*list);

    // Empty lists until the first load-all task.
    RAWDBDataContainer data;
};
