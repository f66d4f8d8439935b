// The hub reaches the viewers through its entries; this fills them when the viewers are linked in.
#include <memory>
#include <string>
#include <utility>

#include "content/DataManager.h"
#include "host/core/Log.h"
#include "host/scene/ComponentRegistry.h"
#include "ui/profile/UICountryViewer.h"
#include "ui/profile/UIPlayerProfile.h"
#include "ui/viewers/ItemOpener.h"
#include "ui/viewers/UIArticlePanel.h"
#include "ui/viewers/UIBookPanel.h"
#include "ui/viewers/UIImageViewer.h"
#include "ui/viewers/UIVideoController.h"
#include "world/hub/HubPanels.h"
#include "world/hub/LevelController.h"

namespace {

// The lambda runs once during static initialisation, purely for its assignments; the bool only
// gives it something to initialise. The entries must be constant-initialised or built earlier,
// since a later dynamic initialisation elsewhere would overwrite them.
[[maybe_unused]] const bool wired = [] {
    // A viewer object without the component, or a null picture, leaves everything as it was; the
    // album and video entries follow the same rule.
    HubPanels::initImage = [](host::Object& viewer, std::shared_ptr<DBImage> image) {
        if (auto* v = viewer.GetComponent<UIImageViewer>(); v && image) v->Init(*image);
    };
    HubPanels::initAlbum = [](host::Object& viewer, std::shared_ptr<DBAlbum> album) {
        if (auto* v = viewer.GetComponent<UIImageViewer>(); v && album) v->Init(*album);
    };
    HubPanels::initVideo = [](host::Object& viewer, std::shared_ptr<DBVideo> video) {
        if (auto* v = viewer.GetComponent<UIVideoController>(); v && video) v->Init(*video);
    };
    // Unlike the three entries above, a null book is passed on, so SetBook has to deal with it;
    // the same holds for the article and the profile. The pointer is moved because the entry has
    // no further use for its share.
    HubPanels::setBook = [](host::Object& panel, std::shared_ptr<DBBook> book) {
        if (auto* v = panel.GetComponent<UIBookPanel>()) v->SetBook(std::move(book));
    };
    HubPanels::setArticle = [](host::Object& panel, std::shared_ptr<DBBaseItem> article) {
        if (auto* v = panel.GetComponent<UIArticlePanel>()) v->SetArticle(std::move(article));
    };
    HubPanels::setProfile = [](host::Object& panel, std::shared_ptr<DBProfile> profile) {
        if (auto* v = panel.GetComponent<UIPlayerProfile>()) v->SetProfile(std::move(profile));
    };
    HubPanels::openCountry = [](host::Object& viewer, const std::string& countryFile) {
        if (auto* v = viewer.GetComponent<UICountryViewer>()) v->OpenCountry(countryFile);
    };
    return true;
}();

}  // namespace

// Both singletons are checked first, as either may be absent in a scene without the hub; each
// failure logs the id and opens nothing.
void ItemOpener::OpenItemById(int id) {
    if (!LevelController::instance || !DataManager::instance) {
        host::log::Warning("There is no panel hub to open item " + std::to_string(id));
        return;
    }
    auto item = DataManager::instance->GetBaseItemById(id);
    // An id the catalogue does not know ends here, so OpenItem is never handed a null item.
    if (!item) {
        host::log::Warning("There is no catalogue entry " + std::to_string(id) + " to open");
        return;
    }
    LevelController::instance->OpenItem(item);
}

HOST_COMPONENT(ItemOpener);
