#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "content/Constants.h"
#include "content/Records.h"
#include "host/formats/Json.h"

namespace {

namespace json = host::json;

constexpr const char* EMPTY_ENVELOPE =
    R"({"elements":[],"artifacts":[],"tours":[],"tags":[],"themes":[],"photos":[],"videos":[],)"
    R"("albums":[],"audio":[],"books":[],"files":[],"profiles":[],"quizzes":[],"itemsSearch":[]})";

// Lists of the envelope that are absent or hold something.
int NullLists(const RAWDBDataContainer& data) {
    int nulls = 0;
    std::apply([&](const auto&... field) { ((nulls += (data.*(field.member) == nullptr)), ...); },
               RAWDBDataContainer::Fields());
    return nulls;
}

TEST(RecordsEnvelope, ReadsMissingListsAsEmptyOnes) {
    RAWDBDataContainer constructed;
    EXPECT_EQ(NullLists(constructed), 0);
    EXPECT_EQ(json::Write(constructed), EMPTY_ENVELOPE);

    RAWDBDataContainer empty;
    ASSERT_TRUE(json::Read("{}", empty));
    EXPECT_EQ(NullLists(empty), 0);
    EXPECT_EQ(json::Write(empty), EMPTY_ENVELOPE);

    RAWDBDataContainer data;
    ASSERT_TRUE(
        json::Read(R"({"tours":[{"id":3,"tourName":"North"},{"id":4}],"photos":null,"tags":{}})", data));
    EXPECT_EQ(NullLists(data), 0);
    ASSERT_EQ(data.tours->size(), 2u);
    EXPECT_EQ((*data.tours)[0]->tourName, "North");
    EXPECT_EQ((*data.tours)[1]->id, 4);
    std::string expected = EMPTY_ENVELOPE;
    expected.replace(expected.find(R"("tours":[])") + 9, 0,
                     R"({"id":3,"sceneId":0,"tourName":"North","tourDescription":"","spriteUrl":"",)"
                     R"("audioUrl":"","achievementPoints":0,"tourExhibits":[],"tourRating":0},)"
                     R"({"id":4,"sceneId":0,"tourName":"","tourDescription":"","spriteUrl":"",)"
                     R"("audioUrl":"","achievementPoints":0,"tourExhibits":[],"tourRating":0})");
    EXPECT_EQ(json::Write(data), expected);
}

TEST(RecordsExhibit, ReadsPlacementAndKeepsDefaultsForMissingKeys) {
    DBExhibit exhibit;
    exhibit.relatedMedia = {9};
    exhibit.rotation = {0, 90, 0};
    ASSERT_TRUE(json::Read(R"({"id":12,"sceneId":2,"position":{"x":1.5,"y":0,"z":-2},"relatedExhibits":[3]})",
                           exhibit));
    EXPECT_EQ(exhibit.sceneId, SceneIds::HallOfFame);
    EXPECT_EQ(exhibit.position, (host::Vector3{1.5f, 0, -2}));
    EXPECT_EQ(exhibit.rotation, host::Vector3::Zero());
    EXPECT_TRUE(exhibit.relatedMedia.empty());
    EXPECT_EQ(json::Write(exhibit), R"({"id":12,"name":"","description":"","sceneId":2,"assetName":"",)"
                                    R"("position":{"x":1.5,"y":0,"z":-2},"rotation":{"x":0,"y":0,"z":0},)"
                                    R"("relatedExhibits":[3],"relatedMedia":[]})");
}

TEST(RecordsKinds, KeepEveryNumberTheDataCarries) {
    struct Case {
        int number;
        ItemType kind;
    };
    for (auto [number, kind] : {Case{1, ItemType::Exhibit}, Case{256, ItemType::File}, Case{3, ItemType{3}},
                                Case{512, ItemType{512}}, Case{-1, ItemType{-1}}}) {
        std::string text = R"({"id":1,"itemTypeId":)" + std::to_string(number) + "}";
        DBBaseItem item;
        ASSERT_TRUE(json::Read(text, item));
        EXPECT_EQ(item.itemTypeId, kind);
        EXPECT_NE(json::Write(item).find("\"itemTypeId\":" + std::to_string(number) + ","),
                  std::string::npos);
    }
    // The plain int hall fields read the same numbers as the typed one.
    for (int hall : {-1, 0, 5, 6, 99}) {
        std::string text = R"({"sceneId":)" + std::to_string(hall) + "}";
        DBExhibit exhibit;
        DBTour tour;
        DBItemSearch search;
        DBUserPosition position;
        ASSERT_TRUE(json::Read(text, exhibit) && json::Read(text, tour) && json::Read(text, search) &&
                    json::Read(text, position));
        EXPECT_EQ(static_cast<int>(exhibit.sceneId), hall);
        EXPECT_EQ(tour.sceneId, hall);
        EXPECT_EQ(search.sceneId, hall);
        EXPECT_EQ(position.sceneId, hall);
    }
}

template <class T>
bool ReadsBack(const char* text) {
    T record;
    return json::Read(text, record) && json::Write(record) == text;
}

// One record of every shape, filled through its constructor or field by field, with the exact text
// it writes; each text also reads back to the same record.
TEST(RecordsWrite, EveryRecordWritesItsFieldsInOrder) {
    DBTour tour;
    tour.id = 7;
    tour.sceneId = 4;
    tour.tourName = "Origins";
    tour.achievementPoints = 50;
    tour.tourExhibits = {{12, "a.mp3", "first"}};
    tour.tourRating = 4.5f;

    DBProfile profile;
    profile.id = 30;
    profile.name = "Ann";
    profile.wCupStarts = 120;
    profile.wCupVictoriesInd = 8;
    profile.participatedIn = {{"Oslo", "2nd"}};
    profile.relatedMediaElements = {5, 6};

    DBQuiz quiz;
    quiz.id = 2;
    quiz.quizRating = 0.1f;
    quiz.questions = {{"Who?", 11, {{10, "A"}, {11, "B"}}}};

    DBItemSearch search;
    search.id = 3;
    search.sceneId = 2;
    search.rating = 3;
    search.questions = {{"Find the rifle", 12}};

    DBUserProfile user;
    user.email = "a@b.c";
    user.savedExhibitsIds = {12};
    user.completedAchievements = {Achievement("EXHIBIT_12", 10)};
    user.quizResults = {{2, 1}};
    user.searchResults = {{3, 0}};

    struct Case {
        const char* record;
        std::string written;
        const char* expected;
        bool (*readsBack)(const char*);
    };
    const Case cases[] = {
        {"DBBaseItem",
         json::Write(DBBaseItem(5, "Sled", "Exhibit", ItemType::Exhibit, "s.png", "20240131", 9)),
         R"({"id":5,"name":"Sled","itemType":"Exhibit","itemTypeId":1,"spriteUrl":"s.png","addDate":"20240131",)"
         R"("hitCounter":9})",
         ReadsBack<DBBaseItem>},
        {"DBTour", json::Write(tour),
         R"({"id":7,"sceneId":4,"tourName":"Origins","tourDescription":"","spriteUrl":"","audioUrl":"",)"
         R"("achievementPoints":50,"tourExhibits":[{"exhibitId":12,"audioUrl":"a.mp3","description":"first"}],)"
         R"("tourRating":4.5})",
         ReadsBack<DBTour>},
        {"DBTag", json::Write(DBTag{"Rifles", {1, 2}}), R"({"name":"Rifles","elementIds":[1,2]})",
         ReadsBack<DBTag>},
        {"DBTheme", json::Write(DBTheme{"Winter", {}}), R"({"name":"Winter","elementIds":[]})",
         ReadsBack<DBTheme>},
        {"DBImage", json::Write(DBImage{1, "n", "i.png"}), R"({"id":1,"name":"n","imageUrl":"i.png"})",
         ReadsBack<DBImage>},
        {"DBVideo", json::Write(DBVideo{2, "n", "v.mp4"}), R"({"id":2,"name":"n","videoUrl":"v.mp4"})",
         ReadsBack<DBVideo>},
        {"DBAudio", json::Write(DBAudio{3, "n", "a.mp3"}), R"({"id":3,"name":"n","audioUrl":"a.mp3"})",
         ReadsBack<DBAudio>},
        {"DBFile", json::Write(DBFile{4, "n", "f.pdf"}), R"({"id":4,"name":"n","fileUrl":"f.pdf"})",
         ReadsBack<DBFile>},
        {"DBAlbum", json::Write(DBAlbum{6, "Album", {{"c", "p.jpg"}}}),
         R"({"id":6,"name":"Album","images":[{"name":"c","imageUrl":"p.jpg"}]})", ReadsBack<DBAlbum>},
        {"DBBook", json::Write(DBBook{8, "Book", "d", "c.png", "b.pdf"}),
         R"({"id":8,"name":"Book","description":"d","spriteUrl":"c.png","bookUrl":"b.pdf"})",
         ReadsBack<DBBook>},
        {"DBArticle", json::Write(DBArticle(9, "Art", "<p>x</p>")),
         R"({"id":9,"name":"Art","articleContent":"<p>x</p>"})", ReadsBack<DBArticle>},
        {"DBProfile", json::Write(profile),
         R"({"id":30,"name":"Ann","description":"","country":"","profilePicUrl":"","birthDate":"",)"
         R"("birthPlace":"","club":"","coach":"","debutDate":"","wCupStarts":120,"wCupVictories":0,)"
         R"("wCupVictoriesInd":8,"wCupMedals":"","olympicMedals":"","status":"",)"
         R"("participatedIn":[{"contestName":"Oslo","participationInfo":"2nd"}],"relatedMediaElements":[5,6]})",
         ReadsBack<DBProfile>},
        {"DBQuiz", json::Write(quiz),
         R"({"id":2,"name":"","spriteUrl":"","quizRating":0.1,"questions":[{"question":"Who?","rightAnswer":11,)"
         R"("answers":[{"id":10,"answer":"A"},{"id":11,"answer":"B"}]}]})",
         ReadsBack<DBQuiz>},
        {"DBItemSearch", json::Write(search),
         R"({"id":3,"name":"","sceneId":2,"spriteUrl":"","rating":3,)"
         R"("questions":[{"question":"Find the rifle","exhibitId":12}]})",
         ReadsBack<DBItemSearch>},
        {"DBComment", json::Write(DBComment{"Ann", "p.png", "Hi", "2024-01-31", -1}),
         R"({"authorName":"Ann","profilePicUrl":"p.png","commentText":"Hi","commentDate":"2024-01-31",)"
         R"("exhibitId":-1})",
         ReadsBack<DBComment>},
        {"DBUserProfile", json::Write(user),
         R"({"email":"a@b.c","name":"","profilePicUrl":"","savedExhibitsIds":[12],"savedMaterialsIds":[],)"
         R"("completedAchievements":[{"name":"EXHIBIT_12","points":10}],"quizResults":[{"quizId":2,)"
         R"("correctAnswers":1}],"searchResults":[{"searchId":3,"correctAnswers":0}]})",
         ReadsBack<DBUserProfile>},
        {"DBUserPosition", json::Write(DBUserPosition(5, {1, 2.5f, -3})),
         R"({"sceneId":5,"position":{"x":1,"y":2.5,"z":-3}})", ReadsBack<DBUserPosition>},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.written, c.expected) << c.record;
        EXPECT_TRUE(c.readsBack(c.expected)) << c.record;
    }
}

