/*
 * Writes a catalogue as JSON into a temporary directory, starts a host on it and builds an
 * inactive library panel wired by hand. The order matters: file, class state reset, host, pool and
 * store with one frame step, then the panel and its templates. A caller activates the panel
 * through Show or by itself, and the destructor takes everything down again.
 */
#pragma once
// A host with a catalogue in its store, an object pool and a library panel with its toggle and
// row templates, hidden until shown: what the library benchmarks open and rebuild.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "content/DataManager.h"
#include "content/ObjectPooler.h"
#include "host/core/Host.h"
#include "host/formats/Json.h"
#include "host/platform/Preferences.h"
#include "host/ui/TextWidget.h"
#include "host/ui/Toggle.h"
#include "ui/common/UIBasicElementItem.h"
#include "ui/library/UILibrary.h"
#include "ui/library/UIThemeToggle.h"

namespace bench {

struct LibraryPanel {
    // The path is the same for each instance, so two panels alive at once would share one
    // catalogue file, and the first destroyed would delete it.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "museum-bench-library";
    std::unique_ptr<host::Host> host;
    // Borrowed pointers to objects made through the host; this struct does not delete them, and
    // they must not be used after the host is reset.
    host::Object* panel = nullptr;
    UILibrary* library = nullptr;

    explicit LibraryPanel(const RAWDBDataContainer& catalogue) {
        std::filesystem::create_directories(dir);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the host can read it.
        std::ofstream(dir / "db_local.json", std::ios::binary) << host::json::Write(catalogue);
        DataManager::ResetClassState();
        host::HostSettings settings;
        settings.packageDir = dir;
        settings.settingsDir = dir / "settings";
        host = std::make_unique<host::Host>(settings);
        host::Preferences::SetString("LANGUAGE", "en");
        host->CreateObject("Pool")->AddComponent<ObjectPooler>();
        host->CreateObject("store")->AddComponent<DataManager>();
        // The pool and store get a frame before the library exists, so the records are there when
        // it is shown.
        host->Step(1.0f / 60);

        // Inactive at creation, so the fields below are filled before the panel is first
        // activated.
        panel = host->CreateObject("Library", nullptr, false);
        library = panel->AddComponent<UILibrary>();
        library->parentRoot = host->CreateObject("Content", panel);
        host->CreateObject("Heading", library->parentRoot.Get());
        host->CreateObject("Divider", library->parentRoot.Get());
        host::Object* row = host->CreateObject("Row", nullptr, false);
        auto* item = row->AddComponent<UIBasicElementItem>();
        item->itemName = host->CreateObject("Name", row)->AddComponent<host::TextWidget>();
        item->typeText = host->CreateObject("Type", row)->AddComponent<host::TextWidget>();
        item->dateText = host->CreateObject("Date", row)->AddComponent<host::TextWidget>();
        library->itemPrefab = row;
        library->typesRoot = host->CreateObject("Types", panel);
        library->typesPrefab = ToggleTemplate<UITypeItemFilter>("ApplyItemFilter");
        library->themeParentRoot = host->CreateObject("Themes", panel);
        library->themePrefab = ToggleTemplate<UIThemeToggle>("SetThemeFilter");
        library->toggleGroupSwitcher = panel->AddComponent<UIToggleGroupSwitcher>();
        library->themeGroupToggle = panel->AddComponent<UIToggleGroupSwitcher>();
    }
    // The host goes first, while the class state its components use still stands. The settings
    // directory lies under dir and is removed with it.
    ~LibraryPanel() {
        host.reset();
        DataManager::ResetClassState();
        ObjectPooler::ResetClassState();
        std::filesystem::remove_all(dir);
    }

    // Shown between frames, and its theme toggles' first frame run.
    void Show() {
        panel->SetActive(true);
        host->Step(1.0f / 60);
    }

private:
    template <class T>
    host::Object* ToggleTemplate(const char* operation) {
        host::Object* object = host->CreateObject("Toggle", nullptr, false);
        auto* toggle = object->AddComponent<host::Toggle>();
        auto* label = host->CreateObject("Label", object)->AddComponent<host::TextWidget>();
        auto* behaviour = object->AddComponent<T>();
        // The branch not taken is discarded at compile time, so neither type needs the other's
        // label field; any further T would need themeText.
        if constexpr (std::is_same_v<T, UITypeItemFilter>)
            behaviour->itemText = label;
        else
            behaviour->themeText = label;
        // Switched on silently and before the listener is attached, so building a template runs no
        // filter.
        toggle->SetIsOnWithoutNotify(true);
        // The operation is named by a string, so renaming the method means changing the argument
        // in the constructor too.
        toggle->onValueChanged.sceneListeners.push_back({nullptr, behaviour, operation, std::nullopt});
        return object;
    }
};

}  // namespace bench
