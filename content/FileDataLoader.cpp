/*
 * Loads the catalogue envelope from a packaged JSON resource and keeps it in memory, where the
 * getters read it and the authoring operations edit it. An edit copies the affected lists, changes
 * the copies, stores them in the envelope and writes the whole envelope to disk. Operations that
 * need the server all end in NotOnline.
 */
#include "content/FileDataLoader.h"

#include <ctime>

#include "host/assets/Resources.h"
#include "host/core/Log.h"
#include "host/formats/Json.h"

namespace {

// Gives the local date as eight digits, year first, then zero-padded month and day, so text order
// is date order. The buffer has room for these and the terminator.
std::string TodayLocal() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

// Removes the last entry with that id, searching from the end.
template <class T>
void RemoveLast(List<T>& list, int id) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->id == id) {
            // A reverse iterator's base() lies one element after the one it refers to, so it is
            // advanced first. With ids 4, 7, 4 and id 4, the match is index 2, next(it).base()
            // points at index 2, and 4, 7 remain.
            list.erase(std::next(it).base());
            return;
        }
}

// Puts each record in place of the first one with its id, or appends it.
template <class T>
void Upsert(List<T>& list, const std::shared_ptr<T>& record, const std::function<void()>& onAppend = {}) {
    // Compares by id, so neither the list nor the argument may hold a null record. With ids 1, 2
    // in the list, a record with id 2 takes the second place, while one with id 5 goes to the end
    // and triggers onAppend.
    for (auto& existing : list)
        if (existing->id == record->id) {
            existing = record;
            return;
        }
    list.push_back(record);
    if (onAppend) onAppend();
}

}  // namespace

RAWDBDataContainer& FileDataLoader::Data() {
    if (!data) {
        static RAWDBDataContainer none;
        // Reset on each call, so nothing a caller put into the placeholder earlier shows up again.
        none = RAWDBDataContainer();
        return none;
    }
    return *data;
}

host::Task FileDataLoader::LoadAllData(LoadOptions, ProgressCallback progressCallback) {
    auto envelope = std::make_unique<RAWDBDataContainer>();
    auto text = host::Resources::LoadText(JSON_FILE);
    if (!text || !host::json::Read(*text, *envelope)) {
        host::log::Error("Error reading the DB file");
        // A failed read may have filled part of the envelope, so a fresh one replaces it. The load
        // still completes: progress reports 100 and HasData() turns true, with empty lists.
        envelope = std::make_unique<RAWDBDataContainer>();
    }
    data = std::move(envelope);
    if (progressCallback) progressCallback(100);
    co_return;
}

// Shared ending of the server operations. They drop their callbacks, so a caller hears neither
// success nor failure and must not wait for one.
host::Task FileDataLoader::NotOnline() {
    host::log::Warning("Not implemented with FileDataLoader");
    co_return;
}

host::Task FileDataLoader::DownloadArticle(LoadOptions, int, ArticleCallback, FailureCallback) {
    return NotOnline();
}
host::Task FileDataLoader::DownloadComments(LoadOptions, int, CommentsCallback, FailureCallback) {
    return NotOnline();
}
host::Task FileDataLoader::DownloadCoordinates(LoadOptions, PositionsCallback, FailureCallback) {
    return NotOnline();
}
host::Task FileDataLoader::IncreaseHitCount(LoadOptions, int) {
    return NotOnline();
}
host::Task FileDataLoader::AddComment(LoadOptions, std::string, std::string, int) {
    return NotOnline();
}
host::Task FileDataLoader::CompleteAchievement(LoadOptions, std::string, Achievement) {
    return NotOnline();
}
host::Task FileDataLoader::SaveExhibit(LoadOptions, std::string, int) {
    return NotOnline();
}
host::Task FileDataLoader::ShareMedia(LoadOptions, std::string, int) {
    return NotOnline();
}
host::Task FileDataLoader::RateTour(LoadOptions, std::string, int, int) {
    return NotOnline();
}
host::Task FileDataLoader::RateQuiz(LoadOptions, std::string, int, int) {
    return NotOnline();
}
host::Task FileDataLoader::RateSearch(LoadOptions, std::string, int, int) {
    return NotOnline();
}
host::Task FileDataLoader::CompleteQuiz(LoadOptions, std::string, int, int) {
    return NotOnline();
}
host::Task FileDataLoader::CompleteSearch(LoadOptions, std::string, int, int) {
    return NotOnline();
}
host::Task FileDataLoader::SendCoordinates(LoadOptions, std::string, DBUserPosition) {
    return NotOnline();
}
host::Task FileDataLoader::DownloadUserProfile(LoadOptions, std::string,
                                               std::function<void(const DBUserProfile&)>, FailureCallback) {
    return NotOnline();
}

