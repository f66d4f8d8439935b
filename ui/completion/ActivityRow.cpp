/*
 * Draws the star rating and the stored result of an activity row, leaving out widgets that are not
 * set.
 */
#include "ui/completion/ActivityRow.h"

#include <string>

#include "content/LocalizationText.h"

namespace ui {

// An empty slot still counts as a position; with lit = 3, slots 0 to 2 are active, and zero or
// less lights none.
void LightStars(const std::vector<host::Ref<host::Picture>>& stars, int lit,
                const host::Ref<host::Sprite>& active, const host::Ref<host::Sprite>& inactive) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (host::Picture* star = stars[i].Get())
            star->sprite = static_cast<int>(i) < lit ? active : inactive;
}

void ShowResult(host::Object* resultObject, host::TextWidget* resultText, int result, int total) {
    if (resultObject) resultObject->SetActive(result >= 0);
    if (result != -1 && resultText)
        resultText->text =
            std::to_string(result) + " " + LocalizationText::GetText("@Of") + " " + std::to_string(total);
}

}  // namespace ui
