/*
 * Defines the data that passes between JSON texts and the rest of the program. Each struct pairs
 * its JSON keys with member pointers in a tuple, so generic code can walk it, nested structs
 * included, without a reader written for each type. Catalogue records sit in the shared lists of
 * RAWDBDataContainer and refer to one another by number, not by pointer, so links have to be
 * looked up. DBUserProfile and CommentsContainer stand apart from that container. A new member
 * needs an entry in Fields() besides its declaration, or the JSON code will not see it.
 */
#pragma once
// The records of the content catalogue and of the signed-in visitor. Plain data: each lists its
// fields once (Fields()), which is the JSON key and the write order of every field.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/core/Math.h"
#include "host/formats/Json.h"

// The envelope's lists are shared: the store hands the loader's own list objects and records to
// every reader.
template <class T>
using List = std::vector<std::shared_ptr<T>>;
// Both the list and its entries are shared: copying a SharedList copies one pointer, and a change
// made through one copy shows in all of them.
template <class T>
using SharedList = std::shared_ptr<List<T>>;

// Each call makes a separate empty list, so two containers created by default never share one.
template <class T>
SharedList<T> NewList() {
    return std::make_shared<List<T>>();
}

// The kind of a catalogue entry. An entry has exactly one kind; values are compared whole.
enum class ItemType : int32_t {
    // The values double from one kind to the next, yet they are not combined: 3 is no kind at all,
    // not an exhibit that is also an image. ShareItem picks its link folder from them: 1 gives
    // "artifacts/", 2, 4 and 128 give "media/", and the others give none.
    None = 0,
    Exhibit = 1,
    Image = 2,
    Video = 4,
    Audio = 8,
    Book = 16,
    Article = 32,
    Profile = 64,
    Album = 128,
    File = 256,
};

// Hall numbers. -1 (no enumerator) means every hall where the store filters by hall.
enum class SceneIds : int32_t {
    // The fixed int32_t base lets a SceneIds hold -1 although no enumerator names it, so a switch
    // over the enumerators alone does not cover every value. NONE is what a new exhibit starts
    // with.
    NONE = 0,
    Track = 1,
    HallOfFame = 2,
    SecretHall = 3,
    HouseOfOrigins = 4,
    ModernHallOfBiathlon = 5,
    GeneralScene = 6,
};

// The short form shared by entries of every kind, enough to list or share one; details such as an
// exhibit's position or a video's address are in the records of their own types.
struct DBBaseItem {
    int id = 0;
    std::string name;
    // The kind as text, beside the number in itemTypeId. Nothing here keeps the two in step, and
    // ShareItem decides by itemTypeId alone.
    std::string itemType;
    ItemType itemTypeId = ItemType::None;
    std::string spriteUrl;
    // With the year first and a fixed width, comparing the texts also orders the dates: "20240131"
    // comes before "20240201".
    std::string addDate;  // "yyyyMMdd"
    int hitCounter = 0;

    // Has to be spelled out because the constructor below removes the implicit one, and an entry
    // must still be creatable empty.
    DBBaseItem() = default;
    // The parameters have the members' names: in name(std::move(name)) the outer name is the
    // member and the inner one the parameter. The texts are taken by value and moved, so a caller
    // passing temporaries pays for no extra copy.
    DBBaseItem(int id, std::string name, std::string itemType, ItemType itemTypeId, std::string spriteUrl,
               std::string addDate, int hitCounter)
        : id(id),
          name(std::move(name)),
          itemType(std::move(itemType)),
          itemTypeId(itemTypeId),
          spriteUrl(std::move(spriteUrl)),
          addDate(std::move(addDate)),
          hitCounter(hitCounter) {}

    // Static and constexpr, so the field table can be had without an object. The key is a text of
    // its own beside the member pointer: renaming a member leaves the JSON as it was, while
    // changing the text breaks the match with existing data. The other records follow the same
    // pattern.
    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("id", &DBBaseItem::id), Field("name", &DBBaseItem::name),
            Field("itemType", &DBBaseItem::itemType), Field("itemTypeId", &DBBaseItem::itemTypeId),
            Field("spriteUrl", &DBBaseItem::spriteUrl), Field("addDate", &DBBaseItem::addDate),
            Field("hitCounter", &DBBaseItem::hitCounter));
    }
};

