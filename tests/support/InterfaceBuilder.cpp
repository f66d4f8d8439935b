/*
 * Builds canvases, plain elements and whole controls in a host for interface tests. The
 * constructor makes the canvas that serves as the default parent; every control starts from
 * Element, mostly by way of Panel, and then gets its own component and children. The builder holds
 * a reference to the host, so the host must outlive it.
 */
#include "tests/support/InterfaceBuilder.h"

#include "host/core/Screen.h"

namespace testsupport {

// The screen size is read once, here. A test that changes the screen has to do so before it
// creates the builder.
InterfaceBuilder::InterfaceBuilder(host::Host& h)
    : InterfaceBuilder(
          h, {0, 0, static_cast<float>(host::Screen::Width()), static_cast<float>(host::Screen::Height())}) {}

InterfaceBuilder::InterfaceBuilder(host::Host& h, host::Rect screen, int sortOrder) : host(h) {
    canvas = host.CreateObject("Canvas");
    auto* rect = canvas->AddComponent<host::RectTransform>();
    rect->anchoredPosition = screen.Min();
    rect->sizeDelta = {screen.width, screen.height};
    canvas->AddComponent<host::Canvas>()->sortOrder = sortOrder;
}

// The corner is an offset from the parent: {10, 5} inside a parent placed at {100, 50} lands at
// {110, 55} on the screen.
host::Object* InterfaceBuilder::Element(const std::string& name, host::Rect rect, host::Object* parent) {
    host::Object* object = host.CreateObject(name, parent ? parent : canvas);
    auto* r = object->AddComponent<host::RectTransform>();
    r->anchoredPosition = rect.Min();
    r->sizeDelta = {rect.width, rect.height};
    return object;
}

host::Picture* InterfaceBuilder::Panel(const std::string& name, host::Rect rect, host::Object* parent) {
    return Element(name, rect, parent)->AddComponent<host::Picture>();
}

host::TextWidget* InterfaceBuilder::Text(const std::string& name, host::Rect rect, const std::string& text,
                                         host::Object* parent) {
    auto* widget = Element(name, rect, parent)->AddComponent<host::TextWidget>();
    widget->text = text;
    // Text lies on top of the control it labels, so it must not take the hits meant for that
    // control.
    widget->hitTest = false;
    return widget;
}

// The button shares one object with its picture, which is what gives it an area to hit.
host::Button* InterfaceBuilder::Button(const std::string& name, host::Rect rect, host::Object* parent) {
    return Panel(name, rect, parent)->GetObject().AddComponent<host::Button>();
}

host::Toggle* InterfaceBuilder::Toggle(const std::string& name, host::Rect rect, host::Object* parent,
                                       host::ToggleGroup* group) {
    host::Object& object = Panel(name, rect, parent)->GetObject();
    // The check's rectangle is in the toggle's own space, so it starts at 0, 0 and covers the
    // toggle fully.
    auto* check =
        Element(name + "Check", {0, 0, rect.width, rect.height}, &object)->AddComponent<host::Picture>();
    // Covering the toggle, the check would otherwise stand between a tap and the panel beneath.
    check->hitTest = false;
    auto* toggle = object.AddComponent<host::Toggle>();
    toggle->graphic = check;
    toggle->group = group;
    check->SetEnabled(false);  // the toggle starts off
    return toggle;
}

host::Slider* InterfaceBuilder::Slider(const std::string& name, host::Rect rect, host::Object* parent) {
    return Panel(name, rect, parent)->GetObject().AddComponent<host::Slider>();
}

// Both children come from Text and let hits through to the field's panel. A field named "Email"
// gets the children "EmailText" and "EmailPlaceholder".
host::InputField* InterfaceBuilder::InputField(const std::string& name, host::Rect rect,
                                               host::Object* parent) {
    host::Object& object = Panel(name, rect, parent)->GetObject();
    auto* field = object.AddComponent<host::InputField>();
    field->textComponent = Text(name + "Text", {0, 0, rect.width, rect.height}, "", &object);
    field->placeholder =
        Text(name + "Placeholder", {0, 0, rect.width, rect.height}, "Enter text...", &object);
    return field;
}

host::ScrollView* InterfaceBuilder::ScrollView(const std::string& name, host::Rect rect,
                                               host::Vector2 contentSize, host::Object* parent) {
    host::Object& object = Panel(name, rect, parent)->GetObject();
    auto* view = object.AddComponent<host::ScrollView>();
    // Element rather than Panel leaves the content without a picture of its own. It may be larger
    // than the view, which is what gives the view something to scroll.
    host::Object* content = Element(name + "Content", {0, 0, contentSize.x, contentSize.y}, &object);
    view->content = content->GetComponent<host::RectTransform>();
    return view;
}

}  // namespace testsupport
