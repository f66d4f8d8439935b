#pragma once
// What the quiz and item-search rows share: the rating in stars and the visitor's own result.
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/media/Sprite.h"
#include "host/ui/Picture.h"
#include "host/ui/TextWidget.h"

namespace ui {

// The first `lit` stars show `active`, the rest `inactive`.
void LightStars(const std::vector<host::Ref<host::Picture>>& stars, int lit,
                const host::Ref<host::Sprite>& active, const host::Ref<host::Sprite>& inactive);

// The result line ("3 of 5") is shown for a stored result only; -1 stands for none.
void ShowResult(host::Object* resultObject, host::TextWidget* resultText, int result, int total);

}  // namespace ui