// An exhibit as it stands in a hall: the model to load, where to put it and what it is linked to.
struct DBExhibit {
    int id = 0;
    std::string name;
    std::string description;
    // Typed as the enum here, whereas tours, item searches and user positions keep the hall as a
    // plain int; comparing the two needs a cast.
    SceneIds sceneId = SceneIds::NONE;
    std::string assetName;  // bundle name, and the model's name inside it
    host::Vector3 position;
    host::Vector3 rotation;  // Euler degrees
    // Numbers of other entries, not pointers. Nothing in the record guarantees that an entry with
    // such a number exists, so a lookup has to allow for a miss. The same goes for relatedMedia.
    std::vector<int> relatedExhibits;
    std::vector<int> relatedMedia;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("id", &DBExhibit::id), Field("name", &DBExhibit::name),
            Field("description", &DBExhibit::description), Field("sceneId", &DBExhibit::sceneId),
            Field("assetName", &DBExhibit::assetName), Field("position", &DBExhibit::position),
            Field("rotation", &DBExhibit::rotation), Field("relatedExhibits", &DBExhibit::relatedExhibits),
            Field("relatedMedia", &DBExhibit::relatedMedia));
    }
};

// One stop of a tour. It has its own audio and description, separate from the description in
// DBExhibit, so the same exhibit can be presented differently in two tours.
struct TourItem {
    int exhibitId = 0;
    std::string audioUrl;
    std::string description;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("exhibitId", &TourItem::exhibitId),
                               Field("audioUrl", &TourItem::audioUrl),
                               Field("description", &TourItem::description));
    }
};

// A guided tour through one hall, with its stops held by value: copying a tour copies them all.
struct DBTour {
    int id = 0;
    int sceneId = 0;  // a SceneIds value
    std::string tourName;
    std::string tourDescription;
    std::string spriteUrl;
    std::string audioUrl;
    int achievementPoints = 0;
    // A vector keeps the sequence it is given, so the stops can be walked in the order in which
    // the JSON array lists them.
    std::vector<TourItem> tourExhibits;
    float tourRating = 0;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("id", &DBTour::id), Field("sceneId", &DBTour::sceneId),
            Field("tourName", &DBTour::tourName), Field("tourDescription", &DBTour::tourDescription),
            Field("spriteUrl", &DBTour::spriteUrl), Field("audioUrl", &DBTour::audioUrl),
            Field("achievementPoints", &DBTour::achievementPoints),
            Field("tourExhibits", &DBTour::tourExhibits), Field("tourRating", &DBTour::tourRating));
    }
};

// A tag has no number, only its name. It lists its entries itself, and an entry does not know its
// tags: finding the tags of one entry means searching the elementIds of every tag.
struct DBTag {
    std::string name;
    std::vector<int> elementIds;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("name", &DBTag::name), Field("elementIds", &DBTag::elementIds));
    }
};

// Same shape as DBTag but a type of its own, so a list of themes cannot be passed where tags are
// expected.
struct DBTheme {
    std::string name;
    std::vector<int> elementIds;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("name", &DBTheme::name), Field("elementIds", &DBTheme::elementIds));
    }
};

// The image, video, audio and file records differ only in the key and member of their address:
// "imageUrl", "videoUrl", "audioUrl" and "fileUrl". Reading one type's JSON as another would
// therefore miss the address.
struct DBImage {
    int id = 0;
    std::string name;
    std::string imageUrl;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("id", &DBImage::id), Field("name", &DBImage::name),
                               Field("imageUrl", &DBImage::imageUrl));
    }
};

struct DBVideo {
    int id = 0;
    std::string name;
    std::string videoUrl;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("id", &DBVideo::id), Field("name", &DBVideo::name),
                               Field("videoUrl", &DBVideo::videoUrl));
    }
};

struct DBAudio {
    int id = 0;
    std::string name;
    std::string audioUrl;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("id", &DBAudio::id), Field("name", &DBAudio::name),
                               Field("audioUrl", &DBAudio::audioUrl));
    }
};

struct DBFile {
    int id = 0;
    std::string name;
    std::string fileUrl;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("id", &DBFile::id), Field("name", &DBFile::name),
                               Field("fileUrl", &DBFile::fileUrl));
    }
};

