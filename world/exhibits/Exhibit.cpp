/*
 * Forwards a tapped exhibit's id to the hub. A touch over the interface ends it silently, while a
 * missing record or an empty hub entry is logged; the record is tested first because the later
 * lines read its id.
 */
#include "world/exhibits/Exhibit.h"

#include <string>

#include "host/core/Log.h"
#include "world/exhibits/ColliderAction.h"
#include "world/halls/Seams.h"

void Exhibit::OpenExhibit() {
    if (ColliderAction::PointerOverUI()) return;
    if (!dbExhibit) {
        host::log::Warning("Exhibit " + GetObject().name + " has no record to open");
        return;
    }
    if (!Seams::openExhibit) {
        host::log::Warning("There is no LevelController to open exhibit " + std::to_string(dbExhibit->id));
        return;
    }
    Seams::openExhibit(dbExhibit->id, false);
}

HOST_COMPONENT(Exhibit);
