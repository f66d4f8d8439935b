#pragma once
// Reads scene and template data files into objects.
//
// A scene file: {"objects": [object, ...]}. A template file: one object. An object:
//   {"name": "Door", "id": "door", "active": true, "tag": "Respawn", "layer": "UI" (or 5),
//    "position": {...}, "rotation": {Euler degrees}, "scale": {...},
//    "components": [{"type": "Door", "id": "doorScript", "enabled": true, "fields": {...}}],
//    "children": [object, ...]}
// Everything but "name" may be left out. In place of an object, {"place": "interface/Library.json"}
// reads the object of that file (a path from the package folder, itself one object that may
// place others) into that spot, so a large scene is kept one file per part.
// Ids are shared by the file and every file it places, and fields may refer to any of them,
// before or after (fields are read once every object exists). What the data gets wrong
// (unknown types, bad values, unknown ids) is skipped with a warning naming its file; a placed
// file that is missing, unreadable or placed inside itself fails the whole read.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/Asset.h"
#include "host/core/Object.h"

namespace host {

// Where names in a file's asset references are looked up.
struct AssetScope {
    std::function<Object*(std::string_view name)> findTemplate;
    std::function<std::shared_ptr<Asset>(std::string_view type, std::string_view name)> findAsset;
    // The text of a file that a scene places, by its path; nothing when there is no such file.
    // Left empty, a scope places nothing.
    std::function<std::optional<std::string>(std::string_view path)> readPlaced;
};

class SceneReader {
public:
    // Reads a scene file's objects as roots of `target`, in file order; returns them. Nothing is
    // made, and `error` says why, when the text is not a scene file.
    static bool ReadScene(std::string_view text, Scene& target, const AssetScope& scope,
                          const std::string& file, std::vector<Object*>& roots, std::string& error);
    // Reads a template file's object as a root of `target`; nothing, with `error`, when it is none.
    static Object* ReadTemplate(std::string_view text, Scene& target, const AssetScope& scope,
                                const std::string& file, std::string& error);
};

}  // namespace host
