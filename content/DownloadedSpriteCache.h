#pragma once
// Downloaded pictures by full address (compared exactly). The cache owns them: removing or
// clearing an entry destroys its texture and then its sprite, so every widget that showed the
// picture shows none from then on. The behaviour only marks the object whose end clears it.
#include <map>
#include <string>

#include "host/core/Object.h"
#include "host/media/Sprite.h"

class DownloadedSpriteCache : public host::Behaviour {
public:
    static inline std::map<std::string, host::Ref<host::Sprite>, std::less<>> spriteCache;

    // True with the picture when `key` is cached (and the picture still exists).
    static bool GetSprite(const std::string& key, host::Sprite*& sprite);
    // Enters the picture under `key`, which must not be cached yet; false and nothing entered
    // when it is.
    static bool AddSprite(const std::string& key, host::Sprite* sprite);
    static void RemoveSprite(const std::string& key);
    static void ClearCache();

    void OnDestroyed() override { ClearCache(); }
};
