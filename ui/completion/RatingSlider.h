#pragma once
// The star rating of the completion panels. The scene binds each star's hover, press and hover end
// (through its pointer bindings) to HighlightSlider, SetValue and ResetHighlight with that star.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/media/Sprite.h"
#include "host/scene/ComponentRegistry.h"

class RatingSlider : public host::Behaviour {
public:
    std::vector<host::Ref<host::Object>> sliderImages;  // lowest first; each carries a picture
    host::Ref<host::Sprite> activeSprite;
    host::Ref<host::Sprite> inactiveSprite;

    bool ratingSet = false;  // a star chosen since the widget was last shown
    int selectedObjectIndex = 0;

    void OnCreated() override;
    void OnEnabled() override { ratingSet = false; }

    // Lights every star up to and including that one; all of them when it is none of the stars.
    void HighlightSlider(host::Object* highlightedObject);
    void SetValue(host::Object* selectedObject);
    void ResetHighlight();
    int GetSelectedIndex() const { return selectedObjectIndex; }
    // The score the visitor chose, 1 for the lowest star.
    int Score() const { return selectedObjectIndex + 1; }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("sliderImages", &RatingSlider::sliderImages),
                               Field("activeSprite", &RatingSlider::activeSprite),
                               Field("inactiveSprite", &RatingSlider::inactiveSprite));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("HighlightSlider", &RatingSlider::HighlightSlider),
                               Operation("SetValue", &RatingSlider::SetValue),
                               Operation("ResetHighlight", &RatingSlider::ResetHighlight));
    }
};