// The authoring operations edit copies of the lists and store them back, so the store, which
// holds the earlier list objects, never sees the change.

host::Task FileDataLoader::UpdateExhibitData(LoadOptions, List<DBExhibit> newData, std::string) {
    // An edit without a previous load starts from an empty envelope, which also makes HasData()
    // true.
    if (!data) data = std::make_unique<RAWDBDataContainer>();
    // Copies the list of pointers, not the records. That is enough because Upsert swaps whole
    // records in and never writes into an existing one.
    auto catalogue = std::make_shared<List<DBBaseItem>>(*data->elements);
    auto exhibits = std::make_shared<List<DBExhibit>>(*data->artifacts);
    for (auto& record : newData) {
        if (!record) continue;
        // The callback runs just for an id that was not there yet, so replacing an exhibit adds no
        // second catalogue row. If newData holds the same new id twice, the second record replaces
        // the first and the row is added once.
        Upsert(*exhibits, record, [&] {
            catalogue->push_back(std::make_shared<DBBaseItem>(record->id, record->name, "Exhibit",
                                                              ItemType::Exhibit, "", TodayLocal(), 0));
        });
    }
    data->artifacts = exhibits;
    data->elements = catalogue;
    SaveAllData();
    co_return;
}

host::Task FileDataLoader::UpdateTourData(LoadOptions, List<DBTour> newData, std::string) {
    if (!data) data = std::make_unique<RAWDBDataContainer>();
    auto tours = std::make_shared<List<DBTour>>(*data->tours);
    // Unlike exhibits, tours get no row in the elements list here.
    for (auto& record : newData)
        if (record) Upsert(*tours, record);
    data->tours = tours;
    SaveAllData();
    co_return;
}

host::Task FileDataLoader::RemoveExhibits(LoadOptions, std::vector<int> exhibitIds, std::string) {
    if (!data) data = std::make_unique<RAWDBDataContainer>();
    auto catalogue = std::make_shared<List<DBBaseItem>>(*data->elements);
    auto exhibits = std::make_shared<List<DBExhibit>>(*data->artifacts);
    // An exhibit sits in both lists, so both are searched. An id found in neither changes nothing,
    // yet the file is still written.
    for (int id : exhibitIds) {
        RemoveLast(*catalogue, id);
        RemoveLast(*exhibits, id);
    }
    data->elements = catalogue;
    data->artifacts = exhibits;
    SaveAllData();
    co_return;
}

host::Task FileDataLoader::RemoveTours(LoadOptions, std::vector<int> tourIds, std::string) {
    if (!data) data = std::make_unique<RAWDBDataContainer>();
    auto tours = std::make_shared<List<DBTour>>(*data->tours);
    for (int id : tourIds) RemoveLast(*tours, id);
    data->tours = tours;
    SaveAllData();
    co_return;
}

// Needs data to be set, which each authoring operation ensures first. A failed write is logged and
// not reported to the caller; the change stays in memory.
void FileDataLoader::SaveAllData() {
    if (!host::WriteFileAtomically(SAVE_FILE, host::json::Write(*data)))
        host::log::Error("Error writing the DB file");
}
