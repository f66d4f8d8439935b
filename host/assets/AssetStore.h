#pragma once
// Where host assets (textures, sprites) live: created into the store, freed when destroyed.
#include <cstddef>
#include <memory>
#include <unordered_map>

namespace host {

template <class T>
class AssetStore {
public:
    static T* Keep(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        Items().emplace(raw, std::move(asset));
        return raw;
    }
    // Frees the asset at once; unknown or already freed assets are ignored.
    static void Free(const T* asset) {
        auto& items = Items();
        auto found = items.find(asset);
        if (found == items.end()) return;
        auto owned = std::move(found->second);  // freed after the entry is gone
        items.erase(found);
    }
    static std::size_t Count() { return Items().size(); }

private:
    static std::unordered_map<const T*, std::unique_ptr<T>>& Items() {
        static std::unordered_map<const T*, std::unique_ptr<T>> items;
        return items;
    }
};

}  // namespace host
