/*
 * Defines the boundary between the content store and whatever supplies its records, as tasks plus
 * getters for shared lists. LoadAllData comes first, since the getters hand out what it filled.
 * Articles, comments and positions are fetched separately and arrive through callbacks. The
 * operations that send something return only their task, so their signatures give the caller no
 * result value or failure message. Where an operation needs the visitor's identity, the token
 * follows the load options.
 */
#pragma once
// The loader contract: the store talks to its content source only through these operations.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/Records.h"
#include "host/core/Task.h"

// Position 0: the API base address; position 1: the content language.
using LoadOptions = std::vector<std::string>;

using ProgressCallback = std::function<void(float percent)>;
using FailureCallback = std::function<void(int64_t code, const std::string& message)>;
using ArticleCallback = std::function<void(const DBArticle&)>;
using CommentsCallback = std::function<void(const std::vector<DBComment>&)>;
using PositionsCallback = std::function<void(const std::vector<DBUserPosition>&)>;

// Task parameters are taken by value: a frame task outlives the caller's arguments.
class IDataLoader {
public:
    // An implementation may be deleted through a pointer to this interface; that is well defined
    // only because the destructor is virtual.
    virtual ~IDataLoader() = default;

    // Progress has a callback but failure has none, so the arguments alone do not tell a caller
    // that a load went wrong.
    virtual host::Task LoadAllData(LoadOptions loadOptions, ProgressCallback progressCallback) = 0;

    // The lists that the last load-all task filled; never absent.
    virtual SharedList<DBBaseItem> GetElementsData() = 0;
    virtual SharedList<DBExhibit> GetExhibitData() = 0;
    virtual SharedList<DBTour> GetTourData() = 0;
    virtual SharedList<DBTag> GetTags() = 0;
    virtual SharedList<DBTheme> GetThemes() = 0;
    virtual SharedList<DBImage> GetImages() = 0;
    virtual SharedList<DBVideo> GetVideos() = 0;
    virtual SharedList<DBAlbum> GetAlbums() = 0;
    virtual SharedList<DBAudio> GetAudio() = 0;
    virtual SharedList<DBBook> GetBooks() = 0;
    virtual SharedList<DBFile> GetFiles() = 0;
    virtual SharedList<DBProfile> GetProfiles() = 0;
    virtual SharedList<DBQuiz> GetQuizes() = 0;
    virtual SharedList<DBItemSearch> GetItemSearches() = 0;

    // Each download calls exactly one of its callbacks, or neither where the loader cannot serve it.
    virtual host::Task DownloadArticle(LoadOptions loadOptions, int articleId, ArticleCallback success,
                                       FailureCallback failure) = 0;
    // Comments belong to one exhibit and arrive as one vector. The callback gets it by const
    // reference, so code that needs the comments later must copy them.
    virtual host::Task DownloadComments(LoadOptions loadOptions, int exhibitId, CommentsCallback success,
                                        FailureCallback failure) = 0;
    // Takes neither a token nor an id: the load options are all that selects the positions.
    // Sending a position, by contrast, needs a token.
    virtual host::Task DownloadCoordinates(LoadOptions loadOptions, PositionsCallback success,
                                           FailureCallback failure) = 0;
    // Carries no token, so a hit can be counted without a sign-in.
    virtual host::Task IncreaseHitCount(LoadOptions loadOptions, int elementId) = 0;
    virtual host::Task AddComment(LoadOptions loadOptions, std::string token, std::string commentText,
                                  int exhibitId) = 0;
    virtual host::Task CompleteAchievement(LoadOptions loadOptions, std::string token,
                                           Achievement completedAchievement) = 0;
    virtual host::Task SaveExhibit(LoadOptions loadOptions, std::string token, int exhibitId) = 0;
    virtual host::Task ShareMedia(LoadOptions loadOptions, std::string token, int mediaId) = 0;
    // The score is a plain int and the contract states no range for it, so an implementation
    // cannot rely on the type to keep odd values out.
    virtual host::Task RateTour(LoadOptions loadOptions, std::string token, int tourId, int score) = 0;
    virtual host::Task RateQuiz(LoadOptions loadOptions, std::string token, int quizId, int score) = 0;
    virtual host::Task RateSearch(LoadOptions loadOptions, std::string token, int searchId, int score) = 0;
    // The id and the number of answers are both int, so a swapped pair still compiles. The order
    // is the id first and the value second, as in the rating operations.
    virtual host::Task CompleteQuiz(LoadOptions loadOptions, std::string token, int quizId,
                                    int correctAnswers) = 0;
    virtual host::Task CompleteSearch(LoadOptions loadOptions, std::string token, int searchId,
                                      int correctAnswers) = 0;
    virtual host::Task SendCoordinates(LoadOptions loadOptions, std::string token,
                                       DBUserPosition position) = 0;

    // Authoring operations; nothing in the app calls them.
    virtual host::Task UpdateExhibitData(LoadOptions loadOptions, List<DBExhibit> newData,
                                         std::string token) = 0;
    virtual host::Task UpdateTourData(LoadOptions loadOptions, List<DBTour> newData, std::string token) = 0;
    virtual host::Task RemoveExhibits(LoadOptions loadOptions, std::vector<int> exhibitIds,
                                      std::string token) = 0;
    virtual host::Task RemoveTours(LoadOptions loadOptions, std::vector<int> tourIds, std::string token) = 0;
};
