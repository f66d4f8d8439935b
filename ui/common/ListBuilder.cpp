/*
 * Supplies the steps that the list-building templates are made of. StartRows clears the list,
 * AddRow takes a pooled row through TakeRow and shows and fills it, and then either FixLayout
 * paces the build by a frame or RowsInOrder puts all the rows in place at the end. A null row
 * means that the container, the template, the pool or a free copy is lacking, or that the row died
 * while being filled, and the builders stop there.
 */
#include "ui/common/ListBuilder.h"

#include "content/ObjectPooler.h"
#include "host/core/Log.h"

namespace ui {

void HideRows(host::Object& container, size_t firstOwnedIndex) {
    std::vector<host::Object*> children = container.Children();
    for (size_t i = firstOwnedIndex; i < children.size(); ++i) children[i]->SetActive(false);
}

host::Object* TakeRow(host::Object& rowTemplate, host::Object& container, bool moveLast) {
    ObjectPooler* pool = ObjectPooler::instance.Get();
    if (!pool) {
        host::log::Error("No object pool for the rows of " + container.name + "!");
        return nullptr;
    }
    host::Object* row = pool->GetPooledObject(&rowTemplate);
    if (!row) return nullptr;
    row->SetParent(&container, false);
    if (moveLast) row->SetAsLastSibling();
    return row;
}

host::Object* AddRow(const ListSpec& spec, const RowFill& fill, bool moveLast) {
    host::Object* container = spec.container.Get();
    host::Object* rowTemplate = spec.rowTemplate.Get();
    if (!container || !rowTemplate) return nullptr;
    host::Object* row = TakeRow(*rowTemplate, *container, moveLast);
    if (!row) return nullptr;
    // A listener called by the filling may hide or destroy the row.
    host::Ref<host::Object> kept = row;
    // The order matters to code that runs when a row is enabled: FillThenShow lets it see the new
    // content, while ShowThenFill runs it before the content arrives.
    if (spec.fillOrder == FillOrder::FillThenShow) {
        fill(*row);
        if (kept) kept->SetActive(true);
    } else {
        row->SetActive(true);
        if (kept) fill(*kept);
    }
    return kept.Get();
}

RowsInOrder::~RowsInOrder() {
    if (!container) return;
    // Rows destroyed since they were added have turned null and are left out of the move.
    std::vector<host::Object*> living;
    living.reserve(rows.size());
    for (const host::Ref<host::Object>& row : rows)
        if (row) living.push_back(row.Get());
    container->MoveChildrenToEnd(living);
}

bool StartRows(const ListSpec& spec) {
    if (!spec.container || !spec.rowTemplate) {
        host::log::Error("A list without its container or row template!");
        return false;
    }
    HideRows(*spec.container, spec.firstOwnedIndex);
    return true;
}

host::Task FixLayout(host::Ref<host::Object> row, LayoutFix fix) {
    // Back on also when the build ends during the wait, as it does when its panel is hidden.
    struct SwitchedOff {
        host::Ref<host::LayoutFitter> fitter;
        ~SwitchedOff() {
            if (fitter) fitter->SetEnabled(true);
        }
    } off{fix.fitter};
    // A row without a fitter still goes through the wait below, so the build keeps its pace of one
    // row a frame.
    if (!off.fitter && row) off.fitter = row->GetComponent<host::LayoutFitter>();
    if (off.fitter) off.fitter->SetEnabled(false);
    if (fix.on == LayoutFix::When::EndOfFrame)
        co_await host::EndOfFrame();
    else
        co_await host::NextFrame();
}

}  // namespace ui
