#pragma once
// The exhibit panel: one exhibit's name, description and points, its detailed model under the
// orbit camera, its related exhibits, its related media by kind, save and share, the comments
// window and the item search's guess. It never shows or hides itself on opening or closing: it
// raises its events and the scene's bindings show and hide it. Hidden, it stops its tasks and
// removes the model.
//
// The detailed model comes from the bundle named after the exhibit, taken from the bundle
// loader's cache when the hall has loaded it already; it is placed at the world origin turned
// about, on the exhibit camera's layer, with the orbit camera at twice its largest world size.
#include <memory>
#include <string>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"
#include "host/ui/TextWidget.h"
#include "world/exhibits/CameraCtrl.h"

class UIExhibitPanel : public host::Behaviour {
public:
    static constexpr const char* MODEL_TASK = "LoadHDExhibitCoroutine";

    // Scene-set fields.
    host::Ref<host::TextWidget> exhibitName;
    host::Ref<host::TextWidget> exhibitDescription;
    host::Ref<host::TextWidget> pointsText;
    host::Ref<host::TextWidget> pointsTextMaximized;
    // Its object is shown only while a model is placed.
    host::Ref<CameraCtrl> exhibitCameraControl;
    // Row templates and their containers.
    host::Ref<host::Object> relatedPrefab;
    host::Ref<host::Object> relatedParentRoot;
    host::Ref<host::Object> mediaItemPrefab;
    host::Ref<host::Object> mediaRoot;
    host::Ref<host::Object> chatWindow;
    // Its first text widget gets the save result.
    host::Ref<host::Object> exhibitSavedNotification;
    host::Ref<host::Object> relatedPanel;
    // Set to orbit at the model's distance; may be the same camera as exhibitCameraControl.
    host::Ref<CameraCtrl> exhibitCamera;
    host::Ref<host::Object> loadingImage;
    host::Ref<host::Object> searchButton;
    host::Ref<host::Object> correctAnswerWindow;
    host::Ref<host::TextWidget> correctAnswerText;
    host::Ref<host::Object> wrongAnswerWindow;
    host::Ref<host::TextWidget> wrongAnswerText;
    host::Ref<host::Object> searchCompletedPanel;
    host::SceneEvent<> onExhibitOpenedEvent;
    host::SceneEvent<> onExhibitClose;
    host::SceneEvent<> onExhibitTourClose;

    // Run-time fields.
    std::shared_ptr<DBExhibit> currentExhibit;  // kept after closing
    host::Ref<host::Object> exhibitHD;          // the placed model
    bool tourExhibit = false;
    ItemType mediaFilter = ItemType::Audio;  // kept from one exhibit to the next

    // Called by the panel hub after its own checks.
    void OpenExhibit(std::shared_ptr<DBExhibit> exhibit, bool isTourExhibit);
    // Remembers the kind and lists the current exhibit's related media of that kind.
    void SetMediaFilter(ItemType newFilter);
    void LoadHDExhibit(std::shared_ptr<DBExhibit> exhibit);
    void UnloadHDExhibit();
    host::Task LoadHDExhibitCoroutine(std::shared_ptr<DBExhibit> exhibit);
    // `child` and, depth first, its whole subtree.
    static void ChangeLayerInChildren(host::Object& child, int layer);

    void CloseExhibit();
    void MarkAsFound();
    void CheckIfSearchCompleted();
    void SaveExhibit();
    void ShareExhibit();

    void OnEnabled() override;
    void OnDisabled() override;
    void PrintState(std::string& out) const;

    static constexpr auto Fields() {
        using host::json::Field;
        using P = UIExhibitPanel;
        return std::make_tuple(
            Field("exhibitName", &P::exhibitName), Field("exhibitDescription", &P::exhibitDescription),
            Field("pointsText", &P::pointsText), Field("pointsTextMaximized", &P::pointsTextMaximized),
            Field("exhibitCameraControl", &P::exhibitCameraControl),
            Field("relatedPrefab", &P::relatedPrefab), Field("relatedParentRoot", &P::relatedParentRoot),
            Field("mediaItemPrefab", &P::mediaItemPrefab), Field("mediaRoot", &P::mediaRoot),
            Field("chatWindow", &P::chatWindow),
            Field("exhibitSavedNotification", &P::exhibitSavedNotification),
            Field("relatedPanel", &P::relatedPanel), Field("exhibitCamera", &P::exhibitCamera),
            Field("loadingImage", &P::loadingImage), Field("searchButton", &P::searchButton),
            Field("correctAnswerWindow", &P::correctAnswerWindow),
            Field("correctAnswerText", &P::correctAnswerText),
            Field("wrongAnswerWindow", &P::wrongAnswerWindow), Field("wrongAnswerText", &P::wrongAnswerText),
            Field("searchCompletedPanel", &P::searchCompletedPanel),
            Field("onExhibitOpenedEvent", &P::onExhibitOpenedEvent),
            Field("onExhibitClose", &P::onExhibitClose), Field("onExhibitTourClose", &P::onExhibitTourClose));
    }
    static constexpr auto Operations() {
        using host::Operation;
        using P = UIExhibitPanel;
        return std::make_tuple(
            Operation("SetMediaFilter", &P::SetMediaFilter),
            Operation("UnloadHDExhibit", &P::UnloadHDExhibit), Operation("CloseExhibit", &P::CloseExhibit),
            Operation("MarkAsFound", &P::MarkAsFound),
            Operation("CheckIfSearchCompleted", &P::CheckIfSearchCompleted),
            Operation("SaveExhibit", &P::SaveExhibit), Operation("ShareExhibit", &P::ShareExhibit));
    }

private:
    // Lists the related exhibits of the current exhibit.
    void FillRelated();
};
