#include "host/assets/Asset.h"

#include <map>

namespace host {
namespace {
// Built on first use: makers register during static initialisation, in no fixed order.
std::map<std::string, AssetTypes::Maker>& Makers() {
    static std::map<std::string, AssetTypes::Maker> makers;
    return makers;
}
}  // namespace

void AssetTypes::Register(std::string type, Maker maker) {
    Makers()[std::move(type)] = std::move(maker);
}

std::shared_ptr<Asset> AssetTypes::Make(const std::string& type, std::string name, std::string data) {
    auto found = Makers().find(type);
    if (found == Makers().end()) return std::make_shared<Asset>(type, std::move(name), std::move(data));
    return found->second(std::move(name), std::move(data));
}

}  // namespace host
