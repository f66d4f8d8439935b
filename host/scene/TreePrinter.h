#pragma once
// Object trees as text, for the player and for test failure messages:
//
//   scene TestLobby
//   - Lobby
//     [PersistentObject] singleCopy=true
//     - LoadingPanel (hidden)
//       [Slider] minValue=0 maxValue=1 value=0 interactable=true onValueChanged=[]
//
// One line per object (its name; "(hidden)" when its own shown flag is off; tag and layer when
// set), then one line per component with its scene-set fields (and what some types hold at run
// time, such as the outline's groups), then its children.
#include <string>

#include "host/core/Host.h"
#include "host/core/Object.h"

namespace host {

class TreePrinter {
public:
    static std::string Print(const Object& object, int depth = 0);
    static std::string Print(const Scene& scene);
    // The persistent scene (when it holds anything) and the active scene.
    static std::string PrintLoaded(Host& host);
};

}  // namespace host
