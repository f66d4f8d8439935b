/*
 * Switches one answer button between its looks by swapping sprite and colours, where
 * DeselectButton is the base state that also undoes WrongButton.
 */
#include "ui/quiz/UIQuizButton.h"

#include <utility>

#include "ui/quiz/UIQuizPanel.h"

void UIQuizButton::SelectButton() {
    if (buttonImage) buttonImage->color = correctColor;
    if (numberText) numberText->color = host::Color::White();
    if (answerText) answerText->color = host::Color::White();
}

void UIQuizButton::DeselectButton() {
    if (buttonImage) {
        buttonImage->sprite = correctSprite;
        buttonImage->color = neutralColor;
    }
    // Alpha is forced to 1, so the label stays opaque even when correctColor is translucent.
    if (numberText) numberText->color = {correctColor.r, correctColor.g, correctColor.b, 1};
    if (answerText) answerText->color = host::Color::Black();
}

void UIQuizButton::WrongButton() {
    // First clears the selected colours left by the tap. The order matters, as DeselectButton also
    // puts back the normal sprite.
    DeselectButton();
    if (buttonImage) buttonImage->sprite = incorrectSprite;
}

void UIQuizButton::SetAnswer(std::string answer) {
    if (answerText) answerText->text = std::move(answer);
}

HOST_COMPONENT(UIQuizButton);