// A picture inside an album. Unlike DBImage it has no number, so it can be told apart only by its
// album and its position there.
struct SingleImage {
    std::string name;  // caption
    std::string imageUrl;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("name", &SingleImage::name), Field("imageUrl", &SingleImage::imageUrl));
    }
};

// The pictures are held by value within the album and do not refer to DBImage entries.
struct DBAlbum {
    int id = 0;
    std::string name;
    std::vector<SingleImage> images;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("id", &DBAlbum::id), Field("name", &DBAlbum::name),
                               Field("images", &DBAlbum::images));
    }
};

// Holds two addresses: spriteUrl for the picture shown with the book and bookUrl for the book
// itself.
struct DBBook {
    int id = 0;
    std::string name;
    std::string description;
    std::string spriteUrl;
    std::string bookUrl;  // opened outside the app

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("id", &DBBook::id), Field("name", &DBBook::name),
                               Field("description", &DBBook::description),
                               Field("spriteUrl", &DBBook::spriteUrl), Field("bookUrl", &DBBook::bookUrl));
    }
};

// Fetched one at a time and built from its three values.
struct DBArticle {
    // Articles have no list in RAWDBDataContainer, so an article cannot be found by searching the
    // loaded catalogue; its DBBaseItem entry can only name it.
    int id = 0;
    std::string name;
    std::string articleContent;  // HTML

    // Kept beside the constructor with three values, which would otherwise take away the way to
    // create an empty article.
    DBArticle() = default;
    DBArticle(int id, std::string name, std::string articleContent)
        : id(id), name(std::move(name)), articleContent(std::move(articleContent)) {}

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("id", &DBArticle::id), Field("name", &DBArticle::name),
                               Field("articleContent", &DBArticle::articleContent));
    }
};

// An athlete's entry in the catalogue. It is not the visitor's account, which is DBUserProfile,
// although both have a name and a profilePicUrl.
struct DBProfile {
    // One contest with what is told about taking part in it, despite the plural name; the list is
    // participatedIn.
    struct Contests {
        std::string contestName;
        std::string participationInfo;

        static constexpr auto Fields() {
            using host::json::Field;
            return std::make_tuple(Field("contestName", &Contests::contestName),
                                   Field("participationInfo", &Contests::participationInfo));
        }
    };

    int id = 0;
    std::string name;
    std::string description;
    std::string country;
    std::string profilePicUrl;
    // Dates are plain text here and in debutDate, and no format is laid down, so do not rely on
    // sorting or splitting them as one can with DBBaseItem::addDate.
    std::string birthDate;
    std::string birthPlace;
    std::string club;
    std::string coach;
    std::string debutDate;
    // Starts and victories are numbers and can be calculated with, while the medal members further
    // down are text for display.
    int wCupStarts = 0;
    int wCupVictories = 0;
    int wCupVictoriesInd = 0;
    std::string wCupMedals;
    std::string olympicMedals;
    std::string status;
    std::vector<Contests> participatedIn;
    std::vector<int> relatedMediaElements;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("id", &DBProfile::id), Field("name", &DBProfile::name),
            Field("description", &DBProfile::description), Field("country", &DBProfile::country),
            Field("profilePicUrl", &DBProfile::profilePicUrl), Field("birthDate", &DBProfile::birthDate),
            Field("birthPlace", &DBProfile::birthPlace), Field("club", &DBProfile::club),
            Field("coach", &DBProfile::coach), Field("debutDate", &DBProfile::debutDate),
            Field("wCupStarts", &DBProfile::wCupStarts), Field("wCupVictories", &DBProfile::wCupVictories),
            Field("wCupVictoriesInd", &DBProfile::wCupVictoriesInd),
            Field("wCupMedals", &DBProfile::wCupMedals), Field("olympicMedals", &DBProfile::olympicMedals),
            Field("status", &DBProfile::status), Field("participatedIn", &DBProfile::participatedIn),
            Field("relatedMediaElements", &DBProfile::relatedMediaElements));
    }
};

// The nested types come before the members because a vector member needs their names declared
// first. A question belongs to its quiz and is copied along with it.
struct DBQuiz {
    struct QuizQuestion {
        struct Answer {
            int id = 0;
            std::string answer;

