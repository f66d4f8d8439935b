/*
 * Looks up, enters and destroys pictures held in one static map. The entries are references that
 * turn empty once a sprite is destroyed elsewhere, and both lookup and addition treat such an
 * entry as absent.
 */
#include "content/DownloadedSpriteCache.h"

#include "host/scene/ComponentRegistry.h"

namespace {
void DestroyPicture(host::Sprite* sprite) {
    if (!sprite) return;
    // The texture is reached through the sprite, so it goes first.
    host::Destroy(sprite->texture.Get());
    host::Destroy(sprite);
}
}  // namespace

bool DownloadedSpriteCache::GetSprite(const std::string& key, host::Sprite*& sprite) {
    auto found = spriteCache.find(key);
    if (found == spriteCache.end()) return false;
    if (!found->second) {
        // Destroyed behind the cache's back: forget it, so the address downloads again.
        spriteCache.erase(found);
        return false;
    }
    sprite = found->second.Get();
    return true;
}

bool DownloadedSpriteCache::AddSprite(const std::string& key, host::Sprite* sprite) {
    if (!sprite) return false;
    auto found = spriteCache.find(key);
    if (found != spriteCache.end() && found->second) return false;
    spriteCache[key] = sprite;
    return true;
}

void DownloadedSpriteCache::RemoveSprite(const std::string& key) {
    auto found = spriteCache.find(key);
    if (found == spriteCache.end()) return;
    host::Sprite* sprite = found->second.Get();
    spriteCache.erase(found);
    DestroyPicture(sprite);
}

void DownloadedSpriteCache::ClearCache() {
    // The entries move to a local map, so the loop does not walk the shared one; a moved-from map
    // has unspecified content, hence the clear.
    auto entries = std::move(spriteCache);
    spriteCache.clear();
    for (auto& [key, sprite] : entries) DestroyPicture(sprite.Get());
}

HOST_COMPONENT(DownloadedSpriteCache);
