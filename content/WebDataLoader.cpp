/*
 * Fetches the catalogue lists and single items from the server as JSON and posts visitor actions
 * and authoring changes back. Catalogue loads run through LoadList, which asks for one list and
 * passes it to a callback; LoadAllData and the reloads after an authoring write use StoreInto as
 * that callback, so the lists end up in the shared member data. Item downloads report through a
 * success or a failure callback, while visitor posts report nothing to their caller. The authoring
 * updates compare new records with the lists in data, so those lists have to be loaded first.
 */
#include "content/WebDataLoader.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/core/Log.h"
#include "host/formats/Json.h"

// Every awaited task here is made before its co_await: g++ 12 mishandles temporaries inside a
// co_await expression.

namespace {

// The options are read by position: the base address first, the language second. The result refers
// into the caller's options, or to a static empty string when the entry is missing, so it must not
// outlive the options.
const std::string& BaseUrl(const LoadOptions& loadOptions) {
    static const std::string none;
    return loadOptions.empty() ? none : loadOptions[0];
}

// Options that hold only a base address are allowed; the request then goes out with nothing after
// "lang=".
const std::string& Language(const LoadOptions& loadOptions) {
    static const std::string none;
    return loadOptions.size() < 2 ? none : loadOptions[1];
}

// Compares with a single code, not a range, so an answer with any other code counts as failed.
bool Succeeded(const WebDataLoader::ReceivedAnswer& answer) {
    return answer.recievedCode == WebHelper::SUCCESS_CODE;
}

// The upper end is excluded: 300 and 399 are redirects, 400 is not.
bool IsRedirect(int64_t code) {
    return code >= 300 && code < 400;
}

// Names the list by its request path without the query.
void WarnNotLoaded(std::string_view path, const std::string& why) {
    // For "tags?lang=" the log says "tags". A path without a question mark is logged whole,
    // because find then returns npos and substr takes everything.
    host::log::Warning("List " + std::string(path.substr(0, path.find('?'))) + " not loaded: " + why);
}

// Shared body of the catalogue loads. The parameters are taken by value because the coroutine is
// suspended during the request and must own what it reads afterwards. The address is put together
// as base, path, language, limit, with no separator added, so the base has to end in a slash: with
// language "en" the path "tags?lang=" becomes "tags?lang=en", followed by the limit.
template <class T>
host::Task LoadList(LoadOptions loadOptions, std::string path, SharedList<T> RAWDBDataContainer::*list,
                    WebDataLoader::LoadedItems<T> loadedItems) {
    WebDataLoader::ReceivedAnswer answer;
    host::Task request = WebHelper::DownloadData(
        BaseUrl(loadOptions) + path + Language(loadOptions) + std::string(WebDataLoader::LIMIT),
        answer.Receiver());
    co_await request;
    // The list stays as it was and the load-all goes on. The helper has logged errors of 400 and
    // above; the answers it finds no fault with are told here, since the list they leave empty
    // would otherwise be empty without a word.
    if (IsRedirect(answer.recievedCode)) {
        WarnNotLoaded(path, "the server redirected it (" + std::to_string(answer.recievedCode) + ")");
        co_return;
    }
    if (!Succeeded(answer)) co_return;
    // The answer is read as a whole container, of which only the member chosen by the list pointer
    // is used. The pointer must therefore name the member under which this path's answer carries
    // its records.
    RAWDBDataContainer envelope;
    if (!host::json::Read(answer.recievedData, envelope)) {
        WarnNotLoaded(path, "the answer is no JSON object");
        co_return;
    }
    SharedList<T> items = envelope.*list;
    // Only the plain element list is translated; records of any other type, derived ones included,
    // skip this branch at compile time. Until here itemTypeId holds the server's number, and
    // afterwards the app's value. It must run once per record, since a second pass would take an
    // app value for a server number.
    if constexpr (std::is_same_v<T, DBBaseItem>) {
        for (auto& item : *items)
            if (item) item->itemTypeId = WebDataLoader::ApiItemtypeToApp(static_cast<int>(item->itemTypeId));
    }
    // Reached only with a readable answer. On the earlier exits the callback is not called, which
    // is what leaves the caller's previous list in place.
    if (loadedItems) loadedItems(std::move(items));
}

// A success code whose body cannot be read still ends the download through its failure callback,
// so nobody is left waiting for an answer that never comes.
void FailUnreadable(const FailureCallback& failure, const WebDataLoader::ReceivedAnswer& answer) {
    // The code passed on is the success code itself, so the receiver can recognise this case by
    // the message but not by the code.
    if (failure) failure(answer.recievedCode, WebHelper::PARSE_ERROR_MESSAGE);
}

// For answers with a code other than success: the message is taken from the body the server sent
// along.
void Fail(const FailureCallback& failure, const WebDataLoader::ReceivedAnswer& answer) {
    if (failure) failure(answer.recievedCode, WebDataLoader::GetFailureMessage(answer.recievedData));
}

// Gives nothing for text that does not parse and also for valid JSON of another kind, such as [1]
// or 5, so callers can look up members straight away.
std::optional<nlohmann::json> ParseObject(const std::string& text) {
    auto tree = host::json::Parse(text);
    if (!tree || !tree->is_object()) return std::nullopt;
    return tree;
}

// Looks a member up without ever failing: a missing key, or a tree that is no object, gives a
// shared null value. Lookups can thus be chained through absent levels. A found member is returned
// by reference into the tree, which must stay alive while it is used.
const nlohmann::json& Member(const nlohmann::json& tree, const char* key) {
    static const nlohmann::json none;
    if (!tree.is_object()) return none;
    auto found = tree.find(key);
    return found == tree.end() ? none : *found;
}

// Bodies of the posts, written by the record mapper so texts are escaped and members keep their order.
struct CommentPost {
    // AddComment fills this record by position, so the order of the members matters there as well
    // as in the written text.
    int exhibitId = 0;
    std::string message;
    static constexpr auto Fields() {
        using host::json::Field;
        // For exhibit 7 and the text Hi the body is {"exhibitId":7,"message":"Hi"}.
        return std::make_tuple(Field("exhibitId", &CommentPost::exhibitId),
                               Field("message", &CommentPost::message));
    }
};

// The server is sent an array even for one exhibit: saving exhibit 7 posts {"artifacts":[7]}.
struct ArtifactsPost {
    std::vector<int> artifacts;
    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("artifacts", &ArtifactsPost::artifacts));
    }
};

