#pragma once
// Web addresses as libcurl reads them: what the transport would send is what these see, so an
// address that looks harmless to a hand-written parser cannot carry a password past them.
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The address without its user information ("user:password@"), for logs and output. An address
// without any is returned as it stands; from one with some, what curl reads as user information
// is cut and the rest kept as written. An address curl cannot read is never sent, but may still
// hold a password: everything from the end of its scheme up to its last "@" is left out.
std::string WithoutUserInfo(std::string_view url);

// `reference` resolved against `base` the way a browser resolves a link ("/x" from the host's
// root, "x" below the base's folder, "../x" one folder up); nullopt when curl reads neither.
std::optional<std::string> ResolveAddress(std::string_view base, std::string_view reference);

}  // namespace host
