#pragma once
// A store loaded from the web API on loopback (or from an offline catalogue of the test's own), a
// signed-out account controller, an object pool, and helpers that build rows and read lists.
#include <string>
#include <vector>

#include "content/DataManager.h"
#include "content/ObjectPooler.h"
#include "host/platform/Preferences.h"
#include "host/ui/LayoutFitter.h"
#include "host/ui/TextWidget.h"
#include "tests/content/AccountFixture.h"
#include "ui/common/UIBasicElementItem.h"

namespace viewers {

class ViewerTest : public accounts::AccountTest {
protected:
    ViewerTest() {
        DataManager::ResetClassState();
        host::Preferences::SetString("LANGUAGE", "en");
        host->CreateObject("Pool")->AddComponent<ObjectPooler>();
    }
    ~ViewerTest() override {
        host.reset();
        DataManager::ResetClassState();
        ObjectPooler::ResetClassState();
    }

    // The lists not scripted answer empty; `elements` is the catalogue answer, kinds in the API's numbers.
    DataManager* LoadWeb(const std::string& elements) {
        api.SetDefaultAnswer({.status = 200, .body = "{}"});
        api.Answer("GET", "/api/elements", {.body = R"({"elements":)" + elements + "}"});
        auto* store = host->CreateObject("DataManager")->AddComponent<DataManager>();
        store->dataSource = DataManager::DataSource::WebDataLoader;
        EXPECT_TRUE(StepUntil([] { return DataManager::loadFinished; }));
        return store;
    }
    DataManager* LoadOffline(const std::string& catalogue) {
        WritePackageFile("db_local.json", catalogue);
        auto* store = host->CreateObject("DataManager")->AddComponent<DataManager>();
        StepFrames(1);
        EXPECT_TRUE(DataManager::loadFinished);
        return store;
    }

    // A hidden row template with a name text, the list row and its own fitter.
    host::Object* RowTemplate() {
        auto* row = host->CreateObject("Row", nullptr, false);
        auto* name = host->CreateObject("Name", row)->AddComponent<host::TextWidget>();
        row->AddComponent<UIBasicElementItem>()->itemName = name;
        row->AddComponent<host::LayoutFitter>();
        return row;
    }

    // The item names of the shown rows under `root`, in child order.
    static std::vector<std::string> ShownRows(host::Object& root) {
        std::vector<std::string> names;
        for (host::Object* row : root.Children())
            if (row->ActiveSelf())
                if (auto* item = row->GetComponent<UIBasicElementItem>(); item && item->itemName)
                    names.push_back(item->itemName->text);
        return names;
    }
};

}  // namespace viewers