// Same shape as ArtifactsPost under another key; media 7 gives {"materials":[7]}.
struct MaterialsPost {
    std::vector<int> materials;
    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("materials", &MaterialsPost::materials));
    }
};

// Shared by the ratings of tours, quizzes and item searches; the request path alone tells what the
// id refers to. Both members are of type int and filled by position, so the compiler does not
// notice swapped arguments.
struct RatingPost {
    int id = 0;
    int rating = 0;
    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("id", &RatingPost::id), Field("rating", &RatingPost::rating));
    }
};

// Shared by quiz and item search results, again told apart only by the path.
struct ResultPost {
    int id = 0;
    int correctAnswers = 0;
    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("id", &ResultPost::id),
                               Field("correctAnswers", &ResultPost::correctAnswers));
    }
};

// A JSON object whose members depend on the record, as the authoring bodies need.
class ObjectText {
public:
    // The value goes through the JSON writer, which quotes and escapes texts. Use this for plain
    // values and AddRaw for text that is JSON already.
    template <class T>
    ObjectText& Add(std::string_view key, const T& value) {
        return AddRaw(key, host::json::Write(value));
    }
    // Inserts the text as it stands, so it must be one complete JSON value. Only the key is
    // escaped here.
    ObjectText& AddRaw(std::string_view key, std::string_view json) {
        // The text starts as a single brace. Its length is 1 before the first member, which gets
        // no comma, and greater before every later one.
        text += text.size() > 1 ? "," : "";
        text += host::json::Write(std::string(key));
        text += ':';
        text += json;
        return *this;
    }
    // Returns a closed copy and leaves the object itself open.
    std::string Close() { return text + '}'; }

private:
    std::string text = "{";
};

// Null records are passed over. The list is searched from the front for each call, so a body costs
// new records times current records.
template <class T>
bool Contains(const List<T>& list, int id) {
    for (const auto& record : list)
        if (record && record->id == id) return true;
    return false;
}

