#pragma once
// The item-search list: a row for each search of the catalogue, built whenever the list is shown,
// and the question rows of the search selected in it. The first row built is selected at once.
#include <memory>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class UIItemSearchlist : public host::Behaviour {
public:
    host::Ref<host::Object> itemPrefab;  // UIItemSearchItem, UISpriteDownload, ButtonGroupItem
    host::Ref<host::Object> parentRoot;
    host::Ref<host::Object> questionPrefab;  // UISearchQuestionItem, UISpriteDownload
    host::Ref<host::Object> questionRoot;
    host::Ref<host::Object> noGamesText;

    void OnEnabled() override;
    void SelectItemSearch(std::shared_ptr<DBItemSearch> itemSearch);

    static constexpr auto Fields() {
        using host::json::Field;
        using L = UIItemSearchlist;
        return std::make_tuple(Field("itemPrefab", &L::itemPrefab), Field("parentRoot", &L::parentRoot),
                               Field("questionPrefab", &L::questionPrefab),
                               Field("questionRoot", &L::questionRoot),
                               Field("noGamesText", &L::noGamesText));
    }
};
