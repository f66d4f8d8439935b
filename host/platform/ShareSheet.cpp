#include "host/platform/ShareSheet.h"

#include <utility>

namespace host {
namespace {

struct SheetState {
    std::vector<ShareRequest> requests;
    std::function<void(const ShareRequest&)> listener;
};

SheetState& State() {
    static SheetState state;
    return state;
}

}  // namespace

void ShareSheet::Show(ShareRequest request) {
    State().requests.push_back(request);
    // Copies, so a listener that shares again or removes itself is safe.
    if (auto listener = State().listener) listener(request);
}

const std::vector<ShareRequest>& ShareSheet::Requests() {
    return State().requests;
}

void ShareSheet::SetListener(std::function<void(const ShareRequest&)> listener) {
    State().listener = std::move(listener);
}

void ShareSheet::Reset() {
    State() = SheetState{};
}

}  // namespace host
