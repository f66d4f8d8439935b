#pragma once
// A scene-bound event that carries a bool.
#include "host/scene/SceneEvent.h"

using BoolEvent = host::SceneEvent<bool>;
