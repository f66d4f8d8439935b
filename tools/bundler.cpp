// bundler: writes the package's bundles and the manifest bundle from their source folders.
//
//   bundler assets/src/bundles assets/Android
//
// Each folder of the source root becomes the bundle of that name; the manifest bundle "Android"
// lists every bundle with the SHA-256 of its bytes. Files of the output folder that are no longer
// built are removed, so the folder holds exactly what the sources make.
#include <cstdio>
#include <filesystem>
#include <string>

#include "host/assets/BundleFile.h"
#include "host/assets/Resources.h"
#include "host/formats/Sha256.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bundler SOURCE_ROOT OUTPUT_FOLDER\n");
        return 2;
    }
    std::filesystem::path source = argv[1], output = argv[2];
    std::string error;
    auto built = host::BundleFile::BuildAll(source, "Android", error);
    if (!built) {
        std::fprintf(stderr, "bundler: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(output, ec);
    for (auto& [name, bytes] : *built) {
        if (!host::WriteFileAtomically(output / name, bytes)) {
            std::fprintf(stderr, "bundler: cannot write %s\n", (output / name).c_str());
            return 1;
        }
        std::printf("%-24s %8zu bytes  %s\n", name.c_str(), bytes.size(), host::sha256::Hex(bytes).c_str());
    }
    for (auto& entry : std::filesystem::directory_iterator(output, ec))
        if (entry.is_regular_file() && !built->contains(entry.path().filename().string())) {
            std::printf("removed %s\n", entry.path().filename().c_str());
            std::filesystem::remove(entry.path(), ec);
        }
    return 0;
}
