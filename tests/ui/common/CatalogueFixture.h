#pragma once
// A host with an offline store loaded from a catalogue of the test's own, the interface language
// English and an object pool, as the interface's lists find them in the app.
#include <string>

#include "content/DataManager.h"
#include "content/ObjectPooler.h"
#include "host/platform/Preferences.h"
#include "tests/support/HostFixture.h"

namespace testsupport {

class CatalogueTest : public HostTest {
protected:
    CatalogueTest() {
        DataManager::ResetClassState();
        host::Preferences::SetString("LANGUAGE", "en");
        host->CreateObject("Pool")->AddComponent<ObjectPooler>();
    }
    ~CatalogueTest() override {
        host.reset();
        DataManager::ResetClassState();
        ObjectPooler::ResetClassState();
    }

    // `catalogue` is the offline file's JSON.
    DataManager* LoadCatalogue(const std::string& catalogue) {
        WritePackageFile("db_local.json", catalogue);
        auto* store = host->CreateObject("DataManager")->AddComponent<DataManager>();
        StepFrames(1);
        EXPECT_TRUE(DataManager::loadFinished);
        return store;
    }
};

}  // namespace testsupport
