/*
 * Writes and reads the bundle format and builds bundles from source folders. BuildAll walks the
 * source root, has BuildFromSource check and gather each folder's files, turns them into bytes
 * with Encode, and adds a manifest of hashes. Decode is the counterpart of Encode, used when a
 * bundle is loaded, and checks every entry again. Both directions share the rule for names,
 * IsSafePath. Failures come back as an empty or false result with `error` filled.
 */
#include "host/assets/BundleFile.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "host/assets/Resources.h"
#include "host/formats/Json.h"
#include "host/formats/Sha256.h"
#include "host/media/Image.h"

namespace host {
namespace {

// 64 * 1024 * 1024 = 67,108,864 bytes, the longest entry Decode accepts.
constexpr size_t MAX_ENTRY_BYTES = 64u << 20;

// These words go into the file and must stay the same as those Decode compares with.
std::string_view KindName(BundleEntry::Kind kind) {
    switch (kind) {
        case BundleEntry::Kind::Scene:
            return "scene";
        case BundleEntry::Kind::Template:
            return "template";
        case BundleEntry::Kind::Asset:
            return "asset";
    }
    return "?";
}

// Entry names are paths of safe names: they can never point outside the bundle.
bool IsSafePath(std::string_view path) {
    // Tests each piece between slashes: "scenes/TestHall.json" is checked as "scenes" and
    // "TestHall.json". The loop runs while `start` is <= size, so the empty piece after a trailing
    // slash is tested too.
    if (path.empty()) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (!Resources::IsSafeName(path.substr(start, slash - start))) return false;
        start = slash + 1;
    }
    return true;
}

// What a folder holds that `wanted` takes, by name, so builds do not depend on listing order.
template <class Wanted>
std::vector<std::filesystem::path> Listing(const std::filesystem::path& folder, Wanted wanted) {
    // A folder that does not exist gives an empty list, so a bundle may lack scenes, templates or
    // assets.
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return found;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (wanted(entry)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder) {
    return Listing(folder, [](auto& e) { return e.is_regular_file() && e.path().extension() == ".json"; });
}

bool IsPictureFile(const std::filesystem::path& file) {
    // Case counts: "Door.PNG" is not taken as a picture and AssetFiles leaves it out.
    return file.extension() == ".png" || file.extension() == ".jpg";
}

// Assets are JSON records or pictures.
std::vector<std::filesystem::path> AssetFiles(const std::filesystem::path& folder) {
    return Listing(folder, [](auto& e) {
        return e.is_regular_file() && (e.path().extension() == ".json" || IsPictureFile(e.path()));
    });
}

std::vector<std::filesystem::path> Folders(const std::filesystem::path& folder) {
    return Listing(folder, [](auto& e) { return e.is_directory(); });
}

// Checks a source file before adding it, so bad content stops the build instead of a later load.
// The bytes are stored unchanged.
bool AddFile(std::vector<BundleEntry>& entries, BundleEntry::Kind kind, std::string name,
             const std::filesystem::path& file, std::string& error) {
    auto bytes = ReadFile(file);
    if (!bytes) {
        error = "cannot read " + file.string();
        return false;
    }
    if (IsPictureFile(file)) {
        std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
        std::string why;
        // Decoded just to see that it works; the pixels are thrown away.
        if (!image::Decode(data, &why)) {
            error = file.string() + " is not a picture: " + why;
            return false;
        }
    } else if (!json::Parse(*bytes)) {
        error = file.string() + " is not well-formed JSON";
        return false;
    }
    if (!IsSafePath(name)) {
        error = file.string() + ": names take letters, digits, '_', '-' and '.'";
        return false;
    }
    entries.push_back({kind, std::move(name), std::move(*bytes)});
    return true;
}

}  // namespace

// The length counts the bytes alone, without the closing newline: a scene "scenes/A.json" holding
// "{}" becomes "scene scenes/A.json 2", then "{}". Since the length is given, the bytes may
// contain newlines themselves.
std::string BundleFile::Encode(const std::vector<BundleEntry>& entries) {
    std::string out(HEADER);
    out += '\n';
    for (auto& e : entries) {
        out += KindName(e.kind);
        out += ' ';
        out += e.name;
        out += ' ';
        out += std::to_string(e.bytes.size());
        out += '\n';
        out += e.bytes;
        out += '\n';
    }
    return out;
}

// Starts by emptying `entries`. On failure it may hold the entries read so far, so callers must
// heed the result.
bool BundleFile::Decode(std::string_view bytes, std::vector<BundleEntry>& entries, std::string& error) {
    entries.clear();
    // Takes one line off the front of `rest`, without its newline; false when no newline is left.
    auto line = [&](std::string_view& rest, std::string_view& out) {
        size_t end = rest.find('\n');
        if (end == std::string_view::npos) return false;
        out = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return true;
    };
    std::string_view rest = bytes, header;
    if (!line(rest, header) || header != HEADER) {
        error = "not a bundle file";
        return false;
    }
    // A header with nothing after it is a valid bundle without entries.
    while (!rest.empty()) {
        std::string_view head;
        if (!line(rest, head)) {
            error = "an entry is cut short";
            return false;
        }
        // The kind ends at the first space and the length starts after the last. With a single
        // space both are the same and a part is missing.
        size_t first = head.find(' '), last = head.rfind(' ');
        if (first == std::string_view::npos || first == last) {
            error = "an entry has no kind, name and length";
            return false;
        }
        std::string_view kind = head.substr(0, first), name = head.substr(first + 1, last - first - 1),
                         length = head.substr(last + 1);
        BundleEntry entry;
        if (kind == "scene")
            entry.kind = BundleEntry::Kind::Scene;
        else if (kind == "template")
            entry.kind = BundleEntry::Kind::Template;
        else if (kind == "asset")
            entry.kind = BundleEntry::Kind::Asset;
        else {
            error = "an entry has an unknown kind";
            return false;
        }
        size_t size = 0;
        // The whole field must be a number: "12x" stops before its end and is refused, and a
        // number too large for size_t sets `ec`.
        auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), size);
        // The order matters: the size limit comes before `size + 1`, which so cannot wrap, and the
        // length test before `rest[size]`, which so stays inside the data. For "{}" with length 2,
        // three bytes must remain and the third must be the newline. Bundle::Build relies on the
        // slash demanded of asset names.
        if (ec != std::errc() || end != length.data() + length.size() || size > MAX_ENTRY_BYTES ||
            size + 1 > rest.size() || rest[size] != '\n' || !IsSafePath(name) ||
            (entry.kind == BundleEntry::Kind::Asset && name.find('/') == std::string_view::npos)) {
            error = "an entry is malformed";
            return false;
        }
        entry.name = std::string(name);
        // Copied, so the entries do not depend on the caller's buffer.
        entry.bytes = std::string(rest.substr(0, size));
        rest.remove_prefix(size + 1);
        entries.push_back(std::move(entry));
    }
    return true;
}

