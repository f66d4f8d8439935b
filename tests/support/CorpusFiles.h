/*
 * Locates and reads test data files below MUSEUM_CORPORA_DIR. Dir and Files take paths relative to
 * that folder, while the two readers take full paths such as those Files returns.
 */
#pragma once
// Reading the public test suites under tests/corpora.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corpus {

inline std::filesystem::path Dir(std::string_view relative) {
    return std::filesystem::path(MUSEUM_CORPORA_DIR) / relative;
}

// A file that can't be opened reads as an empty string, with no error raised.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// The files of a folder with the given extension, sorted by name.
inline std::vector<std::filesystem::path> Files(std::string_view relative, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    // Subfolders are not entered, a missing folder throws, and the extension includes its dot, as
    // in ".json".
    for (const auto& entry : std::filesystem::directory_iterator(Dir(relative)))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// The span only points into the text, which must outlive it.
inline std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace corpus
