/*
 * Fills the exhibit panel for one exhibit at a time and runs the load of its model as a task.
 * OpenExhibit stores the exhibit and raises the opened event, then fills the texts, starts the
 * model load and builds both row lists; FillRelated and SetMediaFilter read currentExhibit, so it
 * has to be set before they run. The model load runs under the name MODEL_TASK, by which
 * UnloadHDExhibit stops it before a new one starts or when the panel is hidden. The comments
 * window and the item search are reached through function seams that may be empty, hence the
 * Present checks before the calls.
 */
#include "ui/exhibit/UIExhibitPanel.h"

#include <algorithm>

#include "content/AssetBundleLoader.h"
#include "content/Constants.h"
#include "content/DataManager.h"
#include "content/ProfileController.h"
#include "host/assets/Bundle.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/physics/Collider.h"
#include "host/render/Renderer.h"
#include "host/scene/Instantiate.h"
#include "host/scene/Layers.h"
#include "ui/common/ListBuilder.h"
#include "ui/common/UIBasicElementItem.h"
#include "ui/exhibit/CountText.h"
#include "ui/exhibit/ExhibitPanelSeams.h"
#include "ui/exhibit/UIMediaItem.h"
#include "world/hub/HubPanels.h"
#include "world/hub/LevelController.h"

