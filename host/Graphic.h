#pragma once
// What every visible interface element has: a colour and whether it takes pointer hits.
#include "host/Color.h"
#include "host/Object.h"

namespace host {

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    // Takes pointer hits (and so hides the elements beneath from the pointer) while shown and
    // enabled, on the rectangle of its object.
    bool hitTest = true;
};

}  // namespace host
