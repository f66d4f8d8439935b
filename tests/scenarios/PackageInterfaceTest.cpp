// The real package's interface as a visitor reads it: the looks its panels rely on.
#include <gtest/gtest.h>

#include <string>

#include "content/DataManager.h"
#include "host/media/Sprite.h"
#include "host/media/Texture.h"
#include "host/ui/Picture.h"
#include "tests/support/AppHost.h"
#include "ui/quiz/UIQuizButton.h"
#include "ui/quiz/UIQuizList.h"
#include "ui/quiz/UIQuizPanel.h"

namespace {

class PackageInterfaceTest : public testsupport::AppTest {
protected:
    static std::string ShownSprite(const UIQuizButton& button) {
        const host::Sprite* shown = button.buttonImage->ShownSprite();
        if (!shown || !shown->texture || shown->texture->Width() == 0) return "(none)";
        return shown->name;
    }
};

// A wrong tap: the tapped answer takes the wrong look, the right one keeps the answer look.
TEST_F(PackageInterfaceTest, TheQuizAnswersShowTheirRightAndWrongLooks) {
    BootToMenu();
    LoadAndWait("HallOfFame");
    auto* list = host->FindObjectOfType<UIQuizList>(true);
    ASSERT_NE(list, nullptr);
    list->GetObject().SetActive(true);
    StepFrames(1);
    list->StartQuiz(DataManager::instance->GetQuiz()->front());
    UIQuizPanel& panel = *list->quizPanel;
    const int right = panel.GetRightAnswerIndex();
    ASSERT_EQ(right, 1);
    for (const auto& button : panel.quizButtons) EXPECT_EQ(ShownSprite(*button), "AnswerCorrect");

    panel.RecieveAnswer(0);
    StepFrames(70);  // past the 1 s before the answer shows
    EXPECT_EQ(ShownSprite(*panel.quizButtons[0]), "AnswerIncorrect");
    EXPECT_EQ(ShownSprite(*panel.quizButtons[right]), "AnswerCorrect");
}

}  // namespace
