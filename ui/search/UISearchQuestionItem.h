#pragma once
// A question row of the item search: the clue and a button whose look follows the question's
// state; pressing it on an open question starts searching for that question's exhibit.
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
#include "ui/search/ItemSearchController.h"

class UISearchQuestionItem : public host::Behaviour {
public:
    // The rows shown now.
    static inline std::vector<UISearchQuestionItem*> itemsList;

    host::Ref<host::TextWidget> numberText;
    host::Ref<host::TextWidget> questionText;
    host::Ref<host::Picture> questionButtonImage;
    host::Ref<host::TextWidget> questionButtonText;
    host::Ref<host::Sprite> foundSprite;
    host::Ref<host::Sprite> inProgressSprite;
    host::Ref<host::Sprite> activeSprite;

    std::shared_ptr<DBItemSearch> currentSearch;
    int questionNumber = 0;

    void OnEnabled() override;
    void OnDisabled() override;

    void SetItem(int number, std::shared_ptr<DBItemSearch> itemSearch);
    void SetItemStatus();
    // The texts again in the language chosen now; on every "Localize" while shown.
    void Localize();
    SearchStatus GetCurrentStatus() const;
    void StartItemSearch();
    static void SetAllItemStatus();

    static void ResetClassState() { itemsList.clear(); }

    static constexpr auto Fields() {
        using host::json::Field;
        using Q = UISearchQuestionItem;
        return std::make_tuple(
            Field("numberText", &Q::numberText), Field("questionText", &Q::questionText),
            Field("questionButtonImage", &Q::questionButtonImage),
            Field("questionButtonText", &Q::questionButtonText), Field("foundSprite", &Q::foundSprite),
            Field("inProgressSprite", &Q::inProgressSprite), Field("activeSprite", &Q::activeSprite));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("StartItemSearch", &UISearchQuestionItem::StartItemSearch));
    }

private:
    const DBItemSearch::SearchQuestion* Question() const;
    void ShowNumber();
    void ShowStatus(bool loadPicture);
};
