#pragma once
// A row of the item-search list: the search's name, picture, rating in stars and the visitor's own
// result. It sits in a radio group; becoming active selects its search.
#include <memory>
#include <tuple>
#include <vector>

#include "content/Records.h"
#include "host/core/Color.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/media/Sprite.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"
#include "host/ui/TextWidget.h"

class UIItemSearchlist;

class UIItemSearchItem : public host::Behaviour {
public:
    host::Ref<host::TextWidget> searchName;
    host::Ref<host::TextWidget> searchDescription;
    host::Ref<host::Sprite> activeRating;
    host::Ref<host::Sprite> inactiveRating;
    std::vector<host::Ref<host::Picture>> starImages;  // in order
    host::Ref<host::Object> resultObject;
    host::Ref<host::TextWidget> resultText;
    host::Ref<host::Picture> backgroundImage;
    host::Color activeColor = host::Color::White();
    host::Color inactiveColor = host::Color::White();

    std::shared_ptr<DBItemSearch> searchItems;
    host::Ref<UIItemSearchlist> searchList;

    void SetSearchItem(std::shared_ptr<DBItemSearch> search, UIItemSearchlist* list);
    void SelectItemSearch();
    void SetActiveColor(bool active);
    void OnEnabled() override;
    void OnDisabled() override;
    // The texts again in the language chosen now; on every "Localize" while shown.
    void Localize();

    static constexpr auto Fields() {
        using host::json::Field;
        using I = UIItemSearchItem;
        return std::make_tuple(
            Field("searchName", &I::searchName), Field("searchDescription", &I::searchDescription),
            Field("activeRating", &I::activeRating), Field("inactiveRating", &I::inactiveRating),
            Field("starImages", &I::starImages), Field("resultObject", &I::resultObject),
            Field("resultText", &I::resultText), Field("backgroundImage", &I::backgroundImage),
            Field("activeColor", &I::activeColor), Field("inactiveColor", &I::inactiveColor));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("SelectItemSearch", &UIItemSearchItem::SelectItemSearch),
                               host::Operation("SetActiveColor", &UIItemSearchItem::SetActiveColor));
    }

private:
    void ShowResult();
};
