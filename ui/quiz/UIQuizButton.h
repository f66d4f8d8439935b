#pragma once
// One answer button of the quiz panel and its three looks: selected, neutral and wrong.
#include <string>
#include <tuple>

#include "host/core/Color.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/media/Sprite.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"
#include "host/ui/TextWidget.h"

class UIQuizPanel;

class UIQuizButton : public host::Behaviour {
public:
    host::Ref<UIQuizPanel> quizPanel;
    host::Ref<host::Picture> buttonImage;
    host::Ref<host::TextWidget> numberText;  // the label, such as a letter
    host::Ref<host::TextWidget> answerText;
    host::Ref<host::Sprite> correctSprite;    // the normal background
    host::Ref<host::Sprite> incorrectSprite;  // a wrong answer's
    host::Color neutralColor = host::Color::White();
    host::Color correctColor = host::Color::White();

    void SelectButton();
    void DeselectButton();
    void WrongButton();
    void SetAnswer(std::string answer);

    static constexpr auto Fields() {
        using host::json::Field;
        using B = UIQuizButton;
        return std::make_tuple(
            Field("quizPanel", &B::quizPanel), Field("buttonImage", &B::buttonImage),
            Field("numberText", &B::numberText), Field("answerText", &B::answerText),
            Field("correctSprite", &B::correctSprite), Field("incorrectSprite", &B::incorrectSprite),
            Field("neutralColor", &B::neutralColor), Field("correctColor", &B::correctColor));
    }
};
