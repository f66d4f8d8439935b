#pragma once
// The quiz list: a row for each quiz of the catalogue, in the store's order, built whenever the
// list is shown. A row's press starts its quiz on the quiz panel in place of the list.
#include <memory>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class UIQuizPanel;

class UIQuizList : public host::Behaviour {
public:
    host::Ref<host::Object> itemPrefab;  // carries a UIQuizItem and a UISpriteDownload
    host::Ref<host::Object> parentRoot;
    host::Ref<UIQuizPanel> quizPanel;

    void OnEnabled() override;
    void StartQuiz(std::shared_ptr<DBQuiz> quiz);

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("itemPrefab", &UIQuizList::itemPrefab),
                               Field("parentRoot", &UIQuizList::parentRoot),
                               Field("quizPanel", &UIQuizList::quizPanel));
    }
};