// Builds the array for the exhibit update. An exhibit whose id is already in current sends only
// its id and placement; an unknown id also sends the descriptive members. With current holding 3
// and newData holding 3 and 9, entry 3 is short and entry 9 is full. If current is empty, all
// exhibits are sent as new.
std::string ExhibitUpdateBody(const List<DBExhibit>& newData, const List<DBExhibit>& current) {
    std::string body = "[";
    for (const auto& exhibit : newData) {
        if (!exhibit) {
            host::log::Error("No exhibit script on the object..");
            continue;
        }
        ObjectText entry;
        entry.Add("id", exhibit->id);
        if (!Contains(current, exhibit->id)) {
            // The record's one description fills both the short and the long text. Members without
            // a source in the record are sent with fixed values.
            entry.Add("name", exhibit->name)
                .Add("type_id", 10)
                .Add("sprite_url", std::string())
                .Add("seo_keywords", std::string())
                .Add("seo_description", std::string())
                .Add("seo_title", std::string())
                .AddRaw("featured", "true")
                .Add("short_description", exhibit->description)
                .Add("description", exhibit->description)
                .Add("achievement_points", 0)
                .Add("image", std::string())
                .Add("relatedMedia", exhibit->relatedMedia);
        }
        // Placement is sent for known and new exhibits alike.
        entry.Add("sceneId", exhibit->sceneId)
            .Add("assetName", exhibit->assetName)
            .Add("position", exhibit->position)
            .Add("rotation", exhibit->rotation);
        // The comma depends on what has been written, not on the loop position, because a skipped
        // null entry at the front would otherwise leave a comma right after the bracket.
        body += body.size() > 1 ? "," : "";
        body += entry.Close();
    }
    return body + ']';
}

// Works like the exhibit body: a known tour sends its id, scene and stops, while a new one adds
// its name, texts, addresses and points. The stops are written in full list order each time, so
// changing their order in the record is enough to change it in the request.
std::string TourUpdateBody(const List<DBTour>& newData, const List<DBTour>& current) {
    std::string body = "[";
    for (const auto& tour : newData) {
        if (!tour) continue;  // nothing to send for a missing entry
        const bool isNew = !Contains(current, tour->id);
        ObjectText entry;
        entry.Add("id", tour->id).Add("sceneId", tour->sceneId);
        if (isNew) {
            entry.Add("tourName", tour->tourName)
                .Add("spriteUrl", tour->spriteUrl)
                .Add("audioUrl", tour->audioUrl)
                .Add("achievementPoints", tour->achievementPoints)
                .Add("tourDescription", tour->tourDescription);
        }
        std::string stops = "[";
        for (size_t i = 0; i < tour->tourExhibits.size(); ++i) {
            const auto& stop = tour->tourExhibits[i];
            ObjectText item;
            // The order is the place in the list counted from 1, so three stops are sent as 1, 2
            // and 3.
            item.Add("exhibitId", stop.exhibitId)
                .Add("order", static_cast<int>(i + 1))
                .Add("audioUrl", stop.audioUrl);
            // Stop descriptions go along with new tours only, so editing one on a known tour does
            // not send it.
            if (isNew) item.Add("description", stop.description);
            // The index can decide the comma here because no stop is skipped.
            stops += i > 0 ? "," : "";
            stops += item.Close();
        }
        // The stops are finished JSON, hence AddRaw; Add would turn the array into one quoted
        // string. A tour without stops sends [].
        entry.AddRaw("tourExhibits", stops + ']');
        body += body.size() > 1 ? "," : "";
        body += entry.Close();
    }
    return body + ']';
}

}  // namespace

// Maps the server's type number to the app's own enumeration. Some kinds change their name on the
// way: artifact becomes Exhibit, photo becomes Image, gallery becomes Album. A number not listed
// here becomes None, so a new server type needs its own case.
ItemType WebDataLoader::ApiItemtypeToApp(int apiItemtype) {
    switch (apiItemtype) {
        case ARTICLE_ID:
            return ItemType::Article;
        case BOOK_ID:
            return ItemType::Book;
        case PROFILE_ID:
            return ItemType::Profile;
        case ARTIFACT_ID:
            return ItemType::Exhibit;
        case FILE_ID:
            return ItemType::File;
        case PHOTO_ID:
            return ItemType::Image;
        case VIDEO_ID:
            return ItemType::Video;
        case AUDIO_ID:
            return ItemType::Audio;
        case GALLERY_ID:
            return ItemType::Album;
        default:
            return ItemType::None;
    }
}

