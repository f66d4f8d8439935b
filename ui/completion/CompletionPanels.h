#pragma once
// The panels that close the four activities. Whenever shown, each writes the outcome in the
// signed-in or signed-out sentence, shows the points and reports the result and the achievement
// through the account controller, which sends them only while a visitor is signed in. The quiz,
// item-search and tour panels carry a star rating on their own object, sent when the panel is
// hidden and only when a star was chosen since it was shown.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"
#include "ui/completion/RatingSlider.h"

class UIQuizPanel;
class ScopeController;

namespace completion {
// The text of `key`, or of `key` + "Logout" for a signed-out visitor, with every "%NUMBER1%" and
// "%NUMBER2%" replaced by the decimal numbers.
std::string Sentence(std::string_view key, bool signedIn, int64_t number1 = 0, int64_t number2 = 0);
// Ten points for each right answer or found item, held to the range of an int.
int AnswerPoints(int answers);
// Ten points a target hit less one a second, never less than one a hit.
int MinigamePoints(int hits, int seconds);
}  // namespace completion

class UIQuizCompleted : public host::Behaviour {
public:
    host::Ref<UIQuizPanel> quizPanel;
    host::Ref<host::TextWidget> resultText;
    host::Ref<host::TextWidget> pointsText;
    host::Ref<RatingSlider> ratingSlider;

    void OnEnabled() override;
    void OnDisabled() override;
    // The sentence again in the language chosen now; on every "Localize" while shown.
    void Localize();
    void ShareQuiz();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("quizPanel", &UIQuizCompleted::quizPanel),
                               Field("resultText", &UIQuizCompleted::resultText),
                               Field("pointsText", &UIQuizCompleted::pointsText));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("ShareQuiz", &UIQuizCompleted::ShareQuiz));
    }
};

class UISearchCompleted : public host::Behaviour {
public:
    host::Ref<host::TextWidget> resultText;
    host::Ref<host::TextWidget> pointsText;
    host::Ref<RatingSlider> ratingSlider;

    void OnEnabled() override;
    void OnDisabled() override;
    // The sentence again in the language chosen now; on every "Localize" while shown.
    void Localize();
    void ShareSearch();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("resultText", &UISearchCompleted::resultText),
                               Field("pointsText", &UISearchCompleted::pointsText));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("ShareSearch", &UISearchCompleted::ShareSearch));
    }
};

// Shown through the tour's completion slot, which it fills for as long as it exists.
class UITourCompleted : public host::Behaviour {
public:
    UITourCompleted();
    ~UITourCompleted() override;

    host::Ref<host::TextWidget> pointsText;
    host::Ref<host::TextWidget> completedText;
    host::Ref<RatingSlider> ratingSlider;

    void OnEnabled() override;
    void OnDisabled() override;
    // The sentence again in the language chosen now; on every "Localize" while shown.
    void Localize();
    void ShareTour();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("pointsText", &UITourCompleted::pointsText),
                               Field("completedText", &UITourCompleted::completedText));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("ShareTour", &UITourCompleted::ShareTour));
    }

private:
    bool filled = false;  // the sentence shown is this showing's
};

class UIMinigameCompleted : public host::Behaviour {
public:
    host::Ref<host::TextWidget> resultText;
    host::Ref<host::TextWidget> completedText;
    host::Ref<ScopeController> scopeController;

    void OnEnabled() override;
    void OnDisabled() override;
    // The sentence again in the language chosen now; on every "Localize" while shown.
    void Localize();
    void ShareMinigame();
    // The game's hits and whole seconds, once per showing.
    void ShowResult();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("resultText", &UIMinigameCompleted::resultText),
                               Field("completedText", &UIMinigameCompleted::completedText),
                               Field("scopeController", &UIMinigameCompleted::scopeController));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("ShareMinigame", &UIMinigameCompleted::ShareMinigame));
    }

private:
    bool reported = false;
};