            static constexpr auto Fields() {
                using host::json::Field;
                return std::make_tuple(Field("id", &Answer::id), Field("answer", &Answer::answer));
            }
        };

        std::string question;
        // With answers numbered 4, 9 and 2, a rightAnswer of 9 means the second one, at index 1.
        // Comparing it with an index would go wrong, whereas comparing numbers still works when
        // the answers are shown in another order.
        int rightAnswer = 0;  // the id of the right answer, not its position
        std::vector<Answer> answers;

        static constexpr auto Fields() {
            using host::json::Field;
            return std::make_tuple(Field("question", &QuizQuestion::question),
                                   Field("rightAnswer", &QuizQuestion::rightAnswer),
                                   Field("answers", &QuizQuestion::answers));
        }
    };

    int id = 0;
    std::string name;
    std::string spriteUrl;
    float quizRating = 0;
    std::vector<QuizQuestion> questions;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("id", &DBQuiz::id), Field("name", &DBQuiz::name), Field("spriteUrl", &DBQuiz::spriteUrl),
            Field("quizRating", &DBQuiz::quizRating), Field("questions", &DBQuiz::questions));
    }
};

// A search game within one hall: each clue is solved by finding an exhibit, so a clue names one
// exhibit where a quiz question has a list of answers.
struct DBItemSearch {
    struct SearchQuestion {
        std::string question;  // the clue
        // The exhibit that solves the clue, given by number only; its name and position have to be
        // looked up in the exhibits.
        int exhibitId = 0;

        static constexpr auto Fields() {
            using host::json::Field;
            return std::make_tuple(Field("question", &SearchQuestion::question),
                                   Field("exhibitId", &SearchQuestion::exhibitId));
        }
    };

    int id = 0;
    std::string name;
    int sceneId = 0;  // a SceneIds value
    std::string spriteUrl;
    // The key is plain "rating" here, but "quizRating" for a quiz and "tourRating" for a tour, so
    // code that handles ratings cannot use one key for all three.
    float rating = 0;
    std::vector<SearchQuestion> questions;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("id", &DBItemSearch::id), Field("name", &DBItemSearch::name),
            Field("sceneId", &DBItemSearch::sceneId), Field("spriteUrl", &DBItemSearch::spriteUrl),
            Field("rating", &DBItemSearch::rating), Field("questions", &DBItemSearch::questions));
    }
};

// The author's name and picture are carried in each comment, so it can be shown without looking up
// a user.
struct DBComment {
    std::string authorName;
    std::string profilePicUrl;
    std::string commentText;
    std::string commentDate;  // as the server sends it
    // The default of 0 is not the general chat: a comment meant for it has to set -1 itself.
    int exhibitId = 0;        // -1 is the general chat

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("authorName", &DBComment::authorName), Field("profilePicUrl", &DBComment::profilePicUrl),
            Field("commentText", &DBComment::commentText), Field("commentDate", &DBComment::commentDate),
            Field("exhibitId", &DBComment::exhibitId));
    }
};

// A comments answer of the web API.
struct CommentsContainer {
    // Held by value, unlike the catalogue's shared lists, so copying the container copies every
    // comment.
    std::vector<DBComment> messages;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("messages", &CommentsContainer::messages));
    }
};

// The name doubles as the key: with the kind word in front, exhibit 12 and a quiz numbered 12 stay
// two different achievements.
struct Achievement {
    std::string name;  // kind word and id, e.g. "EXHIBIT_12"
    // ProfileController adds these up in 64 bits, because a sum of several can exceed an int
    // although each one fits.
    int points = 0;

    Achievement() = default;
    Achievement(std::string name, int points) : name(std::move(name)), points(points) {}

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("name", &Achievement::name), Field("points", &Achievement::points));
    }
};

// One finished quiz. A profile may list the same quizId more than once, and
// ProfileController::GetQuizResult takes the first, so the order of the list matters. A
// correctAnswers of 0 is a real result; "no result" is reported as -1 by the reader and not stored
// here.
struct QuizResults {
    int quizId = 0;
    int correctAnswers = 0;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("quizId", &QuizResults::quizId),
                               Field("correctAnswers", &QuizResults::correctAnswers));
    }
};