// ---- The catalogue ----

template <class T>
WebDataLoader::LoadedItems<T> WebDataLoader::StoreInto(SharedList<T> RAWDBDataContainer::*list) {
    // Makes the callback that replaces one whole list in data. It keeps a pointer to this loader,
    // so the loader must live until the load using the callback has ended.
    return [this, list](SharedList<T> items) { data.*list = std::move(items); };
}

host::Task WebDataLoader::LoadAllData(LoadOptions loadOptions, ProgressCallback progressCallback) {
    // Everything is dropped before the first request, so a list that fails to arrive is left in
    // its fresh state and does not keep records from an earlier load, perhaps in another language.
    data = RAWDBDataContainer();
    auto progress = [&progressCallback](float percent) {
        if (progressCallback) progressCallback(percent);
    };
    using C = RAWDBDataContainer;
    // Strictly one after another; the progress goes on whether or not a list arrived.
    const std::pair<std::function<host::Task()>, float> lists[] = {
        {[&] { return LoadElements(loadOptions, StoreInto(&C::elements)); }, 8},
        {[&] { return LoadExhibits(loadOptions, StoreInto(&C::artifacts)); }, 16},
        {[&] { return LoadTours(loadOptions, StoreInto(&C::tours)); }, 24},
        {[&] { return LoadTags(loadOptions, StoreInto(&C::tags)); }, 32},
        {[&] { return LoadThemes(loadOptions, StoreInto(&C::themes)); }, 40},
        {[&] { return LoadPhotos(loadOptions, StoreInto(&C::photos)); }, 48},
        {[&] { return LoadVideos(loadOptions, StoreInto(&C::videos)); }, 56},
        {[&] { return LoadAlbums(loadOptions, StoreInto(&C::albums)); }, 64},
        {[&] { return LoadAudio(loadOptions, StoreInto(&C::audio)); }, 72},
        {[&] { return LoadBooks(loadOptions, StoreInto(&C::books)); }, 80},
        {[&] { return LoadFiles(loadOptions, StoreInto(&C::files)); }, 88},
        {[&] { return LoadProfiles(loadOptions, StoreInto(&C::profiles)); }, 95},
        {[&] { return LoadQuizzes(loadOptions, StoreInto(&C::quizzes)); }, 100},
        {[&] { return LoadItemSearches(loadOptions, StoreInto(&C::itemsSearch)); }, 100},
    };
    // The table holds functions, not tasks, so a request is created only when its turn comes.
    // Their references point to locals of this coroutine, which stay alive across the waits. The
    // value 100 is reported after the quizzes and again after the item searches, so the end of
    // this task, not the first 100, marks the end of loading.
    for (const auto& [load, percent] : lists) {
        host::Task list = load();
        co_await list;
        progress(percent);
    }
}

