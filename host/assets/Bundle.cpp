/*
 * Turns bundle files of the package into live templates, assets and scene texts, and looks after
 * the package's own. A BundleRequest is stepped by the host's pump until its bytes are read, then
 * checks, decodes and builds a Bundle and enters it in the per-host AssetTable. Name lookups go
 * through an AssetScope: a bundle tries its own content, then the package's. The table holds
 * bundles and requests weakly, so their users keep them alive. Content of a bundle unloaded
 * without its objects moves to the table's orphan lists, which ReleaseUnreferenced empties.
 */
#include "host/assets/Bundle.h"

#include <algorithm>

#include "host/assets/Assets.h"
#include "host/assets/BundleRequest.h"
#include "host/assets/Resources.h"
#include "host/core/Host.h"
#include "host/core/HostScoped.h"
#include "host/core/Log.h"
#include "host/formats/Sha256.h"

namespace host {

// Per host: the loaded bundles, the loads in flight, the package templates and what waits for
// the next release of unreferenced assets.
struct AssetTable {
    // Weak, so the table never keeps a bundle alive; expired entries are skipped by lookups and
    // swept in ReleaseUnreferenced.
    std::vector<std::weak_ptr<Bundle>> bundles;
    // Weak as well: a request that nobody holds any more is not stepped again, so its load simply
    // ends.
    std::vector<std::weak_ptr<BundleRequest>> requests;
    // Null until the first package template file has been read; the templates share this one
    // holding scene.
    Scene* packageTemplates = nullptr;
    std::map<std::string, Ref<Object>, std::less<>> packageTemplateRoots;  // weak: a root may be destroyed
    // Strong: a package asset stays here once read, and ReleaseUnreferenced does not look at this
    // map.
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> packageAssets;  // by "Type/Name"
    std::vector<std::shared_ptr<Asset>> orphanAssets;
    // One holding scene per unloaded bundle, with all the templates of that bundle in it.
    std::vector<Scene*> orphanTemplates;

    // The pump looks the table up on each run instead of capturing `this`, so a run that finds no
    // table does nothing.
    AssetTable() {
        Host::Current().AddPump([] {
            if (auto* table = HostScoped<AssetTable>::Peek()) table->Pump();
        });
    }
    ~AssetTable() {
        // The host is going: nothing of it may be touched after this.
        for (auto& weak : bundles)
            if (auto b = weak.lock()) {
                // A bundle may outlive the host in a caller's hands. With `loaded` false its
                // destructor skips Unload, and with `templates` null no pointer to a scene of the
                // host is left.
                b->loaded = false;
                b->templates = nullptr;
                b->builtTemplates.clear();
            }
    }

    static AssetTable* Current() { return HostScoped<AssetTable>::Peek(); }

    // Steps each live request once. Requests added while stepping land in `requests`, not in the
    // copy being walked, so they get their first step on the next run.
    void Pump() {
        auto pending = requests;  // a completion may start another load
        for (auto& weak : pending)
            if (auto request = weak.lock()) request->Step();
        std::erase_if(requests, [](auto& weak) {
            auto r = weak.lock();
            return !r || r->IsDone();
        });
    }

    // Passes over bundles that are unloaded but still held by someone, so their name is free to be
    // loaded again.
    std::shared_ptr<Bundle> Find(std::string_view name) {
        for (auto& weak : bundles)
            if (auto b = weak.lock())
                if (b->loaded && b->name == name) return b;
        return nullptr;
    }
};

// ---- Bundle ----

Bundle::~Bundle() {
    // Dropping the last reference to a loaded bundle unloads it together with its objects; to keep
    // them, call Unload(false) first.
    if (loaded && AssetTable::Current()) Unload(true);
}

// Finds only what Build has read: a template that could not be read has no entry here.
Object* Bundle::LoadAsset(std::string_view assetName) const {
    if (!loaded) return nullptr;
    auto found = builtTemplates.find(assetName);
    return found != builtTemplates.end() ? found->second.Get() : nullptr;
}

// The first match in the bundle's order wins. There is no check of `loaded`, as Unload empties the
// list.
std::shared_ptr<Asset> Bundle::FindAsset(std::string_view type, std::string_view assetName) const {
    for (auto& a : assets)
        if (a->Type() == type && a->Name() == assetName && a->IsAlive()) return a;
    return nullptr;
}

std::vector<std::string> Bundle::GetAllScenePaths() const {
    std::vector<std::string> paths;
    if (loaded)
        for (auto& s : scenes) paths.push_back(s.first);
    return paths;
}

// Asset names come without their type, so "Sprite/Door" and another type's "Door" give "Door"
// twice.
std::vector<std::string> Bundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!loaded) return names;
    for (auto& [templateName, root] : builtTemplates) names.push_back(templateName);
    for (auto& a : assets) names.push_back(a->Name());
    return names;
}

