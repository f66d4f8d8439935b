/*
 * Steps a visitor through a tour, with currentStep as the position and -1 for the introduction.
 * SetTour resets the state and builds the marks; NextStep and PreviousStep then move currentStep
 * and pass it to SetStep, which updates the texts and mark colours and sends the guide. The hub
 * reaches the panel through two callbacks registered during static initialisation.
 */
#include "ui/tour/UITourPanel.h"

#include <algorithm>
#include <string>

#include "content/FollowLanguage.h"
#include "content/LocalizationText.h"
#include "host/core/Log.h"
#include "host/ui/Picture.h"
#include "ui/common/ListBuilder.h"
#include "ui/tour/TourLayout.h"
#include "world/hub/HubPanels.h"
#include "world/hub/LevelController.h"
#include "world/tours/TourController.h"

namespace {

// The hub reaches this panel through its entries.
[[maybe_unused]] const bool HUB_ENTRIES_FILLED = [] {
    HubPanels::setTour = [](host::Object& panel, std::shared_ptr<DBTour> tour) {
        if (auto* tourPanel = panel.GetComponent<UITourPanel>())
            tourPanel->SetTour(std::move(tour));
        else
            host::log::Warning(panel.name + " has no UITourPanel to show the tour");
    };
    HubPanels::finishTour = [](host::Object& panel, bool tourCompleted) {
        if (auto* tourPanel = panel.GetComponent<UITourPanel>())
            tourPanel->FinishTour(tourCompleted);
        else
            host::log::Warning(panel.name + " has no UITourPanel to finish the tour");
    };
    return true;
}();

// Logs what could not be done when the controller is missing and returns null, so each caller
// tests the result before using it.
TourController* Controller(const char* what) {
    if (!TourController::instance) host::log::Warning(std::string("There is no TourController to ") + what);
    return TourController::instance.Get();
}

}  // namespace

// Zero without a tour, so range checks against it fail for every stop.
int UITourPanel::StopCount() const {
    return currentTour ? static_cast<int>(currentTour->tourExhibits.size()) : 0;
}

void UITourPanel::SetTour(std::shared_ptr<DBTour> tour) {
    if (!tour) return;
    currentTour = std::move(tour);
    if (tourTitle) tourTitle->text = currentTour->tourName;
    currentStep = -1;
    // The introduction has no exhibit, so it counts as opened and NextStep opens nothing when
    // leaving it.
    exhibitOpened = true;
    tourCompleted = false;

    // The marks of an earlier tour go back to the pool; mark 0 is the introduction, mark k + 1
    // stop k.
    marks.clear();
    ui::ListSpec spec{parentRoot, stepPrefab};
    // One mark more than there are stops: three stops give indices 0 to 3.
    std::vector<int> indices(static_cast<size_t>(StopCount() + 1));
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    ui::BuildRows(spec, indices, [&](host::Object& mark, int index) {
        mark.GetTransform().localScale = host::Vector3::One();
        tourlayout::StackRight(mark, index, STEP_GAP);
        // Marks are collected in index order, because SetStep finds the active one by its position
        // in this vector.
        marks.emplace_back(&mark);
    });

    // Runs after the marks are built, so that the introduction's mark gets the active colour.
    SetStep(-1);
    startTourEvent.Invoke();
}

// Remembers the step even without a text widget, so Localize can compose the title again. Stops
// are numbered from 1 for the visitor: step 0 shows number 1.
void UITourPanel::ShowTitle(int step) {
    titledStep = step;
    if (!exhibitText) return;
    exhibitText->text = step < 0 ? LocalizationText::GetText("@StartTour")
                                 : LocalizationText::GetText("@Exhibit") + " " + std::to_string(step + 1);
}

void UITourPanel::Localize() {
    if (currentTour) ShowTitle(titledStep);
}

// Shows a step without changing currentStep; the callers keep that. A step past the last stop
// leaves the texts and exhibitOpened as they are.
void UITourPanel::SetStep(int step) {
    if (!currentTour) return;
    if (step < 0) {
        if (tourDescription) tourDescription->text = currentTour->tourDescription;
        exhibitOpened = true;
        ShowTitle(step);
    } else if (step < StopCount()) {
        if (tourDescription)
            tourDescription->text = currentTour->tourExhibits[static_cast<size_t>(step)].description;
        exhibitOpened = false;
        ShowTitle(step);
    }
    if (TourController* controller = Controller("send the guide")) {
        host::Ref<host::Object> self = &GetObject();
        // The task is started on the controller, not on this panel.
        controller->StartTask("SetGuideDestination", controller->SetGuideDestination(step, self));
    }
    // Step -1 colours mark 0 and step 2 colours mark 3; marks that no longer exist are skipped.
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i])
            if (auto* picture = marks[i]->GetComponent<host::Picture>())
                picture->color = static_cast<int>(i) == step + 1 ? activeStepColor : inactiveStepColor;
}

// With three stops, a call at step 2 opens that stop's exhibit if it is still unopened, raises
// currentStep to 3, finds no such stop, marks the tour completed and goes back to 2.
void UITourPanel::NextStep() {
    if (!currentTour) return;
    if (!exhibitOpened && currentStep >= 0 && currentStep < StopCount()) {
        const int exhibitId = currentTour->tourExhibits[static_cast<size_t>(currentStep)].exhibitId;
        if (LevelController::instance)
            LevelController::instance->OpenExhibit(exhibitId, true);
        else
            host::log::Warning("There is no LevelController to open exhibit " + std::to_string(exhibitId));
        // Set even when the exhibit could not be opened, so another call at the last stop does not
        // try again.
        exhibitOpened = true;
    }
    currentStep += 1;
    if (currentStep < StopCount()) {
        SetStep(currentStep);
    } else {
        tourCompleted = true;
        // Keeps currentStep a valid stop index, or -1 for a tour without stops.
        currentStep = StopCount() - 1;
    }
}

void UITourPanel::PreviousStep() {
    currentStep = std::max(currentStep - 1, -1);
    SetStep(currentStep);
}

void UITourPanel::PauseTour() {
    if (TourController* controller = Controller("pause the tour")) controller->PauseTour();
}

void UITourPanel::FinishTour(bool completed) {
    if (completed)
        finishCompleted.Invoke();
    else
        finishUncompleted.Invoke();
    if (TourController* controller = Controller("finish the tour")) controller->FinishTour();
}

// Pairs with OnDisabled, which ends the language following begun here. Completion is acted on here
// because NextStep only records it.
void UITourPanel::OnEnabled() {
    FollowLanguage(*this, &UITourPanel::Localize, true);
    if (tourCompleted) FinishTour(true);
}

void UITourPanel::OnDisabled() {
    FollowLanguage(*this, &UITourPanel::Localize, false);
    StopAllTasks();
}

HOST_COMPONENT(UITourPanel);