// This and the following loads are no coroutines themselves: they pick path and container member
// and return the task of LoadList. The compiler checks only that record type and member fit
// together, not that the path belongs to them.
host::Task WebDataLoader::LoadElements(LoadOptions loadOptions, LoadedItems<DBBaseItem> loadedItems) {
    return LoadList(std::move(loadOptions), "elements?lang=", &RAWDBDataContainer::elements,
                    std::move(loadedItems));
}
// Exhibits are called artifacts in the request path and in the container.
host::Task WebDataLoader::LoadExhibits(LoadOptions loadOptions, LoadedItems<DBExhibit> loadedItems) {
    return LoadList(std::move(loadOptions), "artifacts?lang=", &RAWDBDataContainer::artifacts,
                    std::move(loadedItems));
}
host::Task WebDataLoader::LoadTours(LoadOptions loadOptions, LoadedItems<DBTour> loadedItems) {
    return LoadList(std::move(loadOptions), "tours?lang=", &RAWDBDataContainer::tours,
                    std::move(loadedItems));
}
host::Task WebDataLoader::LoadTags(LoadOptions loadOptions, LoadedItems<DBTag> loadedItems) {
    return LoadList(std::move(loadOptions), "tags?lang=", &RAWDBDataContainer::tags, std::move(loadedItems));
}
host::Task WebDataLoader::LoadThemes(LoadOptions loadOptions, LoadedItems<DBTheme> loadedItems) {
    return LoadList(std::move(loadOptions), "themes?lang=", &RAWDBDataContainer::themes,
                    std::move(loadedItems));
}
host::Task WebDataLoader::LoadPhotos(LoadOptions loadOptions, LoadedItems<DBImage> loadedItems) {
    return LoadList(std::move(loadOptions), "photos?lang=", &RAWDBDataContainer::photos,
                    std::move(loadedItems));
}
host::Task WebDataLoader::LoadVideos(LoadOptions loadOptions, LoadedItems<DBVideo> loadedItems) {
    return LoadList(std::move(loadOptions), "videos?lang=", &RAWDBDataContainer::videos,
                    std::move(loadedItems));
}
host::Task WebDataLoader::LoadAlbums(LoadOptions loadOptions, LoadedItems<DBAlbum> loadedItems) {
    return LoadList(std::move(loadOptions), "albums?lang=", &RAWDBDataContainer::albums,
                    std::move(loadedItems));
}
host::Task WebDataLoader::LoadAudio(LoadOptions loadOptions, LoadedItems<DBAudio> loadedItems) {
    return LoadList(std::move(loadOptions), "audio?lang=", &RAWDBDataContainer::audio,
                    std::move(loadedItems));
}
host::Task WebDataLoader::LoadBooks(LoadOptions loadOptions, LoadedItems<DBBook> loadedItems) {
    return LoadList(std::move(loadOptions), "books?lang=", &RAWDBDataContainer::books,
                    std::move(loadedItems));
}
host::Task WebDataLoader::LoadFiles(LoadOptions loadOptions, LoadedItems<DBFile> loadedItems) {
    return LoadList(std::move(loadOptions), "files?lang=", &RAWDBDataContainer::files,
                    std::move(loadedItems));
}
host::Task WebDataLoader::LoadProfiles(LoadOptions loadOptions, LoadedItems<DBProfile> loadedItems) {
    return LoadList(std::move(loadOptions), "profiles?lang=", &RAWDBDataContainer::profiles,
                    std::move(loadedItems));
}
host::Task WebDataLoader::LoadQuizzes(LoadOptions loadOptions, LoadedItems<DBQuiz> loadedItems) {
    return LoadList(std::move(loadOptions), "quizzes?lang=", &RAWDBDataContainer::quizzes,
                    std::move(loadedItems));
}
// The path says "items-search" here, whereas the rating and result posts use "item-search".
host::Task WebDataLoader::LoadItemSearches(LoadOptions loadOptions, LoadedItems<DBItemSearch> loadedItems) {
    return LoadList(std::move(loadOptions), "items-search?lang=", &RAWDBDataContainer::itemsSearch,
                    std::move(loadedItems));
}

// ---- Item requests ----

host::Task WebDataLoader::DownloadArticle(LoadOptions loadOptions, int articleId, ArticleCallback success,
                                          FailureCallback failure) {
    // The answer lives in the coroutine's frame and is filled by the receiver, so it is read only
    // after the await. From then on one callback runs, if it is set: failure for another code or
    // an unreadable body, success otherwise.
    ReceivedAnswer answer;
    host::Task request = WebHelper::DownloadData(
        BaseUrl(loadOptions) + "articles/" + std::to_string(articleId) + "?lang=" + Language(loadOptions),
        answer.Receiver());
    co_await request;
    if (!Succeeded(answer)) co_return Fail(failure, answer);
    auto tree = ParseObject(answer.recievedData);
    if (!tree) co_return FailUnreadable(failure, answer);
    // Only the object itself is required. A name or content that is missing or no text becomes an
    // empty string, and the article still goes to the success callback.
    DBArticle article(host::json::WholeNumberOf(Member(*tree, "id")),
                      host::json::TextOf(Member(*tree, "name")).value_or(std::string()),
                      host::json::TextOf(Member(*tree, "articleContent")).value_or(std::string()));
    if (success) success(article);
}

