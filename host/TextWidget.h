#pragma once
// A text widget: the text a visitor reads, with its colour and weight.
#include <string>

#include "host/Graphic.h"

namespace host {

class TextWidget : public Graphic {
public:
    std::string text;
    bool bold = false;
};

}  // namespace host
