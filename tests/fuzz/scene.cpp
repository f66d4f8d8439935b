// Scene and template files read live into a host over the app package, so every component type
// the app registers may be named; the objects come to life and run two frames.
#include "host/assets/Assets.h"
#include "host/core/Host.h"
#include "host/scene/SceneReader.h"
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    host::HostSettings settings;
    settings.packageDir = MUSEUM_PACKAGE_DIR;
    settings.settingsDir = fuzz::FreshFolder("scene-settings");
    host::Host host(settings);
    auto text = fuzz::Text(data, size);
    std::vector<host::Object*> roots;
    std::string error;
    if (!host::SceneReader::ReadScene(text, host.ActiveScene(), host::Assets::PackageScope(),
                                      "scenes/Fuzz.json", roots, error))
        host::SceneReader::ReadTemplate(text, host.ActiveScene(), host::Assets::PackageScope(),
                                        "templates/Fuzz.json", error);
    host.Step(1.0f / 60);
    host.Step(1.0f / 60);
    return 0;
}
