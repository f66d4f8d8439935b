#pragma once
// The suggestions of the article, book and athlete viewers: other items of the same kind, most
// viewed first (the first of equal counts winning), at most MAY_LIKE_NUMBER, built one row a frame
// as the rows of the catalogue's list row.
#include <vector>

#include "host/core/Object.h"
#include "host/core/Task.h"

namespace ui {

struct Suggestion {
    int id = 0;
    int hitCounter = 0;
};

// Drops the first candidate of that id (the item shown).
void RemoveFirst(std::vector<Suggestion>& candidates, int id);
// The ids to suggest: the candidates ordered most viewed first, cut to MAY_LIKE_NUMBER.
std::vector<int> MayLikeIds(std::vector<Suggestion> candidates);
// The view count of a catalogue entry; 0 when the catalogue has no entry of that id.
int HitCountOf(int id);

// Hides every row under `root` and adds one row a frame for the ids, each shown and then filled
// with the row's SetItem; the rows' own fitters get the layout fix.
host::Task FillMayLikeRows(host::Ref<host::Object> root, host::Ref<host::Object> rowTemplate,
                           std::vector<int> ids);

}  // namespace ui
