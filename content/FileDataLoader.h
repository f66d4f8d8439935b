/*
 * Declares the offline implementation of the loader contract, built around one envelope that stays
 * null until a load or an authoring operation creates it. Getters read through Data(), which
 * covers the null case, so they may be called at any time.
 */
#pragma once
// Serves the whole catalogue from the packaged offline file; everything that needs the server
// only logs a warning.
#include <memory>

#include "content/IDataLoader.h"

class FileDataLoader : public IDataLoader {
public:
    // A resource name without extension, handed to the resource loader; SAVE_FILE below is a plain
    // file path.
    static constexpr const char* JSON_FILE = "db_local";
    // Where the authoring operations write the envelope (working directory).
    static constexpr const char* SAVE_FILE = "db_local.txt";

    // Ignores the options and replaces the whole envelope, including edits made since the last
    // load. Progress is reported once, at the end.
    host::Task LoadAllData(LoadOptions loadOptions, ProgressCallback progressCallback) override;

    // The getters hand out the shared list itself. An authoring operation puts a new list in its
    // place, so a list fetched earlier stays valid but keeps its old content; fetch again to see
    // the edit.
    SharedList<DBBaseItem> GetElementsData() override { return Data().elements; }
    SharedList<DBExhibit> GetExhibitData() override { return Data().artifacts; }
    SharedList<DBTour> GetTourData() override { return Data().tours; }
    SharedList<DBTag> GetTags() override { return Data().tags; }
    SharedList<DBTheme> GetThemes() override { return Data().themes; }
    SharedList<DBImage> GetImages() override { return Data().photos; }
    SharedList<DBVideo> GetVideos() override { return Data().videos; }
    SharedList<DBAlbum> GetAlbums() override { return Data().albums; }
    SharedList<DBAudio> GetAudio() override { return Data().audio; }
    SharedList<DBBook> GetBooks() override { return Data().books; }
    SharedList<DBFile> GetFiles() override { return Data().files; }
    SharedList<DBProfile> GetProfiles() override { return Data().profiles; }
    SharedList<DBQuiz> GetQuizes() override { return Data().quizzes; }
    SharedList<DBItemSearch> GetItemSearches() override { return Data().itemsSearch; }

    host::Task DownloadArticle(LoadOptions, int, ArticleCallback, FailureCallback) override;
    host::Task DownloadComments(LoadOptions, int, CommentsCallback, FailureCallback) override;
    host::Task DownloadCoordinates(LoadOptions, PositionsCallback, FailureCallback) override;
    host::Task IncreaseHitCount(LoadOptions, int) override;
    host::Task AddComment(LoadOptions, std::string, std::string, int) override;
    host::Task CompleteAchievement(LoadOptions, std::string, Achievement) override;
    host::Task SaveExhibit(LoadOptions, std::string, int) override;
    host::Task ShareMedia(LoadOptions, std::string, int) override;
    host::Task RateTour(LoadOptions, std::string, int, int) override;
    host::Task RateQuiz(LoadOptions, std::string, int, int) override;
    host::Task RateSearch(LoadOptions, std::string, int, int) override;
    host::Task CompleteQuiz(LoadOptions, std::string, int, int) override;
    host::Task CompleteSearch(LoadOptions, std::string, int, int) override;
    host::Task SendCoordinates(LoadOptions, std::string, DBUserPosition) override;
    // Outside the contract; nothing calls it.
    host::Task DownloadUserProfile(LoadOptions, std::string token,
                                   std::function<void(const DBUserProfile&)> success,
                                   FailureCallback failure);

    // The authoring operations ignore options and token, work in memory and then save. Null
    // records in newData are skipped.
    host::Task UpdateExhibitData(LoadOptions, List<DBExhibit> newData, std::string token) override;
    host::Task UpdateTourData(LoadOptions, List<DBTour> newData, std::string token) override;
    host::Task RemoveExhibits(LoadOptions, std::vector<int> exhibitIds, std::string token) override;
    host::Task RemoveTours(LoadOptions, std::vector<int> tourIds, std::string token) override;

    // Tells that an envelope exists, not that it was read successfully: it is also true after a
    // failed load.
    bool HasData() const { return data != nullptr; }

private:
    // Before the load-all task the getters hand out empty lists.
    RAWDBDataContainer& Data();
    host::Task NotOnline();
    void SaveAllData();

    // Replaced as a whole by each load, so references obtained from Data() must not be kept across
    // one.
    std::unique_ptr<RAWDBDataContainer> data;
};
