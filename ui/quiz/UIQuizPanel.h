#pragma once
// The running quiz: one question at a time with up to four answer buttons. The first tap of a
// question counts; a second later the right answer blinks and the next question follows by
// itself. After the last one the completion panel takes over and reads the score from here.
#include <memory>
#include <tuple>
#include <vector>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"
#include "ui/quiz/UIQuizButton.h"

class UIQuizPanel : public host::Behaviour {
public:
    static constexpr int QUESTION_NUMBER = 4;
    static constexpr float SELECTED_DELAY = 1.0f;  // from the tap to the verdict
    static constexpr float BLINK_DELAY = 0.2f;     // between two toggles of the right answer
    static constexpr int BLINKS = 6;

    host::Ref<host::TextWidget> questionNumber;
    host::Ref<host::TextWidget> questionText;
    std::vector<host::Ref<UIQuizButton>> quizButtons;  // in the order of the answers
    host::Ref<host::Object> quizCompletedPanel;

    std::shared_ptr<DBQuiz> currentQuiz;
    int currentQuestion = 0;
    int answeredNumber = 0;
    bool questionAnswered = false;
    bool answerBlinking = false;
    float selectedDelay = 0;
    float blinkingDelay = 0;
    bool correctButtonSelected = false;
    int blinkNumber = 0;
    int correctAnswers = 0;

    void OnEveryFrame() override;

    void SetQuestion(int number);
    void RecieveAnswer(int number);
    void StartQuiz(std::shared_ptr<DBQuiz> quiz);
    // -1 when no answer of the current question carries the right id.
    int GetRightAnswerIndex() const;
    int GetCorrectAnswers() const { return correctAnswers; }
    int GetTotalQuestion() const;
    std::shared_ptr<DBQuiz> GetCurrentQuiz() const { return currentQuiz; }

    static constexpr auto Fields() {
        using host::json::Field;
        using P = UIQuizPanel;
        return std::make_tuple(Field("questionNumber", &P::questionNumber),
                               Field("questionText", &P::questionText), Field("quizButtons", &P::quizButtons),
                               Field("quizCompletedPanel", &P::quizCompletedPanel));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("SetQuestion", &UIQuizPanel::SetQuestion),
                               host::Operation("RecieveAnswer", &UIQuizPanel::RecieveAnswer));
    }

private:
    const DBQuiz::QuizQuestion* Question() const;
    UIQuizButton* Button(int index) const;
};