host::Task WebDataLoader::DownloadComments(LoadOptions loadOptions, int exhibitId, CommentsCallback success,
                                           FailureCallback failure) {
    ReceivedAnswer answer;
    // The comments are asked for by exhibit only; no language is sent.
    host::Task request = WebHelper::DownloadData(BaseUrl(loadOptions) + "chat/" + std::to_string(exhibitId),
                                                 answer.Receiver());
    co_await request;
    if (!Succeeded(answer)) co_return Fail(failure, answer);
    CommentsContainer comments;
    if (!host::json::Read(answer.recievedData, comments)) co_return FailUnreadable(failure, answer);
    if (success) success(comments.messages);
}

host::Task WebDataLoader::DownloadCoordinates(LoadOptions loadOptions, PositionsCallback success,
                                              FailureCallback failure) {
    ReceivedAnswer answer;
    host::Task request = WebHelper::DownloadData(BaseUrl(loadOptions) + "show/position", answer.Receiver());
    co_await request;
    if (!Succeeded(answer)) co_return Fail(failure, answer);
    auto tree = ParseObject(answer.recievedData);
    if (!tree) co_return FailUnreadable(failure, answer);
    std::vector<DBUserPosition> positions;
    // The key occurs on two levels: the outer "position" is the array of entries, and each entry
    // has an inner "position" object with the axes.
    const auto& entries = Member(*tree, "position");
    // If the member is missing or no array, the success callback receives an empty list; this does
    // not count as a failure.
    if (entries.is_array()) {
        for (const auto& entry : entries) {
            const auto& at = Member(entry, "position");
            // Each axis is read as a whole number and only then turned into a float.
            auto whole = [&at](const char* axis) {
                return static_cast<float>(host::json::WholeNumberOf(Member(at, axis)));
            };
            // Every entry yields a position, even one with missing members, because Member hands
            // on a null value for those.
            positions.emplace_back(host::json::WholeNumberOf(Member(entry, "sceneId")),
                                   host::Vector3{whole("x"), whole("y"), whole("z")});
        }
    }
    if (success) success(positions);
}

host::Task WebDataLoader::IncreaseHitCount(LoadOptions loadOptions, int elementId) {
    // The server counts the view when the GET arrives; the answer tells us nothing.
    ReceivedAnswer answer;
    host::Task request = WebHelper::DownloadData(
        BaseUrl(loadOptions) + "elements/" + std::to_string(elementId), answer.Receiver());
    co_await request;
}

// ---- Visitor posts ----

host::Task WebDataLoader::Post(LoadOptions loadOptions, std::string path, std::string body,
                               std::string token) {
    // The answer is received but not examined, so the task ends the same way whether or not the
    // server accepted the post. A caller that needs to know must not rely on this task.
    ReceivedAnswer answer;
    host::Task request = WebHelper::UploadData(BaseUrl(loadOptions) + path, std::move(body),
                                               answer.Receiver(), std::move(token));
    co_await request;
}

host::Task WebDataLoader::AddComment(LoadOptions loadOptions, std::string token, std::string commentText,
                                     int exhibitId) {
    return Post(std::move(loadOptions), "chat",
                host::json::Write(CommentPost{exhibitId, std::move(commentText)}), std::move(token));
}
host::Task WebDataLoader::CompleteAchievement(LoadOptions loadOptions, std::string token,
                                              Achievement completedAchievement) {
    return Post(std::move(loadOptions), "achievements", host::json::Write(completedAchievement),
                std::move(token));
}
host::Task WebDataLoader::SaveExhibit(LoadOptions loadOptions, std::string token, int exhibitId) {
    // The inner braces make a vector holding this one id; a vector built with parentheses would
    // instead have that many zeros.
    return Post(std::move(loadOptions), "save/artifacts", host::json::Write(ArtifactsPost{{exhibitId}}),
                std::move(token));
}
host::Task WebDataLoader::ShareMedia(LoadOptions loadOptions, std::string token, int mediaId) {
    return Post(std::move(loadOptions), "save/materials", host::json::Write(MaterialsPost{{mediaId}}),
                std::move(token));
}
host::Task WebDataLoader::RateTour(LoadOptions loadOptions, std::string token, int tourId, int score) {
    // Tour 4 with score 5 posts {"id":4,"rating":5}. The score is sent as given, with no range
    // check here.
    return Post(std::move(loadOptions), "tours/rating", host::json::Write(RatingPost{tourId, score}),
                std::move(token));
}
host::Task WebDataLoader::RateQuiz(LoadOptions loadOptions, std::string token, int quizId, int score) {
    return Post(std::move(loadOptions), "quiz/rating", host::json::Write(RatingPost{quizId, score}),
                std::move(token));
}
host::Task WebDataLoader::RateSearch(LoadOptions loadOptions, std::string token, int searchId, int score) {
    return Post(std::move(loadOptions), "item-search/rating", host::json::Write(RatingPost{searchId, score}),
                std::move(token));
}
host::Task WebDataLoader::CompleteQuiz(LoadOptions loadOptions, std::string token, int quizId,
                                       int correctAnswers) {
    // Only the number of correct answers is sent, not the answers themselves.
    return Post(std::move(loadOptions), "quiz/save/result",
                host::json::Write(ResultPost{quizId, correctAnswers}), std::move(token));
}
host::Task WebDataLoader::CompleteSearch(LoadOptions loadOptions, std::string token, int searchId,
                                         int correctAnswers) {
    return Post(std::move(loadOptions), "item-search/save/result",
                host::json::Write(ResultPost{searchId, correctAnswers}), std::move(token));
}
host::Task WebDataLoader::SendCoordinates(LoadOptions loadOptions, std::string token,
                                          DBUserPosition position) {
    return Post(std::move(loadOptions), "save/position", host::json::Write(position), std::move(token));
}

