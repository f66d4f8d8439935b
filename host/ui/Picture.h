#pragma once
// A picture widget: shows a sprite tinted by its colour. A destroyed sprite, or one whose
// texture was destroyed, shows as none.
#include <tuple>

#include "host/media/Sprite.h"
#include "host/ui/Graphic.h"

namespace host {

class Picture : public Graphic {
public:
    Ref<Sprite> sprite;
    bool preserveAspect = false;

    // The sprite the widget shows now, or nothing.
    Sprite* ShownSprite() const { return sprite && sprite->IsShowable() ? sprite.Get() : nullptr; }

    static constexpr auto Fields() {
        return std::tuple_cat(Graphic::Fields(),
                              std::make_tuple(json::Field("sprite", &Picture::sprite),
                                              json::Field("preserveAspect", &Picture::preserveAspect)));
    }
};

}  // namespace host
