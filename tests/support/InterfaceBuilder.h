#pragma once
// Interface objects built the way a scene lays them out: a canvas over the screen and elements
// with screen rectangles (lower-left corner and size, pixels, y up).
#include <string>

#include "host/core/Host.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/InputField.h"
#include "host/ui/Picture.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Slider.h"
#include "host/ui/TextWidget.h"
#include "host/ui/Toggle.h"

namespace testsupport {

class InterfaceBuilder {
public:
    // A canvas over the whole screen (host::Screen).
    explicit InterfaceBuilder(host::Host& host);
    // A canvas whose root rectangle is `screen`.
    InterfaceBuilder(host::Host& host, host::Rect screen, int sortOrder = 0);

    host::Object* CanvasObject() const { return canvas; }

    // An object under `parent` (the canvas when null) with a rectangle in the parent's space.
    host::Object* Element(const std::string& name, host::Rect rect, host::Object* parent = nullptr);
    // An element with a picture that takes hits, as panels, rows and buttons have.
    host::Picture* Panel(const std::string& name, host::Rect rect, host::Object* parent = nullptr);
    host::TextWidget* Text(const std::string& name, host::Rect rect, const std::string& text,
                           host::Object* parent = nullptr);
    host::Button* Button(const std::string& name, host::Rect rect, host::Object* parent = nullptr);
    host::Toggle* Toggle(const std::string& name, host::Rect rect, host::Object* parent = nullptr,
                         host::ToggleGroup* group = nullptr);
    host::Slider* Slider(const std::string& name, host::Rect rect, host::Object* parent = nullptr);
    // A field with a text widget child and a placeholder child.
    host::InputField* InputField(const std::string& name, host::Rect rect, host::Object* parent = nullptr);
    // A view with a content child of `contentSize` at the view's corner.
    host::ScrollView* ScrollView(const std::string& name, host::Rect rect, host::Vector2 contentSize,
                                 host::Object* parent = nullptr);

private:
    host::Host& host;
    host::Object* canvas;
};

}  // namespace testsupport