// ---- Authoring ----

template <class T>
host::Task WebDataLoader::ReloadAfter(host::Task write, LoadOptions loadOptions,
                                      host::Task (WebDataLoader::*load)(LoadOptions, LoadedItems<T>),
                                      SharedList<T> RAWDBDataContainer::*list) {
    co_await write;  // its answer is not read: the reload shows what the server kept
    // Runs after a failed write too. If the reload brings no readable list, StoreInto's callback
    // is not called and the old list stays in data. The load function and the list pointer passed
    // in must belong together.
    host::Task reload = (this->*load)(std::move(loadOptions), StoreInto(list));
    co_await reload;
}

host::Task WebDataLoader::UpdateExhibitData(LoadOptions loadOptions, List<DBExhibit> newData,
                                            std::string token) {
    // The body is built during this call, against the artifacts held at that moment, before
    // anything is awaited. The address is also taken from the options here, which must happen
    // before they are moved into the reload below.
    host::Task write =
        WebHelper::UploadData(BaseUrl(loadOptions) + "artifacts", ExhibitUpdateBody(newData, *data.artifacts),
                              nullptr, std::move(token));
    return ReloadAfter(std::move(write), std::move(loadOptions), &WebDataLoader::LoadExhibits,
                       &RAWDBDataContainer::artifacts);
}

host::Task WebDataLoader::UpdateTourData(LoadOptions loadOptions, List<DBTour> newData, std::string token) {
    // The tours in data decide which entries are sent in full, so load them before calling this.
    host::Task write = WebHelper::UploadData(BaseUrl(loadOptions) + "tours",
                                             TourUpdateBody(newData, *data.tours), nullptr, std::move(token));
    return ReloadAfter(std::move(write), std::move(loadOptions), &WebDataLoader::LoadTours,
                       &RAWDBDataContainer::tours);
}

host::Task WebDataLoader::RemoveExhibits(LoadOptions loadOptions, std::vector<int> exhibitIds,
                                         std::string token) {
    // No check against the loaded list is made: the ids go to the helper as given, and the reload
    // then shows which exhibits are left.
    host::Task write = WebHelper::DeleteData(BaseUrl(loadOptions) + "artifacts/", std::move(exhibitIds),
                                             nullptr, std::move(token));
    return ReloadAfter(std::move(write), std::move(loadOptions), &WebDataLoader::LoadExhibits,
                       &RAWDBDataContainer::artifacts);
}

host::Task WebDataLoader::RemoveTours(LoadOptions loadOptions, std::vector<int> tourIds, std::string token) {
    host::Task write =
        WebHelper::DeleteData(BaseUrl(loadOptions) + "tours/", std::move(tourIds), nullptr, std::move(token));
    return ReloadAfter(std::move(write), std::move(loadOptions), &WebDataLoader::LoadTours,
                       &RAWDBDataContainer::tours);
}