namespace {

// The hub reaches the panel through its entry.
const bool hubEntry = [] {
    // The lambda around this assignment runs once during static initialisation, for its side
    // effect; the constant it fills carries no information.
    HubPanels::openExhibit = [](host::Object& panel, std::shared_ptr<DBExhibit> exhibit, bool tourExhibit) {
        if (auto* exhibitPanel = panel.GetComponent<UIExhibitPanel>())
            exhibitPanel->OpenExhibit(std::move(exhibit), tourExhibit);
        else
            host::log::Warning("There is no UIExhibitPanel on " + panel.name);
    };
    return true;
}();

// Warns when the seam is empty: what it stands for is not part of this build.
template <class F>
bool Present(const F& seam, const char* what) {
    if (seam) return true;
    host::log::Warning(std::string("There is no ") + what);
    return false;
}

void SetText(const host::Ref<host::TextWidget>& widget, std::string text) {
    if (widget) widget->text = std::move(text);
}

void SetShown(const host::Ref<host::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// What a finished bundle load handed over. The load ends (and says so) also when it is stopped.
struct BundleSlot {
    // Set only by the loader's callback, so done without handed means that the load ended with no
    // bundle.
    bool handed = false;
    bool done = false;
};

// The slot is shared by this task and the one waiting on it, so either may go away first without
// leaving the other a dangling pointer.
host::Task LoadBundleInto(std::string address, std::shared_ptr<BundleSlot> slot) {
    // The destructor runs when the coroutine's frame is destroyed, thus on a normal end and on a
    // stop alike. Setting done after the await instead would leave the waiter waiting for good
    // once the load is stopped.
    struct Done {
        std::shared_ptr<BundleSlot> slot;
        ~Done() { slot->done = true; }
    } done{slot};
    host::Task load = AssetBundleLoader::LoadAssetBundleCoroutine(
        std::move(address), [slot](host::Bundle&) { slot->handed = true; }, nullptr);
    co_await load;
}

}  // namespace

void UIExhibitPanel::OpenExhibit(std::shared_ptr<DBExhibit> exhibit, bool isTourExhibit) {
    if (!exhibit) return;
    SetShown(exhibitSavedNotification, false);
    currentExhibit = exhibit;
    if (chatWindow) {
        if (Present(ExhibitPanelSeams::setExhibitId, "comments window to take the exhibit"))
            ExhibitPanelSeams::setExhibitId(*chatWindow, exhibit->id);
        if (Present(ExhibitPanelSeams::fillChat, "comments window to fill"))
            ExhibitPanelSeams::fillChat(*chatWindow);
    }
    tourExhibit = isTourExhibit;
    // A listener of the event may destroy the panel. The handle is then empty, and no member may
    // be touched after the call.
    host::Ref<UIExhibitPanel> self = this;
    // Raised before the model load starts: a listener that hides the panel runs OnDisabled, which
    // would stop a load already under way.
    onExhibitOpenedEvent.InvokeFor(*this);
    if (!self) return;
    SetText(exhibitName, exhibit->name);
    SetText(exhibitDescription, exhibit->description);
    const std::string points = std::to_string(Constants::EXHIBIT_ACHIEVEMENT_POINTS);
    SetText(pointsText, points);
    SetText(pointsTextMaximized, points);
    LoadHDExhibit(exhibit);
    FillRelated();
    // Passing the kept kind again looks like a no-op, but it rebuilds the media rows for the new
    // exhibit.
    SetMediaFilter(mediaFilter);
}

// Needs currentExhibit to be set, which it does not check; OpenExhibit sees to that.
void UIExhibitPanel::FillRelated() {
    if (!relatedParentRoot) return;
    const std::vector<int>& ids = currentExhibit->relatedExhibits;
    ui::HideRows(*relatedParentRoot, 0);
    SetShown(relatedPanel, !ids.empty());
    ui::BuildRows(ui::ListSpec{relatedParentRoot, relatedPrefab}, ids, [](host::Object& row, int id) {
        if (auto* item = row.GetComponentInChildren<UIBasicElementItem>(true)) item->SetItem(id);
    });
}

void UIExhibitPanel::SetMediaFilter(ItemType newFilter) {
    // Stored before the checks, so a kind chosen while no exhibit is open still applies to the
    // next one opened.
    mediaFilter = newFilter;
    if (!currentExhibit || !mediaRoot) return;
    DataManager* store = DataManager::instance.Get();
    List<DBBaseItem> listed;
    // Ids without a catalogue entry and entries of another kind drop out. With the filter at Audio
    // and related ids 4, 7 and 9, where 7 is a video and 9 has no entry, only 4 is listed.
    for (int id : currentExhibit->relatedMedia) {
        auto entry = store ? store->GetBaseItemById(id) : nullptr;
        if (entry && entry->itemTypeId == newFilter) listed.push_back(entry);
    }
    ui::ListSpec spec{mediaRoot, mediaItemPrefab};
    spec.fillOrder = ui::FillOrder::FillThenShow;
    ui::BuildRows(spec, listed, [](host::Object& row, const std::shared_ptr<DBBaseItem>& entry) {
        if (auto* item = row.GetComponentInChildren<UIMediaItem>(true)) item->SetItem(entry);
    });
}

void UIExhibitPanel::LoadHDExhibit(std::shared_ptr<DBExhibit> exhibit) {
    // Ends an earlier load and removes its model first, so that two exhibits never compete for
    // exhibitHD and the camera.
    UnloadHDExhibit();
    StartTask(MODEL_TASK, LoadHDExhibitCoroutine(std::move(exhibit)));
}

void UIExhibitPanel::UnloadHDExhibit() {
    // Stopped before the model is removed, so that a load under way cannot place another one
    // afterwards. Each step here also copes with having nothing to undo, so the method may be
    // called at any time.
    StopTask(MODEL_TASK);
    if (exhibitHD) host::Destroy(exhibitHD.Get());
    exhibitHD.Reset();
    if (exhibitCameraControl) exhibitCameraControl->GetObject().SetActive(false);
    // A load stopped half-way must not leave its loading image up.
    SetShown(loadingImage, false);
}

// The exhibit is taken by value: the coroutine's frame keeps it alive across the wait even when
// currentExhibit has moved on to another one.
host::Task UIExhibitPanel::LoadHDExhibitCoroutine(std::shared_ptr<DBExhibit> exhibit) {
    host::Bundle* bundle = AssetBundleLoader::GetAssetBunldeByName(exhibit->assetName);
    if (!bundle) {
        SetShown(loadingImage, true);
        auto slot = std::make_shared<BundleSlot>();
        // Started without the name MODEL_TASK, so UnloadHDExhibit does not stop it by that name;
        // StopAllTasks in OnDisabled does.
        StartTask(LoadBundleInto(AssetBundleLoader::GetAssetBundleURL(exhibit->assetName, true), slot));
        // Waits for done, not for handed, because a failed load never sets handed.
        host::Until loaded([slot] { return slot->done; });  // named: see host/core/Task.h
        co_await loaded;
        SetShown(loadingImage, false);
        if (!slot->handed) co_return;
        // Looked up again: a scene load may have unloaded it since.
        bundle = AssetBundleLoader::GetAssetBunldeByName(exhibit->assetName);
        if (!bundle) co_return;
    }
    host::log::Info(exhibit->assetName + " loaded");
    host::Object* modelTemplate = bundle->LoadAsset(exhibit->assetName);
    if (!modelTemplate) {
        host::log::Error("There is no model " + exhibit->assetName + " in its bundle");
        co_return;
    }
    // The parent is null, so the model does not sit under the panel and does not go away with it.
    // exhibitHD is the handle by which UnloadHDExhibit removes it.
    host::Object* model =
        host::Instantiate(*modelTemplate, host::Vector3::Zero(), host::Quaternion::Euler(0, 180, 0), nullptr);
    if (!model) co_return;
    exhibitHD = model;
    if (auto* collider = model->GetComponentInChildren<host::Collider>(true)) collider->SetEnabled(false);
    if (auto* renderer = model->GetComponentInChildren<host::MeshRenderer>(true)) {
        // Despite the variable's name this is the full size of the bounds. A model measuring 1 by
        // 3 by 2 gives a size of 3 and a camera distance of 6. Only the first mesh renderer found
        // is measured.
        host::Vector3 extents = renderer->WorldBounds().size;
        float size = std::max({extents.y, extents.x, extents.z});
        if (exhibitCamera) exhibitCamera->SetDistance(2 * size);
    } else {
        host::log::Warning("The model " + exhibit->assetName + " has no mesh renderer to measure");
    }
    // A layer belongs to a single object and is not inherited, so the whole subtree has to be
    // walked.
    ChangeLayerInChildren(*model, host::Layers::NameToLayer(Constants::EXHIBIT_LAYER));
    if (exhibitCameraControl) {
        // The target is set before the object is switched on, so the control already has its model
        // when it starts.
        exhibitCameraControl->target = model;
        exhibitCameraControl->GetObject().SetActive(true);
    }
}

void UIExhibitPanel::ChangeLayerInChildren(host::Object& child, int layer) {
    child.layer = layer;
    for (host::Object* grandChild : child.Children()) ChangeLayerInChildren(*grandChild, layer);
}

void UIExhibitPanel::CloseExhibit() {
    if (!tourExhibit) {
        onExhibitClose.InvokeFor(*this);
        return;
    }
    // Cleared before the event, so that a listener which opens another exhibit keeps the flag it
    // sets. A second close then raises the plain close event.
    tourExhibit = false;
    onExhibitTourClose.InvokeFor(*this);
}

void UIExhibitPanel::MarkAsFound() {
    if (!currentExhibit || !Present(ExhibitPanelSeams::guessItem, "item search to guess in")) return;
    // A guess that no question takes says nothing, rather than a wrong verdict.
    const std::optional<bool> right = ExhibitPanelSeams::guessItem(currentExhibit->id);
    if (!right) return;
    if (*right) {
        SetShown(correctAnswerWindow, true);
        SetShown(searchButton, false);
        // Without the counting seam the number reads as 0 and gets the plural text. Only exactly 1
        // picks the singular one.
        int n = Present(ExhibitPanelSeams::getRemainingItems, "item search to count the items left")
                    ? ExhibitPanelSeams::getRemainingItems()
                    : 0;
        SetText(correctAnswerText,
                ui::CountText(n == 1 ? "@YouHave1MoreItemToSearch" : "@YouHaveXMoreItemsToSearch", n));
        return;
    }
    SetShown(wrongAnswerWindow, true);
    int n = Present(ExhibitPanelSeams::getRemainingAttemps, "item search to count the tries left")
                ? ExhibitPanelSeams::getRemainingAttemps()
                : 0;
    // No tries left, which is also the reading when the seam is empty, ends the guessing: the
    // button goes and the text is not rewritten. With tries left the button stays for another
    // guess.
    if (n <= 0) {
        SetShown(searchButton, false);
        return;
    }
    SetText(wrongAnswerText, ui::CountText(n == 1 ? "@YouHave1MoreAttemp" : "@YouHaveXMoreAttemps", n));
}

void UIExhibitPanel::CheckIfSearchCompleted() {
    if (!Present(ExhibitPanelSeams::checkIfSearchIsFinished, "item search to finish")) return;
    if (!ExhibitPanelSeams::checkIfSearchIsFinished()) return;
    // Hiding the panel runs OnDisabled, which stops its tasks and removes the model.
    GetObject().SetActive(false);
    SetShown(searchCompletedPanel, true);
}

void UIExhibitPanel::SaveExhibit() {
    ProfileController* profile = ProfileController::instance.Get();
    // The default text also stands when there is no profile controller or no current exhibit.
    std::string result = "log in to save artifact";
    if (profile && profile->IsLoggedin() && currentExhibit) {
        profile->SaveExhibit(currentExhibit->id);
        result = "artifact successfully saved";
    }
    // Checked only after the save, so a scene without the notification still saves the exhibit.
    if (!exhibitSavedNotification) return;
    if (auto* text = exhibitSavedNotification->GetComponentInChildren<host::TextWidget>(true))
        text->text = result;
    exhibitSavedNotification->SetActive(true);
}

void UIExhibitPanel::ShareExhibit() {
    ProfileController* profile = ProfileController::instance.Get();
    DataManager* store = DataManager::instance.Get();
    if (!profile || !store || !currentExhibit) {
        host::log::Warning("There is nothing to share the exhibit with");
        return;
    }
    // What is shared is the catalogue's base entry, looked up by id, not the exhibit record that
    // the panel holds.
    auto entry = store->GetBaseItemById(currentExhibit->id);
    if (!entry) {
        host::log::Warning("Exhibit " + std::to_string(currentExhibit->id) +
                           " has no catalogue entry to share");
        return;
    }
    profile->ShareItem(entry);
}

// Sets the button afresh each time the panel is enabled, undoing what MarkAsFound hid if a search
// is still running. An empty seam counts as no search, without a warning.
void UIExhibitPanel::OnEnabled() {
    if (searchButton)
        searchButton->SetActive(ExhibitPanelSeams::isSearchInProgress &&
                                ExhibitPanelSeams::isSearchInProgress());
}

void UIExhibitPanel::OnDisabled() {
    // Also ends the unnamed bundle load, which UnloadHDExhibit alone would leave running.
    StopAllTasks();
    UnloadHDExhibit();
}

// Appends to what is already in the string, each part with a leading space; a missing exhibit or
// model prints as none.
void UIExhibitPanel::PrintState(std::string& out) const {
    out += " currentExhibit=" + (currentExhibit ? std::to_string(currentExhibit->id) : std::string("none"));
    out += " mediaFilter=" + std::to_string(static_cast<int>(mediaFilter));
    out += std::string(" tourExhibit=") + (tourExhibit ? "true" : "false");
    out += " exhibitHD=" + (exhibitHD ? exhibitHD->name : std::string("none"));
}

HOST_COMPONENT(UIExhibitPanel);