// Scenes keep folder and extension in their names, the rest do not: scenes/Hall.json becomes
// "scenes/Hall.json", templates/Door.json "Door" and assets/Sprite/Door.png "Sprite/Door". The
// first file that fails ends the build.
std::optional<std::string> BundleFile::BuildFromSource(const std::filesystem::path& folder,
                                                       std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = folder.string() + " is not a folder";
        return std::nullopt;
    }
    std::vector<BundleEntry> entries;
    for (auto& file : JsonFiles(folder / "scenes"))
        if (!AddFile(entries, BundleEntry::Kind::Scene, "scenes/" + file.filename().string(), file, error))
            return std::nullopt;
    for (auto& file : JsonFiles(folder / "templates"))
        if (!AddFile(entries, BundleEntry::Kind::Template, file.stem().string(), file, error))
            return std::nullopt;
    for (auto& typeFolder : Folders(folder / "assets"))
        for (auto& file : AssetFiles(typeFolder))
            if (!AddFile(entries, BundleEntry::Kind::Asset,
                         typeFolder.filename().string() + "/" + file.stem().string(), file, error))
                return std::nullopt;
    return Encode(entries);
}

std::string BundleFile::BuildManifest(const std::map<std::string, std::string>& bundles) {
    // Made an object from the start, so a build without bundles writes {} and not null.
    nlohmann::json list = nlohmann::json::object();
    for (auto& [name, bytes] : bundles) list[name] = {{"hash", sha256::Hex(bytes)}};
    nlohmann::json manifest = {{"bundles", list}};
    std::string assetName(MANIFEST_ASSET);
    // The manifest is itself a bundle with one asset whose type and name are the same word, so it
    // is loaded like any other.
    return Encode({{BundleEntry::Kind::Asset, assetName + "/" + assetName, manifest.dump(2) + "\n"}});
}

std::optional<std::map<std::string, std::string>> BundleFile::BuildAll(
    const std::filesystem::path& sourceRoot, const std::string& manifestName, std::string& error) {
    std::map<std::string, std::string> built;
    for (auto& folder : Folders(sourceRoot)) {
        std::string name = folder.filename().string();
        // Bundles are addressed by their name in lower case.
        bool lower = std::none_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        // The manifest's name is reserved, as the manifest is stored under it in the same map
        // below.
        if (!Resources::IsSafeName(name) || !lower || name == manifestName) {
            error = folder.string() +
                    ": a bundle name takes lower-case letters, digits, '_', '-' and '.' and is not " +
                    manifestName;
            return std::nullopt;
        }
        auto bytes = BuildFromSource(folder, error);
        if (!bytes) return std::nullopt;
        built[name] = std::move(*bytes);
    }
    // The right side is evaluated before built[manifestName] creates its entry, so the manifest
    // does not list itself.
    built[manifestName] = BuildManifest(built);
    return built;
}

}  // namespace host
