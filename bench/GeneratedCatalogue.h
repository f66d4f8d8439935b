/*
 * Builds a whole catalogue in memory by arithmetic on a record's index, with no clock, random
 * source or input file. One loop adds a record to each list per pass, and the index serves as the
 * id, where a record has one, and as the seed for its words. Nested parts such as tour stops and
 * quiz questions are seeded by their own small index, so they repeat from record to record.
 */
#pragma once
// A full-size catalogue for the benchmarks: realistic records, the same for every run.
#include <memory>
#include <string>

#include "content/Records.h"

namespace bench {

// Steps through the table by 13, which shares no factor with 16, so a word returns only after 16
// others have been used. Words(1, 3) takes entries 7, 4 and 1: "medal relay biathlon". Seeds 16
// apart give the same text. The seed must not be negative, or the index would be too.
inline std::string Words(int seed, int count) {
    static const char* words[] = {"rifle",   "biathlon", "snow",   "range", "relay",  "sprint",
                                  "pursuit", "medal",    "winter", "trail", "target", "stock",
                                  "wax",     "binding",  "coach",  "season"};
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += ' ';
        out += words[(seed * 7 + i * 13) % 16];
    }
    return out;
}

// An envelope of realistic records: names, descriptions, addresses and id lists of typical size.
inline RAWDBDataContainer Generate(int perList) {
    RAWDBDataContainer e;
    auto url = [](const char* kind, int id) {
        return "https://morvane.example/media/" + std::string(kind) + "/" + std::to_string(id) + ".jpg";
    };
    // Ids run from 0 to perList - 1 and match the place in the list. Zero leaves the lists as the
    // container made them.
    for (int i = 0; i < perList; ++i) {
        e.elements->push_back(std::make_shared<DBBaseItem>(i, Words(i, 4), "Image", ItemType::Image,
                                                           url("thumb", i), "20240115", i % 300));
        auto x = std::make_shared<DBExhibit>();
        // Scene ids cycle through 1 to 5, so record 7 lands in scene 3.
        x->id = i, x->name = Words(i, 3), x->description = Words(i, 60), x->sceneId = SceneIds(1 + i % 5);
        x->assetName = "model_" + std::to_string(i), x->position = {1.5f * i, 0, -0.25f * i};
        // Related ids are not held to the list's range. With perList 10, exhibit 9 points to 10,
        // 11 and 12, which no generated exhibit has, so a benchmark must not count on finding each
        // one.
        x->rotation = {0, 90.5f, 0}, x->relatedExhibits = {i + 1, i + 2, i + 3}, x->relatedMedia = {i, i + 7};
        e.artifacts->push_back(x);
        auto t = std::make_shared<DBTour>();
        t->id = i, t->sceneId = 1 + i % 5, t->tourName = Words(i, 3), t->tourDescription = Words(i, 40);
        t->spriteUrl = url("tour", i), t->audioUrl = url("audio", i), t->achievementPoints = 40,
        t->tourRating = 4.25f;
        // Seeded by s alone, so all tours carry the same four stops.
        for (int s = 0; s < 4; ++s) t->tourExhibits.push_back({s, url("stop", s), Words(s, 20)});
        e.tours->push_back(t);
        e.tags->push_back(std::make_shared<DBTag>(DBTag{Words(i, 1), {i, i + 1, i + 2, i + 3, i + 4}}));
        e.themes->push_back(std::make_shared<DBTheme>(DBTheme{Words(i, 2), {i, i + 10, i + 20, i + 30}}));
        e.photos->push_back(std::make_shared<DBImage>(DBImage{i, Words(i, 3), url("photo", i)}));
        e.videos->push_back(std::make_shared<DBVideo>(DBVideo{i, Words(i, 3), url("video", i)}));
        auto a = std::make_shared<DBAlbum>();
        a->id = i, a->name = Words(i, 3);
        for (int p = 0; p < 4; ++p) a->images.push_back({Words(p, 3), url("album", p)});
        e.albums->push_back(a);
        e.audio->push_back(std::make_shared<DBAudio>(DBAudio{i, Words(i, 3), url("audio", i)}));
        e.books->push_back(
            std::make_shared<DBBook>(DBBook{i, Words(i, 3), Words(i, 40), url("cover", i), url("book", i)}));
        e.files->push_back(std::make_shared<DBFile>(DBFile{i, Words(i, 3), url("file", i)}));
        auto p = std::make_shared<DBProfile>();
        p->id = i, p->name = Words(i, 2), p->description = Words(i, 80), p->country = "Norway";
        p->profilePicUrl = url("face", i), p->birthDate = "12.03.1979", p->club = Words(i, 2);
        p->wCupStarts = 120, p->wCupMedals = "3 gold, 1 silver", p->status = "Retired";
        p->participatedIn = {{"Winter Games 2006", Words(i, 20)}, {"World Championships 2009", Words(i, 20)}};
        p->relatedMediaElements = {i, i + 1};
        e.profiles->push_back(p);
        auto q = std::make_shared<DBQuiz>();
        q->id = i, q->name = Words(i, 3), q->spriteUrl = url("quiz", i), q->quizRating = 3.5f;
        for (int n = 0; n < 5; ++n) {
            DBQuiz::QuizQuestion question;
            question.question = Words(n, 10);
            // Matches one of the answer ids 0 to 3 made below; keep it in that range if the number
            // of answers changes.
            question.rightAnswer = 2;
            for (int k = 0; k < 4; ++k) question.answers.push_back({k, Words(k, 3)});
            q->questions.push_back(question);
        }
        e.quizzes->push_back(q);
        auto s = std::make_shared<DBItemSearch>();
        s->id = i, s->name = Words(i, 3), s->sceneId = 2, s->spriteUrl = url("search", i), s->rating = 4;
        for (int n = 0; n < 4; ++n) s->questions.push_back({Words(n, 12), n});
        e.itemsSearch->push_back(s);
    }
    return e;
}

}  // namespace bench
