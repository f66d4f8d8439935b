#pragma once
// Opens a catalogue entry through the panel hub by its id, as a library row does; visit scripts
// invoke it, since the hub's own operation takes a whole record.
#include <tuple>

#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"

class ItemOpener : public host::Behaviour {
public:
    void OpenItemById(int id);

    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("OpenItemById", &ItemOpener::OpenItemById));
    }
};
