#include "host/scene/SceneReader.h"

#include <algorithm>
#include <map>

#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/Layers.h"
#include "host/scene/SceneFields.h"

namespace host {
namespace {

class FileReader : public scene::ReadContext {
public:
    FileReader(const AssetScope& scope, const std::string& file)
        : scope(scope), topFile(file), file(&topFile) {}

    // Reads every file that `entry` places, and what those place, before anything is built, so a
    // missing one leaves nothing made. False, with `error`, when one cannot be placed.
    bool GatherPlaced(const nlohmann::json& entry, std::string& error) {
        std::vector<std::string> chain{topFile};
        return Gather(entry, chain, error);
    }

    Identity* FindId(std::string_view id) override {
        auto found = ids.find(std::string(id));
        return found == ids.end() ? nullptr : found->second;
    }
    Object* FindTemplate(std::string_view name) override {
        return scope.findTemplate ? scope.findTemplate(name) : nullptr;
    }
    std::shared_ptr<Asset> FindAsset(std::string_view type, std::string_view name) override {
        return scope.findAsset ? scope.findAsset(type, name) : nullptr;
    }
    void Report(const std::string& text) override { log::Warning(*file + ": " + where + text); }

    // First pass: objects and components, ids noted, fields kept for the second pass.
    Object* Build(const nlohmann::json& data, Scene* rootScene, Object* parent) {
        if (auto found = placed.find(&data); found != placed.end()) {
            if (data.size() > 1) {
                where.clear();
                Warn("an entry that places a file holds nothing else: " + scene::detail::Describe(data));
            }
            const std::string* placing = file;
            file = &found->second.file;
            Object* object = Build(found->second.tree, rootScene, parent);
            file = placing;
            return object;
        }
        if (!data.is_object()) {
            where.clear();
            Warn("an object must be a JSON object: " + scene::detail::Describe(data));
            return nullptr;
        }
        std::string name;
        if (auto n = data.find("name"); n != data.end() && n->is_string()) name = n->get<std::string>();
        where = "\"" + name + "\": ";
        bool active = true;
        if (auto a = data.find("active"); a != data.end() && !scene::detail::ReadBool(*a, active))
            Warn("\"active\" must be true or false");

        Host& host = Host::Current();
        Object* object =
            parent ? host.CreateObject(name, parent, active) : host.CreateObjectIn(*rootScene, name, active);
        NoteId(data, object);

        if (auto t = data.find("tag"); t != data.end()) {
            if (t->is_string())
                object->tag = t->get<std::string>();
            else
                Warn("\"tag\" must be a text");
        }
        if (auto l = data.find("layer"); l != data.end()) ReadLayer(*l, *object);
        auto& transform = object->GetTransform();
        if (auto p = data.find("position");
            p != data.end() && !json::detail::ReadVector3(*p, transform.localPosition))
            Warn("\"position\" must be {\"x\", \"y\", \"z\"}");
        if (auto r = data.find("rotation");
            r != data.end() && !scene::detail::ReadQuaternion(*r, transform.localRotation))
            Warn("\"rotation\" must be Euler degrees {\"x\", \"y\", \"z\"}");
        if (auto s = data.find("scale");
            s != data.end() && !json::detail::ReadVector3(*s, transform.localScale))
            Warn("\"scale\" must be {\"x\", \"y\", \"z\"}");

        // The pending fields point into `data`: walk the tree itself, never a copy of it.
        if (auto cs = data.find("components"); cs != data.end()) {
            if (!cs->is_array()) Warn("\"components\" must be a list");
            if (cs->is_array())
                for (const auto& c : *cs) {
                    where = "\"" + name + "\": ";
                    AddComponent(c, *object);
                }
        }
        if (auto children = data.find("children"); children != data.end()) {
            if (!children->is_array()) Warn("\"children\" must be a list");
            if (children->is_array())
                for (const auto& child : *children) Build(child, nullptr, object);
        }
        return object;
    }

    // Second pass: every id exists now.
    void ReadFields() {
        for (auto& pending : fields) {
            file = pending.file;
            where = "\"" + pending.component->GetObject().name + "\" " + pending.type->name + ": ";
            pending.type->readFields(*pending.component, *pending.data, *this);
        }
        file = &topFile;
    }

private:
    struct PendingFields {
        Component* component;
        const ComponentType* type;
        const nlohmann::json* data;
        const std::string* file;
    };

    // A placed file's object, read once and kept until its fields are read.
    struct Placed {
        std::string file;
        nlohmann::json tree;
    };

