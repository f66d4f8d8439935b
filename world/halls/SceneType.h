#pragma once
// What kind of scene a load brings: to the scene loader only a hall differs from the rest.
#include <cstdint>

enum class SceneType : int32_t { MuseumScene = 0, MenuScene = 1, MiniGameScene = 2 };
