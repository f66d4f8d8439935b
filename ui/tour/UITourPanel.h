#pragma once
// The running tour's panel: the introduction, then one stop at a time with a row of step marks.
// Moving to a stop sends the guide there once the panel is shown; moving past a stop first opens
// that stop's exhibit. A tour that went past its last stop finishes as completed the next time
// the panel is shown.
#include <memory>
#include <tuple>
#include <vector>

#include "content/Records.h"
#include "host/core/Color.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/SceneEvent.h"
#include "host/ui/TextWidget.h"

class UITourPanel : public host::Behaviour {
public:
    static constexpr float STEP_GAP = 10;  // between step marks

    host::Ref<host::TextWidget> tourTitle;
    host::Ref<host::TextWidget> tourDescription;
    host::Ref<host::TextWidget> exhibitText;
    host::Ref<host::Object> stepPrefab;  // carries a picture
    host::Ref<host::Object> parentRoot;
    host::Color activeStepColor = host::Color::White();
    host::Color inactiveStepColor = host::Color::White();
    host::SceneEvent<> startTourEvent;
    host::SceneEvent<> finishCompleted;
    host::SceneEvent<> finishUncompleted;

    std::shared_ptr<DBTour> currentTour;
    int currentStep = -1;  // -1: the introduction
    int titledStep = -1;   // the step whose title is shown
    bool exhibitOpened = true;
    bool tourCompleted = false;

    void SetTour(std::shared_ptr<DBTour> tour);
    void SetStep(int step);
    void NextStep();
    void PreviousStep();
    void PauseTour();
    void FinishTour(bool completed);

    // The step marks of the current tour, the introduction's first.
    const std::vector<host::Ref<host::Object>>& StepMarks() const { return marks; }

    void OnEnabled() override;
    void OnDisabled() override;
    // The step's title again in the language chosen now; on every "Localize" while shown.
    void Localize();

    static constexpr auto Fields() {
        using host::json::Field;
        using C = UITourPanel;
        return std::make_tuple(
            Field("tourTitle", &C::tourTitle), Field("tourDescription", &C::tourDescription),
            Field("exhibitText", &C::exhibitText), Field("stepPrefab", &C::stepPrefab),
            Field("parentRoot", &C::parentRoot), Field("activeStepColor", &C::activeStepColor),
            Field("inactiveStepColor", &C::inactiveStepColor), Field("startTourEvent", &C::startTourEvent),
            Field("finishCompleted", &C::finishCompleted), Field("finishUncompleted", &C::finishUncompleted));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("NextStep", &UITourPanel::NextStep),
                               Operation("PreviousStep", &UITourPanel::PreviousStep),
                               Operation("PauseTour", &UITourPanel::PauseTour),
                               Operation("FinishTour", &UITourPanel::FinishTour));
    }

private:
    std::vector<host::Ref<host::Object>> marks;
    int StopCount() const;
    void ShowTitle(int step);
};
