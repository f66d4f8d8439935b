#pragma once
// How every list of the interface builds its rows; no list writes its own loop.
//
//   ui::ListSpec spec{container, rowTemplate};
//   spec.firstOwnedIndex = 2;                        // children before it are fixed parts of the list
//   spec.fillOrder = ui::FillOrder::ShowThenFill;
//   ui::BuildRows(spec, records, [](host::Object& row, const Record& r) { ... });   // all at once
//   StartTask(ui::BuildRowsPerFrame(spec, records, fill));                         // one a frame
//
// A build hides the container's children from the first index the list owns, then for each
// record takes a free copy of the row template from the object pool, attaches it as the
// container's last child keeping its local placement, and shows and fills it in the list's order.
// Rows are never destroyed: a hidden row is free again, for this list or any other list that uses
// the same template. A build run one row a frame is a frame task of the panel that started it, so
// it ends when that panel is hidden; after each row it switches a layout fitter off (the row's
// own unless the list names one) and on again at the end of that frame or in the next one, which
// forces a fresh layout.
#include <cstddef>
#include <functional>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/ui/LayoutFitter.h"

namespace ui {

enum class FillOrder { ShowThenFill, FillThenShow };

struct ListSpec {
    host::Ref<host::Object> container;
    host::Ref<host::Object> rowTemplate;
    size_t firstOwnedIndex = 0;
    FillOrder fillOrder = FillOrder::ShowThenFill;
};

// The layout fix of a list built one row a frame.
struct LayoutFix {
    enum class When { EndOfFrame, NextFrame };
    host::Ref<host::LayoutFitter> fitter;  // none: the row's own
    When on = When::EndOfFrame;
};

using RowFill = std::function<void(host::Object& row)>;

// Hides the container's children from `firstOwnedIndex` on.
void HideRows(host::Object& container, size_t firstOwnedIndex);
// A free copy of the template from the pool, hidden, as the container's last child with its
// local placement. Nothing, with an error logged, when there is no pool or it gives no copy.
// `moveLast` off leaves the move to the end to the caller (see RowsInOrder).
host::Object* TakeRow(host::Object& rowTemplate, host::Object& container, bool moveLast = true);
// Takes a row and shows and fills it in the list's order; the row, or nothing.
host::Object* AddRow(const ListSpec& spec, const RowFill& fill, bool moveLast = true);
// Hides the rows the spec owns; false when the container or the template is gone.
bool StartRows(const ListSpec& spec);

// Rows built all at once are moved to the end of their container together when the build is
// over, in the order taken: the children end in the same order as moving each row as it comes,
// without shifting the container's children once a row.
class RowsInOrder {
public:
    explicit RowsInOrder(host::Ref<host::Object> container) : container(std::move(container)) {}
    ~RowsInOrder();
    RowsInOrder(const RowsInOrder&) = delete;
    RowsInOrder& operator=(const RowsInOrder&) = delete;
    void Add(host::Object* row) { rows.push_back(row); }

private:
    host::Ref<host::Object> container;
    std::vector<host::Ref<host::Object>> rows;
};

template <class Record, class Fill>
void BuildRows(const ListSpec& spec, const std::vector<Record>& records, Fill fill) {
    if (!StartRows(spec)) return;
    RowsInOrder order(spec.container);
    for (const Record& record : records) {
        host::Object* row = AddRow(
            spec, [&](host::Object& r) { fill(r, record); }, false);
        if (!row) return;
        order.Add(row);
    }
}

// The fitter off, the wait, the fitter on: the one `fix` names, else the row's own. The fitter is
// back on also when the task is stopped during the wait.
host::Task FixLayout(host::Ref<host::Object> row, LayoutFix fix);

// Taken by value: the task outlives the caller's arguments.
template <class Record>
host::Task BuildRowsPerFrame(ListSpec spec, std::vector<Record> records,
                             std::function<void(host::Object& row, const Record& record)> fill,
                             LayoutFix fix = {}) {
    if (!StartRows(spec)) co_return;
    for (const Record& record : records) {
        host::Object* row = AddRow(spec, [&](host::Object& r) { fill(r, record); });
        if (!row) co_return;
        host::Task layout = FixLayout(row, fix);
        co_await layout;
    }
}

}  // namespace ui