// The pointer leads into `scenes` and dangles once the bundle is unloaded or destroyed.
const std::string* Bundle::SceneText(std::string_view path) const {
    if (!loaded) return nullptr;
    for (auto& s : scenes)
        if (s.first == path) return &s.second;
    return nullptr;
}

// Both lookups capture the bare `this`, so the scope must not be used after the bundle is
// destroyed. After a mere Unload the bundle's own lookups find nothing and the package answers.
AssetScope Bundle::Scope() const {
    AssetScope scope;
    scope.findTemplate = [this](std::string_view templateName) -> Object* {
        // Builds on demand, which changes the maps and hence needs the const_cast. A template can
        // so refer to one that comes later in the bundle.
        if (Object* own = const_cast<Bundle*>(this)->BuildTemplate(std::string(templateName))) return own;
        return Assets::PackageTemplate(templateName);
    };
    scope.findAsset = [this](std::string_view type, std::string_view assetName) {
        if (auto own = FindAsset(type, assetName)) return own;
        return Assets::PackageAsset(type, assetName);
    };
    return scope;
}

// Fills a new bundle from decoded entries. An unreadable asset fails the whole bundle, while
// `loaded` is still false, so the destructor has nothing to unload. An unreadable template is only
// logged and left out.
bool Bundle::Build(std::vector<BundleEntry> entries, std::string& error) {
    for (auto& e : entries) {
        switch (e.kind) {
            case BundleEntry::Kind::Scene:
                scenes.emplace_back(e.name, std::move(e.bytes));
                break;
            case BundleEntry::Kind::Template:
                // For a repeated template name the last entry wins; for a repeated scene path
                // SceneText returns the first.
                templateSources[e.name] = std::move(e.bytes);
                break;
            case BundleEntry::Kind::Asset: {
                // Splits at the first slash: "Sprite/Door" gives type "Sprite" and name "Door".
                // Decode has already refused asset entries without a slash.
                size_t slash = e.name.find('/');
                std::string type = e.name.substr(0, slash), assetName = e.name.substr(slash + 1);
                auto asset = AssetTypes::Make(type, assetName, std::move(e.bytes));
                if (!asset) {
                    error = "its asset " + e.name + " cannot be read";
                    return false;
                }
                assets.push_back(std::move(asset));
                break;
            }
        }
    }
    // By now all assets are made, so templates find them wherever they stood in the file.
    templates = &Host::Current().CreateHoldingScene(name + " templates");
    loaded = true;
    // Names first: a template that cannot be read leaves the map while it is walked.
    std::vector<std::string> names;
    for (auto& [templateName, source] : templateSources) names.push_back(templateName);
    for (auto& templateName : names) BuildTemplate(templateName);
    return true;
}

// Returns the built root, or reads the template now. Reading can come back here through Scope()
// for the templates it refers to, so one call may build several.
Object* Bundle::BuildTemplate(const std::string& templateName) {
    if (auto built = builtTemplates.find(templateName); built != builtTemplates.end())
        return built->second.Get();
    auto source = templateSources.find(templateName);
    if (source == templateSources.end() || !templates) return nullptr;
    // With A referring to B and B to A, the inner request for A ends here with nothing. Scope()
    // then tries the package's A, and the reading of B goes on.
    if (std::find(building.begin(), building.end(), templateName) != building.end()) return nullptr;
    building.push_back(templateName);
    std::string error;
    // A nested call may erase another template's source meanwhile; `source` stays valid, as
    // erasing from a std::map leaves iterators to other entries intact.
    Object* root =
        SceneReader::ReadTemplate(source->second, *templates, Scope(), name + "/" + templateName, error);
    building.pop_back();
    if (!root) {
        log::Warning("Template " + templateName + " of bundle " + name + " cannot be read: " + error);
        // Without its source the template is not tried again, so the warning comes once; later
        // lookups go to the package.
        templateSources.erase(source);
        return nullptr;
    }
    builtTemplates[templateName] = root;
    return root;
}

// A second call does nothing, since `loaded` is cleared first.
void Bundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded) return;
    loaded = false;
    AssetTable* table = AssetTable::Current();
    if (unloadAllLoadedObjects) {
        for (auto& a : assets) a->Unload();
        if (table && templates) Host::Current().DropHoldingScene(*templates);
    } else if (table) {
        // The orphan list shares ownership, so the assets survive the clear() below and can be
        // counted for references later.
        for (auto& a : assets) table->orphanAssets.push_back(a);
        if (templates) table->orphanTemplates.push_back(templates);
    }
    templates = nullptr;
    builtTemplates.clear();
    templateSources.clear();
    assets.clear();
    scenes.clear();
}

