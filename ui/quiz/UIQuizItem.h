#pragma once
// A row of the quiz list: the quiz's name, picture and rating in stars, and the visitor's own
// result when there is one; its press starts the quiz.
#include <memory>
#include <tuple>
#include <vector>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/media/Sprite.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"
#include "host/ui/TextWidget.h"

class UIQuizList;

class UIQuizItem : public host::Behaviour {
public:
    host::Ref<host::TextWidget> quizName;
    host::Ref<host::TextWidget> quizDescription;
    host::Ref<host::Sprite> activeRating;
    host::Ref<host::Sprite> inactiveRating;
    std::vector<host::Ref<host::Picture>> starImages;  // in order
    host::Ref<host::Object> resultObject;
    host::Ref<host::TextWidget> resultText;

    std::shared_ptr<DBQuiz> quiz;
    host::Ref<UIQuizList> quizList;

    void SetQuizItem(std::shared_ptr<DBQuiz> newQuiz, UIQuizList* list);
    void StartQuiz();
    void OnEnabled() override;
    void OnDisabled() override;
    // The texts again in the language chosen now; on every "Localize" while shown.
    void Localize();

    static constexpr auto Fields() {
        using host::json::Field;
        using I = UIQuizItem;
        return std::make_tuple(Field("quizName", &I::quizName), Field("quizDescription", &I::quizDescription),
                               Field("activeRating", &I::activeRating),
                               Field("inactiveRating", &I::inactiveRating),
                               Field("starImages", &I::starImages), Field("resultObject", &I::resultObject),
                               Field("resultText", &I::resultText));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("StartQuiz", &UIQuizItem::StartQuiz));
    }

private:
    void ShowResult();
};