TEST(RecordsEnvelope, ReadsEveryListUnderItsKey) {
    RAWDBDataContainer data;
    ASSERT_TRUE(json::Read(R"({"elements":[{"id":1}],"artifacts":[{"id":2}],"tours":[{"id":3}],)"
                           R"("tags":[{"name":"t"}],"themes":[{"name":"h"}],"photos":[{"id":4}],)"
                           R"("videos":[{"id":5}],"albums":[{"id":6}],"audio":[{"id":7}],"books":[{"id":8}],)"
                           R"("files":[{"id":9}],"profiles":[{"id":10}],"quizzes":[{"id":11}],)"
                           R"("itemsSearch":[{"id":12}]})",
                           data));
    EXPECT_EQ(data.elements->at(0)->id, 1);
    EXPECT_EQ(data.artifacts->at(0)->id, 2);
    EXPECT_EQ(data.tours->at(0)->id, 3);
    EXPECT_EQ(data.tags->at(0)->name, "t");
    EXPECT_EQ(data.themes->at(0)->name, "h");
    EXPECT_EQ(data.photos->at(0)->id, 4);
    EXPECT_EQ(data.videos->at(0)->id, 5);
    EXPECT_EQ(data.albums->at(0)->id, 6);
    EXPECT_EQ(data.audio->at(0)->id, 7);
    EXPECT_EQ(data.books->at(0)->id, 8);
    EXPECT_EQ(data.files->at(0)->id, 9);
    EXPECT_EQ(data.profiles->at(0)->id, 10);
    EXPECT_EQ(data.quizzes->at(0)->id, 11);
    EXPECT_EQ(data.itemsSearch->at(0)->id, 12);
}

TEST(ConstantsAppUrl, TakesOnlyAbsoluteHttpAddresses) {
    EXPECT_EQ(Constants::APP_URL(), "https://morvane.example/");
    struct Case {
        const char* url;
        const char* configured;  // null: refused
    };
    const Case cases[] = {
        {"https://museum.example", "https://museum.example/"},
        {"http://127.0.0.1:8080/base", "http://127.0.0.1:8080/base/"},
        {"HTTPS://Museum.example/", "HTTPS://Museum.example/"},
        {"ftp://museum.example/", nullptr},
        {"museum.example/", nullptr},
        {"", nullptr},
        {"https://", nullptr},
        {"https:///api", nullptr},
        {"https://museum .example/", nullptr},
        {"https://museum.example/?q=1", nullptr},
        {"https://museum.example/#top", nullptr},
        {"file:///etc/", nullptr},
    };
    for (const auto& c : cases) {
        std::string before = Constants::APP_URL();
        EXPECT_EQ(Constants::ConfigureAppUrl(c.url), c.configured != nullptr) << c.url;
        EXPECT_EQ(Constants::APP_URL(), c.configured ? c.configured : before) << c.url;
    }
}

}  // namespace
