#pragma once
// What every visible interface element has: a colour and whether it takes pointer hits.
#include <tuple>

#include "host/core/Color.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"

namespace host {

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    // Takes pointer hits (and so hides the elements beneath from the pointer) while shown and
    // enabled, on the rectangle of its object.
    bool hitTest = true;

    // The start of every graphic's field list.
    static constexpr auto Fields() {
        return std::make_tuple(json::Field("color", &Graphic::color),
                               json::Field("hitTest", &Graphic::hitTest));
    }
};

}  // namespace host
