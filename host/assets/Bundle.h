#pragma once
// A loaded bundle: scenes and templates (and other assets) read from one bundle file of the app
// package. Made by BundleRequest; one bundle of a name is loaded at a time.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/Asset.h"
#include "host/assets/BundleFile.h"
#include "host/core/Object.h"
#include "host/scene/SceneReader.h"

namespace host {

class Bundle {
public:
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // The bundle's file name, as at the end of its address.
    const std::string& Name() const { return name; }
    const std::string& Address() const { return address; }
    bool IsLoaded() const { return loaded; }

    // The root of the template of that name, or nothing (also once unloaded).
    Object* LoadAsset(std::string_view assetName) const;
    // The asset of that name when it is a T, or nothing.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
        for (auto& a : assets)
            if (a->Name() == assetName && a->IsAlive())
                if (auto typed = std::dynamic_pointer_cast<T>(a)) return typed;
        return nullptr;
    }
    std::shared_ptr<Asset> FindAsset(std::string_view type, std::string_view assetName) const;
    // Paths of its scenes ("scenes/TestHall.json"), in the bundle's order.
    std::vector<std::string> GetAllScenePaths() const;
    // Names of its templates, then of its other assets.
    std::vector<std::string> GetAllAssetNames() const;
    // The data of a scene of the bundle, or nothing.
    const std::string* SceneText(std::string_view path) const;
    // Where its scenes and templates look up asset names: this bundle, then the package.
    AssetScope Scope() const;

    // Forgets everything the bundle holds. With `unloadAllLoadedObjects` its templates and assets
    // go at once (references to them read empty); without, they stay until the next release of
    // unreferenced assets. Copies already made are never touched.
    void Unload(bool unloadAllLoadedObjects);

private:
    friend class BundleRequest;
    friend struct AssetTable;
    Bundle(std::string name, std::string address) : name(std::move(name)), address(std::move(address)) {}
    bool Build(std::vector<BundleEntry> entries, std::string& error);
    Object* BuildTemplate(const std::string& templateName);

    std::string name;
    std::string address;
    bool loaded = false;
    Scene* templates = nullptr;  // a holding scene of the host
    std::map<std::string, std::string, std::less<>> templateSources;
    std::map<std::string, Ref<Object>, std::less<>> builtTemplates;  // weak: a root may be destroyed
    std::vector<std::string> building;  // templates being read, against reference cycles
    std::vector<std::shared_ptr<Asset>> assets;
    std::vector<std::pair<std::string, std::string>> scenes;  // path, data
};

}  // namespace host
