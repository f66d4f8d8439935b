#pragma once
#include <string>
#include <string_view>

namespace ui {

// The localised text of `key` with every "%NUMBER%" replaced by the decimal n.
std::string CountText(std::string_view key, int n);

}  // namespace ui
