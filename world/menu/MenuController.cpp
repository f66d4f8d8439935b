/*
 * Ties hall models to menu buttons in both directions through one list of pairs, and hands hall
 * names to the scene loader. HighlightButton goes from a model to its button, HighlightObject from
 * a button to its model's outline. Both record the button in currentlyHighlighted, which
 * DisableHighlight later uses to switch it off.
 */
#include "world/menu/MenuController.h"

#include "host/core/Host.h"
#include "host/core/Log.h"
#include "world/halls/LevelLoader.h"
#include "world/halls/SceneType.h"
#include "world/menu/MenuOutlineManager.h"

void MenuController::OnCreated() {
    outlineManager = GetObject().GetHost().FindObjectOfType<MenuOutlineManager>();
}

void MenuController::LoadLevel(std::string levelName) {
    if (!LevelLoader::instance) {
        host::log::Error("MenuController cannot load " + levelName + ": there is no scene loader");
        return;
    }
    LevelLoader::instance->LoadScene(std::move(levelName), SceneType::MuseumScene);
}

void MenuController::HighlightButton(host::Object* hitObject) {
    for (const HitButtonRelation& relation : hitButtonRelations) {
        // A null model must match nothing, or it would pair with a relation whose own model is
        // unset.
        if (!hitObject || relation.hitObject.Get() != hitObject) continue;
        // This must run before the field is overwritten, since it switches off whichever button
        // the field still holds.
        DisableHighlight();
        currentlyHighlighted = relation.button;
        if (currentlyHighlighted) currentlyHighlighted->HighlightItemFromHit(true);
        return;
    }
}

void MenuController::DisableHighlight() {
    UIMEnuSceneItem* button = currentlyHighlighted.Get();
    if (!button) return;
    button->HighlightItem(false);
    currentlyHighlighted.Reset();
}

void MenuController::HighlightObject(UIMEnuSceneItem* button) {
    for (const HitButtonRelation& relation : hitButtonRelations) {
        if (!button || relation.button.Get() != button) continue;
        // The pointer may come onto this button straight from another hall's model, with no
        // physics step in between to clear that model's highlight: give it up here.
        if (currentlyHighlighted.Get() != button) DisableHighlight();
        // The button is only recorded here, not told to highlight; the record lets a later
        // DisableHighlight reach it.
        currentlyHighlighted = relation.button;
        if (outlineManager) outlineManager->SetUIOutline(relation.hitObject.Get());
        return;
    }
}

void MenuController::DisableTitleText() {
    if (titleText) titleText->SetActive(false);
}

void MenuController::PlaceTitleText(host::Object*) {}

HOST_COMPONENT(MenuController);