// The counterpart of QuizResults for item searches. The id member and its key differ, which is why
// the shared lookup in ProfileController is given a member pointer.
struct SearchResults {
    int searchId = 0;
    int correctAnswers = 0;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("searchId", &SearchResults::searchId),
                               Field("correctAnswers", &SearchResults::correctAnswers));
    }
};

// Arrives wrapped in an object under "user". ProfileController keeps it as a pointer to const and
// swaps the whole record after a download, so single members are not updated in place.
struct DBUserProfile {
    std::string email;
    std::string name;
    std::string profilePicUrl;
    // Only numbers are stored, for exhibits and materials alike; to show the saved entries, a
    // caller has to look them up in the catalogue.
    std::vector<int> savedExhibitsIds;
    std::vector<int> savedMaterialsIds;
    // The server's list of what has been earned. The point total is not a field of its own but is
    // added up from this list each time it is asked for.
    std::vector<Achievement> completedAchievements;
    std::vector<QuizResults> quizResults;
    std::vector<SearchResults> searchResults;

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("email", &DBUserProfile::email), Field("name", &DBUserProfile::name),
                               Field("profilePicUrl", &DBUserProfile::profilePicUrl),
                               Field("savedExhibitsIds", &DBUserProfile::savedExhibitsIds),
                               Field("savedMaterialsIds", &DBUserProfile::savedMaterialsIds),
                               Field("completedAchievements", &DBUserProfile::completedAchievements),
                               Field("quizResults", &DBUserProfile::quizResults),
                               Field("searchResults", &DBUserProfile::searchResults));
    }
};

// Hall and position belong together: the coordinates mean something only within the hall given by
// sceneId.
struct DBUserPosition {
    int sceneId = 0;  // a SceneIds value
    host::Vector3 position;

    // Gives hall 0, which is SceneIds::NONE, so an empty position points to no hall.
    DBUserPosition() = default;
    DBUserPosition(int sceneId, host::Vector3 position) : sceneId(sceneId), position(position) {}

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("sceneId", &DBUserPosition::sceneId),
                               Field("position", &DBUserPosition::position));
    }
};

// The whole catalogue as it travels in JSON: fourteen lists, never null.
struct RAWDBDataContainer {
    // The initialisers give every list an object at once, so a new container can be walked without
    // null checks. Code that assigns a list has to keep it that way. Copying the container copies
    // pointers only, and both copies then show the same entries.
    SharedList<DBBaseItem> elements = NewList<DBBaseItem>();
    // Some names differ from the types they hold: artifacts are DBExhibit records, photos are
    // DBImage records and itemsSearch holds DBItemSearch records. The JSON keys follow the list
    // names, not the types.
    SharedList<DBExhibit> artifacts = NewList<DBExhibit>();
    SharedList<DBTour> tours = NewList<DBTour>();
    SharedList<DBTag> tags = NewList<DBTag>();
    SharedList<DBTheme> themes = NewList<DBTheme>();
    SharedList<DBImage> photos = NewList<DBImage>();
    SharedList<DBVideo> videos = NewList<DBVideo>();
    SharedList<DBAlbum> albums = NewList<DBAlbum>();
    SharedList<DBAudio> audio = NewList<DBAudio>();
    SharedList<DBBook> books = NewList<DBBook>();
    SharedList<DBFile> files = NewList<DBFile>();
    SharedList<DBProfile> profiles = NewList<DBProfile>();
    SharedList<DBQuiz> quizzes = NewList<DBQuiz>();
    SharedList<DBItemSearch> itemsSearch = NewList<DBItemSearch>();

    static constexpr auto Fields() {
        using host::json::Field;
        using C = RAWDBDataContainer;
        // A list added above also needs its Field here, or it would stay empty after reading and
        // be missing from what is written.
        return std::make_tuple(
            Field("elements", &C::elements), Field("artifacts", &C::artifacts), Field("tours", &C::tours),
            Field("tags", &C::tags), Field("themes", &C::themes), Field("photos", &C::photos),
            Field("videos", &C::videos), Field("albums", &C::albums), Field("audio", &C::audio),
            Field("books", &C::books), Field("files", &C::files), Field("profiles", &C::profiles),
            Field("quizzes", &C::quizzes), Field("itemsSearch", &C::itemsSearch));
    }
};
