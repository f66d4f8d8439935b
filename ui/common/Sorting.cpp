/*
 * Holds the parts of list sorting and name filtering that do not depend on the entry type.
 * SelectionBySwapping works on keys alone and returns a permutation, which SortList then applies
 * to the entries.
 */
#include "ui/common/Sorting.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "content/LocalizationText.h"

namespace ui {

std::vector<size_t> SelectionBySwapping(const std::vector<std::string>& keys, bool highestFirst,
                                        int sortingNumber) {
    const size_t n = keys.size();
    // Ranks: equal keys rank alike, so the tree's tie goes to the nearer position.
    std::vector<size_t> byKey(n);
    for (size_t i = 0; i < n; ++i) byKey[i] = i;
    std::sort(byKey.begin(), byKey.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<size_t> rank(n);
    for (size_t i = 0, r = 0; i < n; ++i) {
        // The rank grows only where the key changes: keys b, a, b get ranks 1, 0, 1.
        if (i > 0 && keys[byKey[i]] != keys[byKey[i - 1]]) ++r;
        rank[byKey[i]] = r;
    }
    // Turning the ranks round lets the same search for a minimum find the highest key, and equal
    // keys stay equal: with n = 3, ranks 1, 0, 1 become 2, 3, 2.
    if (highestFirst)
        for (size_t& r : rank) r = n - r;

    // A tree of minima over (rank, position); leaves past the end never win.
    size_t leaves = 1;
    while (leaves < n) leaves *= 2;
    using Node = std::pair<size_t, size_t>;
    const Node none{SIZE_MAX, SIZE_MAX};
    std::vector<Node> tree(2 * leaves, none);
    auto set = [&](size_t position) {
        size_t at = leaves + position;
        tree[at] = {rank[position], position};
        for (at /= 2; at >= 1; at /= 2) tree[at] = std::min(tree[2 * at], tree[2 * at + 1]);
    };
    for (size_t i = 0; i < n; ++i) tree[leaves + i] = {rank[i], i};
    for (size_t at = leaves - 1; at >= 1; --at) tree[at] = std::min(tree[2 * at], tree[2 * at + 1]);
    auto firstBest = [&](size_t from) {
        Node best = none;
        // Walks up from both ends of the half-open range, taking a node whenever it sticks out of
        // its parent's range. With n = 3, four leaves and from = 1, it starts at 5 and 7, takes
        // nodes 5 and 6, and stops.
        for (size_t lo = from + leaves, hi = n + leaves; lo < hi; lo /= 2, hi /= 2) {
            if (lo & 1) best = std::min(best, tree[lo++]);
            if (hi & 1) best = std::min(best, tree[--hi]);
        }
        return best.second;
    };

    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    const size_t positions = std::min(n, static_cast<size_t>(std::max(sortingNumber, 0)));
    for (size_t p = 0; p < positions; ++p) {
        const size_t best = firstBest(p);
        if (best == p) continue;
        std::swap(order[p], order[best]);
        // The rank travels with its entry, so both leaves must be set again before the next
        // search.
        std::swap(rank[p], rank[best]);
        set(p);
        set(best);
    }
    return order;
}

std::string ListLocale() {
    return LocalizationText::Language();
}

// Lower-casing reads the member, since the parameter has already been moved from; this relies on
// locale being declared before lowered.
NameFilter::NameFilter(std::string_view filter, std::string locale)
    : locale(std::move(locale)), lowered(host::text::ToLower(filter, this->locale)) {}

bool NameFilter::Passes(std::string_view name) const {
    return lowered.empty() || host::text::ToLower(name, locale).find(lowered) != std::string::npos;
}

}  // namespace ui
