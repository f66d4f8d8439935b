// The list orders over the locale's collation, the most viewed first with ties, and the
// lower-cased name match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Records.h"
#include "ui/common/Sorting.h"

namespace {

struct Entry {
    std::string name;
    std::string addDate;
    int hitCounter = 0;
    int id = 0;
};

std::vector<int> Ids(const std::vector<Entry>& entries) {
    std::vector<int> ids;
    for (const Entry& e : entries) ids.push_back(e.id);
    return ids;
}

TEST(SortingTest, TheFourOrdersCompareByTheLocaleAndTakeTheFirstOfEqualKeys) {
    const std::vector<Entry> names = {{"ezra", "20180301", 0, 1},
                                      {"Éclair", "20170512", 0, 2},
                                      {"apple", "20181120", 0, 3},
                                      {"Zebra", "2016", 0, 4}};
    struct Case {
        Sorting order;
        std::vector<Entry> entries;
        std::vector<int> ids;
    };
    const std::vector<Case> cases = {
        // Accents and capitals sort with their letters, not after "z" nor before "a".
        {Sorting::NameAZ, names, {3, 2, 1, 4}},
        {Sorting::NameZA, names, {4, 1, 2, 3}},
        {Sorting::NewFirst, names, {3, 1, 2, 4}},
        {Sorting::OldFirst, names, {4, 2, 1, 3}},
        // Equal keys: the first one found wins, and the swaps may turn them about.
        {Sorting::NameAZ, {{"b", "", 0, 1}, {"b", "", 0, 2}, {"a", "", 0, 3}}, {3, 2, 1}},
        {Sorting::NewFirst, {{"", "2018", 0, 1}, {"", "2018", 0, 2}, {"", "2017", 0, 3}}, {1, 2, 3}},
        // Any other order leaves the list alone.
        {static_cast<Sorting>(7), names, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::vector<Entry> entries = c.entries;
        int n = static_cast<int>(entries.size());
        ui::SortList(entries, c.order, n - 1, n, "en");
        EXPECT_EQ(Ids(entries), c.ids) << static_cast<int>(c.order) << " from " << c.entries[0].name;
    }
}

TEST(SortingTest, OnlyTheFirstPositionsTakeTheirBestWhenAskedForFewer) {
    std::vector<Entry> entries = {
        {"d", "", 0, 1}, {"c", "", 0, 2}, {"b", "", 0, 3}, {"a", "", 0, 4}, {"e", "", 0, 5}};
    // Two positions sorted over the first four entries: the fifth is not looked at.
    ui::SortList(entries, Sorting::NameAZ, 2, 4, "en");
    EXPECT_EQ(Ids(entries), (std::vector<int>{4, 3, 2, 1, 5}));
}

// The selection as written out: each position takes the first best key of what follows.
void ReferenceSelection(std::vector<Entry>& entries, Sorting order, int sortingNumber, int last) {
    auto moves = [&](const Entry& best, const Entry& q) {
        switch (order) {
            case Sorting::NameAZ:
                return host::text::Compare(best.name, q.name, "en") > 0;
            case Sorting::NameZA:
                return host::text::Compare(best.name, q.name, "en") < 0;
            case Sorting::NewFirst:
                return host::text::Compare(best.addDate, q.addDate, "en") < 0;
            case Sorting::OldFirst:
                return host::text::Compare(best.addDate, q.addDate, "en") > 0;
        }
        return false;
    };
    for (int p = 0; p < sortingNumber; ++p) {
        int best = p;
        for (int q = p + 1; q < last; ++q)
            if (moves(entries[best], entries[q])) best = q;
        std::swap(entries[p], entries[best]);
    }
}

TEST(SortingTest, TheOrdersEndAsTheSelectionWrittenOutWouldLeaveThem) {
    // Few distinct keys, so that ties are everywhere; names that differ only in case or accent.
    const char* names[] = {"a", "A", "á", "b", "B", "ab", "Ab"};
    const char* dates[] = {"20180101", "20170101", "20180101", "2019"};
    for (int seed = 0; seed < 200; ++seed) {
        std::vector<Entry> entries;
        const int n = seed % 23;
        for (int i = 0; i < n; ++i)
            entries.push_back({names[(seed * 5 + i * 3) % 7], dates[(seed + i * i) % 4], 0, i});
        const Sorting order = static_cast<Sorting>(seed % 4);
        const int sortingNumber = seed % 3 == 0 ? std::min(n - 1, 3) : n - 1;
        const int last = seed % 3 == 0 ? std::min(n, 4) : n;
        std::vector<Entry> expected = entries;
        ReferenceSelection(expected, order, sortingNumber, last);
        ui::SortList(entries, order, sortingNumber, last, "en");
        EXPECT_EQ(Ids(entries), Ids(expected)) << "seed " << seed;
    }
}

TEST(SortingTest, MostViewedFirstTakesTheFirstOfEqualCountsAndStopsBeforeTheLast) {
    struct Case {
        std::vector<int> counts;  // the ids are 1, 2, ... in this order
        int positions;
        std::vector<int> ids;
    };
    const std::vector<Case> cases = {
        {{5, 9, 9, 1}, 4, {2, 3, 1, 4}},
        // The entry displaced from the front stays where the swap put it.
        {{1, 1, 1, 1, 1, 9}, 4, {6, 2, 3, 4, 5, 1}},
        // Three entries: positions 0 and 1 only.
        {{1, 2, 3}, 4, {3, 2, 1}},
        {{7}, 4, {1}},
        {{}, 4, {}},
    };
    for (const Case& c : cases) {
        std::vector<Entry> entries;
        for (size_t i = 0; i < c.counts.size(); ++i)
            entries.push_back({"", "", c.counts[i], static_cast<int>(i) + 1});
        ui::MostViewedFirst(entries, c.positions);
        EXPECT_EQ(Ids(entries), c.ids) << c.counts.size() << " entries";
    }
}

TEST(SortingTest, PointersToRecordsSortLikeRecords) {
    std::vector<std::shared_ptr<DBBaseItem>> items = {
        std::make_shared<DBBaseItem>(1, "b", "Video", ItemType::Video, "", "", 1),
        std::make_shared<DBBaseItem>(2, "a", "Video", ItemType::Video, "", "", 2)};
    ui::SortList(items, Sorting::NameAZ, 1, 2, "en");
    EXPECT_EQ(items[0]->id, 2);
}

TEST(SortingTest, TheNameMatchLowerCasesBothSidesByTheLocale) {
    struct Case {
        std::string name, filter, locale;
        bool found;
    };
    const std::vector<Case> cases = {
        {"Relay Final", "", "en", true},
        {"relay final", "RELAY", "en", true},
        {"Éclair de lune", "éCLAIR", "en", true},
        {"Eclair", "éclair", "en", false},
        // A dotted capital I lower-cases to a plain i in Turkish only.
        {"İstanbul", "ist", "tr", true},
        {"İstanbul", "ist", "en", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::NameFilter(c.filter, c.locale).Passes(c.name), c.found) << c.name << " / " << c.filter;
}

}  // namespace
