#pragma once
// The orders of the interface's lists, shared by every list that offers them, and the
// most-viewed-first step that puts the commonest items at the head of a list.
//
//   ui::SortList(entries, order, n - 1, n, ui::ListLocale());   // the whole list in `order`
//   ui::MostViewedFirst(entries, 4);                             // then the four most viewed first
//
// Entries are records, or pointers to records, with the texts `name` and `addDate` ("yyyyMMdd")
// and the whole number `hitCounter`. Keys compare with the locale's collation, not byte order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/formats/Text.h"

enum class Sorting : int32_t { NameAZ = 0, NameZA = 1, NewFirst = 2, OldFirst = 3 };

namespace ui {

// The locale the lists compare and lower-case by: the interface language.
std::string ListLocale();

// A name filter: a name passes when, lower-cased by the locale's rules, it holds the filter
// lower-cased the same way. The empty filter passes every name.
class NameFilter {
public:
    NameFilter(std::string_view filter, std::string locale);
    bool Passes(std::string_view name) const;

private:
    std::string locale;
    std::string lowered;
};

namespace detail {
template <class T>
const auto& Record(const T& entry) {
    if constexpr (requires { *entry; })
        return *entry;
    else
        return entry;
}
}  // namespace detail

// A selection by swapping over positions 0 to lastSortedIndex - 1: the first `sortingNumber`
// positions each take the best of what follows. Equal keys never replace the best found, so the
// first of them wins. An order outside the four leaves the entries as they are.
template <class T>
void SortList(std::vector<T>& entries, Sorting sorting, int sortingNumber, int lastSortedIndex,
              std::string_view locale) {
    auto moves = [&](const T& best, const T& other) {
        const auto& b = detail::Record(best);
        const auto& o = detail::Record(other);
        switch (sorting) {
            case Sorting::NameAZ:
                return host::text::Compare(b.name, o.name, locale) > 0;
            case Sorting::NameZA:
                return host::text::Compare(b.name, o.name, locale) < 0;
            case Sorting::NewFirst:
                return host::text::Compare(b.addDate, o.addDate, locale) < 0;
            case Sorting::OldFirst:
                return host::text::Compare(b.addDate, o.addDate, locale) > 0;
        }
        return false;
    };
    if (sorting < Sorting::NameAZ || sorting > Sorting::OldFirst) return;
    const int last = std::min(lastSortedIndex, static_cast<int>(entries.size()));
    for (int p = 0; p < sortingNumber && p < last; ++p) {
        int best = p;
        for (int q = p + 1; q < last; ++q)
            if (moves(entries[best], entries[q])) best = q;
        if (best != p) std::swap(entries[p], entries[best]);
    }
}

// For positions i = 0, 1, ... while i < min(n - 1, positions): swaps into position i the first
// entry from i on with the highest view count. What the swaps move stays where they put it.
template <class T>
void MostViewedFirst(std::vector<T>& entries, int positions) {
    const int n = static_cast<int>(entries.size());
    for (int i = 0; i < std::min(n - 1, positions); ++i) {
        int best = i;
        for (int q = i + 1; q < n; ++q)
            if (detail::Record(entries[q]).hitCounter > detail::Record(entries[best]).hitCounter) best = q;
        if (best != i) std::swap(entries[i], entries[best]);
    }
}

}  // namespace ui
