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

// Where each entry of a selection by swapping ends: for positions p = 0, 1, ... while p <
// `sortingNumber`, the first entry from p on with the lowest key (the highest with
// `highestFirst`) is swapped into p. Keys compare as bytes. Entry i of the result is the index
// of the entry that ends at position i. Done with a tree of minima, in n log n.
std::vector<size_t> SelectionBySwapping(const std::vector<std::string>& keys, bool highestFirst,
                                        int sortingNumber);

// A selection by swapping over positions 0 to lastSortedIndex - 1: the first `sortingNumber`
// positions each take the best of what follows. Equal keys never replace the best found, so the
// first of them wins. An order outside the four leaves the entries as they are.
template <class T>
void SortList(std::vector<T>& entries, Sorting sorting, int sortingNumber, int lastSortedIndex,
              std::string_view locale) {
    if (sorting < Sorting::NameAZ || sorting > Sorting::OldFirst) return;
    const int last = std::min(lastSortedIndex, static_cast<int>(entries.size()));
    if (last < 2 || sortingNumber < 1) return;
    const bool byName = sorting == Sorting::NameAZ || sorting == Sorting::NameZA;
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(last));
    for (int i = 0; i < last; ++i) {
        const auto& record = detail::Record(entries[static_cast<size_t>(i)]);
        keys.push_back(host::text::SortKey(byName ? record.name : record.addDate, locale));
    }
    const bool highestFirst = sorting == Sorting::NameZA || sorting == Sorting::NewFirst;
    const std::vector<size_t> order = SelectionBySwapping(keys, highestFirst, sortingNumber);
    std::vector<T> sorted;
    sorted.reserve(order.size());
    for (size_t from : order) sorted.push_back(std::move(entries[from]));
    std::move(sorted.begin(), sorted.end(), entries.begin());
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
