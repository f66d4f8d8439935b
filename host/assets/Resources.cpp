/*
 * Reads files below the host's package folder by checked names, and holds two plain file helpers
 * that take any path. LoadText() and LoadFile() let IsSafeName() vet each name before it joins a
 * path, and both end in ReadFile(). Without a host there is no package folder, so lookups return
 * nothing.
 */
#include "host/assets/Resources.h"

#include <fstream>

#include "host/core/Host.h"
#include "host/formats/Json.h"

namespace host {

bool Resources::IsSafeName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view name) {
    if (!IsSafeName(name) || !Host::Exists()) return std::nullopt;
    const auto& dir = Host::Current().Settings().packageDir;
    // The empty extension comes first, so a file of the exact name wins over the same name with
    // ".json" added.
    for (const char* ext : {"", ".json", ".txt", ".xml"}) {
        auto path = dir / (std::string(name) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto path = Find(name);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

std::optional<std::string> Resources::LoadFile(std::string_view path) {
    if (!Host::Exists()) return std::nullopt;
    std::filesystem::path file = Host::Current().Settings().packageDir;
    for (size_t start = 0;;) {
        size_t end = path.find('/', start);
        // "a/b" gives the pieces "a" and "b". An empty piece fails the name check, so "", "/a" and
        // "a//b" all give nothing.
        std::string_view piece = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (!IsSafeName(piece)) return std::nullopt;
        file /= std::string(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return ReadFile(file);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Opened at the end, so that tellg() gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    auto size = static_cast<std::streamoff>(in.tellg());
    if (size < 0) return std::nullopt;
    in.seekg(0);
    // One block, with room after it for the JSON parser's padding so a text is parsed in place.
    std::string bytes;
    bytes.reserve(static_cast<size_t>(size) + json::PARSE_PADDING);
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), size);
    if (in.bad()) return std::nullopt;
    // A file that shrank after its size was taken yields fewer bytes; the string is cut to what
    // was read.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    auto temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return false;
    }
    // Reached only after a clean write and flush, with the stream closed by the block above; an
    // earlier failure leaves the old file in place.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace host