    bool Gather(const nlohmann::json& entry, std::vector<std::string>& chain, std::string& error) {
        if (!entry.is_object()) return true;  // Build says what is wrong with it
        auto place = entry.find("place");
        if (place == entry.end()) {
            if (auto children = entry.find("children"); children != entry.end() && children->is_array())
                for (const auto& child : *children)
                    if (!Gather(child, chain, error)) return false;
            return true;
        }
        if (!place->is_string()) {
            error =
                chain.back() + ": \"place\" must be the path of a file: " + scene::detail::Describe(*place);
            return false;
        }
        const std::string& path = place->get_ref<const std::string&>();
        if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
            error = path + " places itself:";
            for (const auto& link : chain) error += " " + link + " >";
            error += " " + path;
            return false;
        }
        auto text = scope.readPlaced ? scope.readPlaced(path) : std::nullopt;
        if (!text) {
            error = chain.back() + " places " + path + ", which is not in the package";
            return false;
        }
        auto tree = json::Parse(*text);
        if (!tree) {
            error = path + " (placed by " + chain.back() + ") is not well-formed JSON";
            return false;
        }
        if (!tree->is_object()) {
            error = path + " (placed by " + chain.back() + ") must be one object";
            return false;
        }
        Placed& made = placed[&entry] = Placed{path, std::move(*tree)};
        chain.push_back(path);
        bool gathered = Gather(made.tree, chain, error);
        chain.pop_back();
        return gathered;
    }

    void NoteId(const nlohmann::json& data, Identity* entity) {
        auto id = data.find("id");
        if (id == data.end()) return;
        if (!id->is_string() || id->get_ref<const std::string&>().empty()) {
            Warn("\"id\" must be a text");
            return;
        }
        if (!ids.emplace(id->get<std::string>(), entity).second)
            Warn("the id \"" + id->get<std::string>() + "\" is taken");
    }

    void ReadLayer(const nlohmann::json& value, Object& object) {
        int layer = -1;
        if (value.is_string())
            layer = Layers::NameToLayer(value.get<std::string>());
        else if (!json::detail::ReadInt(value, layer) || layer >= Layers::COUNT)
            layer = -1;
        if (layer < 0) {
            Warn("no layer " + scene::detail::Describe(value));
            return;
        }
        object.layer = layer;
    }

    void AddComponent(const nlohmann::json& data, Object& object) {
        if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
            Warn("a component needs a \"type\": " + scene::detail::Describe(data));
            return;
        }
        const std::string& typeName = data["type"].get_ref<const std::string&>();
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type) {
            Warn("no component type \"" + typeName + "\"");
            return;
        }
        Component* component = type->add(object);
        NoteId(data, component);
        if (auto enabled = data.find("enabled"); enabled != data.end()) {
            bool on = true;
            if (!scene::detail::ReadBool(*enabled, on))
                Warn("\"enabled\" must be true or false");
            else if (auto* behaviour = dynamic_cast<Behaviour*>(component))
                behaviour->SetEnabled(on);
        }
        if (auto f = data.find("fields"); f != data.end()) {
            if (f->is_object())
                fields.push_back({component, type, &*f, file});
            else
                Warn("\"fields\" must be an object");
        }
    }

    const AssetScope& scope;
    const std::string topFile;
    const std::string* file;  // the file of the object being read
    // By the entry that places it; map nodes stay put, so the pending fields may point into them.
    std::map<const nlohmann::json*, Placed> placed;
    std::string where;
    std::map<std::string, Identity*> ids;
    std::vector<PendingFields> fields;
};

// A holding scene to build in when the target is live.
class Staging {
public:
    explicit Staging(host::Scene& target) : target(target) {
        if (target.IsLive()) holding = &Host::Current().CreateHoldingScene("reading");
    }
    ~Staging() {
        if (holding) Host::Current().DropHoldingScene(*holding);
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    host::Scene& Scene() { return holding ? *holding : target; }
    void Deliver(Object& root) {
        if (holding) Host::Current().MoveToScene(root, target);
    }

private:
    host::Scene& target;
    host::Scene* holding = nullptr;
};

}  // namespace

bool SceneReader::ReadScene(std::string_view text, Scene& target, const AssetScope& scope,
                            const std::string& file, std::vector<Object*>& roots, std::string& error) {
    auto tree = json::Parse(text);
    if (!tree) {
        error = file + " is not well-formed JSON";
        return false;
    }
    if (!tree->is_object() || !tree->contains("objects") || !(*tree)["objects"].is_array()) {
        error = file + " is not a scene: it needs a list \"objects\"";
        return false;
    }
    FileReader reader(scope, file);
    for (const auto& data : (*tree)["objects"])
        if (!reader.GatherPlaced(data, error)) return false;
    // Built where nothing comes to life, so no hook runs before every field is set.
    Staging staging(target);
    roots.clear();
    for (const auto& data : (*tree)["objects"])
        if (Object* root = reader.Build(data, &staging.Scene(), nullptr)) roots.push_back(root);
    reader.ReadFields();
    for (Object* root : roots) staging.Deliver(*root);
    return true;
}

Object* SceneReader::ReadTemplate(std::string_view text, Scene& target, const AssetScope& scope,
                                  const std::string& file, std::string& error) {
    auto tree = json::Parse(text);
    if (!tree) {
        error = file + " is not well-formed JSON";
        return nullptr;
    }
    if (!tree->is_object()) {
        error = file + " is not a template: it must be one object";
        return nullptr;
    }
    FileReader reader(scope, file);
    if (!reader.GatherPlaced(*tree, error)) return nullptr;
    Staging staging(target);
    Object* root = reader.Build(*tree, &staging.Scene(), nullptr);
    reader.ReadFields();
    if (root) staging.Deliver(*root);
    return root;
}

}  // namespace host
