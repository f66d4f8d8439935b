#pragma once
// A text widget: the text a visitor reads, with its colour and weight.
#include <string>
#include <tuple>

#include "host/ui/Graphic.h"

namespace host {

class TextWidget : public Graphic {
public:
    std::string text;
    bool bold = false;

    static constexpr auto Fields() {
        return std::tuple_cat(Graphic::Fields(), std::make_tuple(json::Field("text", &TextWidget::text),
                                                                 json::Field("bold", &TextWidget::bold)));
    }
};

}  // namespace host