// ---- BundleRequest ----

std::string BundleRequest::DataPath() {
    // The package folder as an absolute path without a trailing slash, so "/data/pkg/" and
    // "/data/pkg" give the same address prefix. A lone "/" is kept.
    std::error_code ec;
    auto dir =
        std::filesystem::absolute(Host::Current().Settings().packageDir, ec).lexically_normal().string();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::optional<std::filesystem::path> BundleRequest::Resolve(std::string_view address) {
    std::string prefix = "jar:file://" + DataPath() + "!/assets/";
    if (address.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view rest = address.substr(prefix.size());
    size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string_view folder = rest.substr(0, slash), file = rest.substr(slash + 1);
    if (!Resources::IsSafeName(folder) || !Resources::IsSafeName(file)) return std::nullopt;
    return Host::Current().Settings().packageDir / std::string(folder) / std::string(file);
}

// Reads nothing yet: the file is opened on the first pump. The caller must hold the result, as the
// table's entry is weak.
std::shared_ptr<BundleRequest> BundleRequest::Load(std::string address,
                                                   std::optional<std::string> expectedHash) {
    std::shared_ptr<BundleRequest> request(new BundleRequest(std::move(address), std::move(expectedHash)));
    HostScoped<AssetTable>::Get().requests.push_back(request);
    return request;
}

BundleRequest::~BundleRequest() = default;

// Opens the file on the first step and reads one chunk per step, so a large bundle is spread over
// several pumps.
void BundleRequest::Step() {
    if (IsDone()) return;
    if (!opened) {
        opened = true;
        std::string missing = "Bundle not found: " + address;
        auto path = Resolve(address);
        std::error_code ec;
        if (!path || !std::filesystem::is_regular_file(*path, ec)) return Fail(missing);
        bundleName = path->filename().string();
        file.open(*path, std::ios::binary);
        auto size = std::filesystem::file_size(*path, ec);
        if (!file || ec) return Fail(missing);
        if (size > MAX_BUNDLE_BYTES) return Fail("Bundle " + bundleName + " is larger than a bundle may be");
        total = static_cast<size_t>(size);
        bytes.reserve(total);
    }
    // Rounded up, so the chunks cover the file: if READ_STEPS were 4, 10 bytes would go as 3, 3, 3
    // and 1. For an empty file `want` is 0 and the request goes straight to Complete, where it
    // fails.
    size_t chunk = std::max<size_t>(1, (total + READ_STEPS - 1) / READ_STEPS);
    size_t want = std::min(chunk, total - bytes.size());
    if (want > 0) {
        std::string part(want, '\0');
        file.read(part.data(), static_cast<std::streamsize>(want));
        if (static_cast<size_t>(file.gcount()) != want)
            return Fail("Bundle " + bundleName + " cannot be read");
        bytes += part;
    }
    if (bytes.size() < total) {
        SetProgress(static_cast<float>(bytes.size()) / static_cast<float>(total));
        return;
    }
    file.close();
    Complete();
}

// The hash is taken over the raw bytes before any decoding; without an expected hash that check is
// skipped.
void BundleRequest::Complete() {
    if (expectedHash && sha256::Hex(bytes) != *expectedHash)
        return Fail("Bundle " + bundleName + " does not match its hash in the manifest");
    std::vector<BundleEntry> entries;
    std::string error;
    if (!BundleFile::Decode(bytes, entries, error))
        return Fail("Bundle " + bundleName + " cannot be read: " + error);
    bytes.clear();
    auto& table = HostScoped<AssetTable>::Get();
    // Checked at the end rather than in Load: of two requests under way for one name, the first to
    // complete wins and the other fails. The name is the file name alone, so equal names in
    // different folders clash too.
    if (table.Find(bundleName)) return Fail("Bundle " + bundleName + " is loaded already");
    std::shared_ptr<Bundle> made(new Bundle(bundleName, address));
    if (!made->Build(std::move(entries), error))
        return Fail("Bundle " + bundleName + " cannot be read: " + error);
    // This entry is weak; the reference moved into `bundle` keeps the new bundle alive, and it is
    // in place before Succeed is called.
    table.bundles.push_back(made);
    bundle = std::move(made);
    Succeed();
}

// ---- Assets ----

Object* Assets::PackageTemplate(std::string_view name) {
    // An entry in the map settles the answer even when its root is gone: a destroyed package
    // template is not read again.
    auto& table = HostScoped<AssetTable>::Get();
    if (auto found = table.packageTemplateRoots.find(name); found != table.packageTemplateRoots.end())
        return found->second.Get();  // empty while it is being read, or once destroyed
    if (!Resources::IsSafeName(name)) return nullptr;
    auto path = Host::Current().Settings().packageDir / "templates" / (std::string(name) + ".json");
    auto text = ReadFile(path);
    if (!text) return nullptr;
    if (!table.packageTemplates)
        table.packageTemplates = &Host::Current().CreateHoldingScene("package templates");
    // Noted before reading, so a template that refers to itself finds nothing instead of looping.
    table.packageTemplateRoots[std::string(name)] = Ref<Object>();
    std::string error;
    Object* root = SceneReader::ReadTemplate(*text, *table.packageTemplates, PackageScope(),
                                             "templates/" + std::string(name) + ".json", error);
    if (!root) {
        log::Warning("Template " + std::string(name) + " cannot be read: " + error);
        // Removes the placeholder, so the next call reads the file afresh, unlike a bundle's
        // failed template.
        table.packageTemplateRoots.erase(std::string(name));
        return nullptr;
    }
    table.packageTemplateRoots[std::string(name)] = root;
    return root;
}

std::shared_ptr<Asset> Assets::PackageAsset(std::string_view type, std::string_view name) {
    auto& table = HostScoped<AssetTable>::Get();
    std::string key = std::string(type) + "/" + std::string(name);
    if (auto found = table.packageAssets.find(key); found != table.packageAssets.end()) return found->second;
    if (!Resources::IsSafeName(type) || !Resources::IsSafeName(name)) return nullptr;
    auto folder = Host::Current().Settings().packageDir / "assets" / std::string(type);
    // The first extension with a readable file decides. If "Door.png" exists but makes no asset,
    // "Door.jpg" is not tried.
    for (const char* extension : {".png", ".jpg", ".json"}) {
        auto bytes = ReadFile(folder / (std::string(name) + extension));
        if (!bytes) continue;
        auto asset = AssetTypes::Make(std::string(type), std::string(name), std::move(*bytes));
        if (!asset) {
            log::Warning("Asset " + key + " of the package cannot be read");
            return nullptr;
        }
        table.packageAssets[key] = asset;
        return asset;
    }
    return nullptr;
}

AssetScope Assets::PackageScope() {
    AssetScope scope;
    scope.findTemplate = [](std::string_view name) { return PackageTemplate(name); };
    scope.findAsset = [](std::string_view type, std::string_view name) { return PackageAsset(type, name); };
    scope.readPlaced = [](std::string_view path) { return Resources::LoadFile(path); };
    return scope;
}

// Hands out strong references, so the listed bundles stay alive as long as the caller keeps the
// list.
std::vector<std::shared_ptr<Bundle>> Assets::LoadedBundles() {
    std::vector<std::shared_ptr<Bundle>> out;
    if (auto* table = AssetTable::Current())
        for (auto& weak : table->bundles)
            if (auto b = weak.lock())
                if (b->IsLoaded()) out.push_back(b);
    return out;
}

std::shared_ptr<Bundle> Assets::FindLoadedBundle(std::string_view name) {
    auto* table = AssetTable::Current();
    return table ? table->Find(name) : nullptr;
}

// When several bundles hold the path, the one loaded first wins.
std::shared_ptr<Bundle> Assets::FindBundleWithScene(std::string_view path) {
    for (auto& b : LoadedBundles())
        if (b->SceneText(path)) return b;
    return nullptr;
}

size_t Assets::WaitingForRelease() {
    auto* table = AssetTable::Current();
    return table ? table->orphanAssets.size() + table->orphanTemplates.size() : 0;
}

size_t Assets::ReleaseUnreferenced() {
    auto* table = AssetTable::Current();
    if (!table) return 0;
    // Counts holding scenes, not templates: a bundle with five templates adds one here.
    size_t released = table->orphanTemplates.size();
    for (Scene* s : table->orphanTemplates) Host::Current().DropHoldingScene(*s);
    table->orphanTemplates.clear();
    std::erase_if(table->orphanAssets, [&](std::shared_ptr<Asset>& a) {
        // A count of 1 is the orphan list's own reference.
        if (a.use_count() > 1) return false;  // still referred to
        a->Unload();
        ++released;
        return true;
    });
    std::erase_if(table->bundles, [](auto& weak) { return weak.expired(); });
    return released;
}

}  // namespace host
