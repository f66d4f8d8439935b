#include "host/scene/TreePrinter.h"

#include "host/formats/Text.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/Layers.h"

namespace host {

std::string TreePrinter::Print(const Object& object, int depth) {
    if (!object.IsAlive()) return {};
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    // Names and tags may come from content: escaped, so each object stays one line.
    std::string out = indent + "- " + text::Escaped(object.name);
    if (!object.ActiveSelf()) out += " (hidden)";
    if (object.tag != "Untagged") out += " tag=" + text::Escaped(object.tag);
    if (object.layer != 0) {
        std::string layer = Layers::LayerToName(object.layer);
        out += " layer=" + (layer.empty() ? std::to_string(object.layer) : layer);
    }
    out += '\n';
    for (Component* c : object.Components()) {
        out += indent + "  [" + ComponentRegistry::NameOf(*c) + "]";
        if (c->IsBehaviour() && !static_cast<Behaviour*>(c)->IsEnabled()) out += " (disabled)";
        if (auto* type = ComponentRegistry::TypeOf(*c)) type->printFields(*c, out);
        out += '\n';
    }
    for (Object* child : object.Children()) out += Print(*child, depth + 1);
    return out;
}

std::string TreePrinter::Print(const Scene& scene) {
    std::string out = "scene " + scene.Name() + "\n";
    for (Object* root : scene.Roots()) out += Print(*root);
    return out;
}

std::string TreePrinter::PrintLoaded(Host& host) {
    std::string out;
    if (!host.PersistentScene().Roots().empty()) out += Print(host.PersistentScene());
    out += Print(host.ActiveScene());
    return out;
}

}  // namespace host
