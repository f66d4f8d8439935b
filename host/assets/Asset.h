#pragma once
// Assets: things a scene refers to by name that are not scene objects (pictures, sound clips, the
// bundle manifest). Templates are not assets of this kind: they are objects kept in a holding
// scene, referred to as objects.
//
// An asset has a type name and a name; scenes refer to one with an AssetRef of that type, which
// is bound to the loaded asset of that type and name when there is one. A type that has no class
// of its own is loaded as a plain Asset holding its data, so references to it can be written and
// read now and bound to a real class once it exists.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/Ref.h"

namespace host {

class Asset : public Identity {
public:
    Asset(std::string type, std::string name, std::string data = {})
        : type(std::move(type)), name(std::move(name)), data(std::move(data)) {}
    ~Asset() override = default;

    const std::string& Type() const { return type; }
    const std::string& Name() const { return name; }
    // The bytes it was made from (for types without a class of their own).
    const std::string& Data() const { return data; }
    // The host object it stands for (a sprite, a texture), when it has one.
    virtual Identity* Held() const { return nullptr; }

    // Frees the asset for everyone at once: references read empty from then on.
    void Unload() {
        if (!IsAlive()) return;
        MarkDead();
        OnUnload();
    }

protected:
    virtual void OnUnload() {}

private:
    std::string type;
    std::string name;
    std::string data;
};

// Makes assets of a type from their data; a type with no maker loads as a plain Asset.
class AssetTypes {
public:
    using Maker = std::function<std::shared_ptr<Asset>(std::string name, std::string data)>;
    static void Register(std::string type, Maker maker);
    static std::shared_ptr<Asset> Make(const std::string& type, std::string name, std::string data);
};

// A type name as a template argument: AssetRef<"Sprite">.
template <size_t N>
struct AssetTypeName {
    char text[N]{};
    constexpr AssetTypeName(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) text[i] = s[i];
    }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

template <AssetTypeName TYPE>
class AssetRef {
public:
    static constexpr std::string_view TYPE_NAME = TYPE.View();

    AssetRef() = default;
    explicit AssetRef(std::string assetName, std::shared_ptr<Asset> bound = nullptr)
        : name(std::move(assetName)), asset(std::move(bound)) {}

    // The name the scene gave, kept whether or not an asset is bound.
    const std::string& Name() const { return name; }
    // The bound asset while it is loaded, as T when it is one.
    template <class T = Asset>
    T* Get() const {
        if (!asset || !asset->IsAlive()) return nullptr;
        return dynamic_cast<T*>(asset.get());
    }
    explicit operator bool() const { return Get() != nullptr; }
    void Bind(std::shared_ptr<Asset> bound) { asset = std::move(bound); }
    const std::shared_ptr<Asset>& Shared() const { return asset; }

private:
    std::string name;
    std::shared_ptr<Asset> asset;
};

using SpriteRef = AssetRef<"Sprite">;
using AudioClipRef = AssetRef<"AudioClip">;

}  // namespace host
