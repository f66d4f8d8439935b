// The list-building idiom: the fixed children a list does not own, rows taken back from the pool,
// the fill order, and the one-row-a-frame builds with their layout fix and their end on hiding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ObjectPooler.h"
#include "host/ui/LayoutFitter.h"
#include "tests/support/HostFixture.h"
#include "ui/common/ListBuilder.h"

namespace {

class Owner : public host::Behaviour {};

class ListBuilderTest : public testsupport::HostTest {
protected:
    ListBuilderTest() {
        host->CreateObject("Pool")->AddComponent<ObjectPooler>();
        panel = host->CreateObject("Panel");
        owner = panel->AddComponent<Owner>();
        container = host->CreateObject("Content", panel);
        for (const char* fixed : {"Header", "Search"}) host->CreateObject(fixed, container);
        rowTemplate = host->CreateObject("Row", nullptr, false);
        rowTemplate->GetTransform().localPosition = {1, 2, 0};
        rowTemplate->AddComponent<host::LayoutFitter>();
        spec = {container, rowTemplate, 2, ui::FillOrder::ShowThenFill};
    }
    ~ListBuilderTest() override { ObjectPooler::ResetClassState(); }

    // The names of the container's shown children, in order.
    std::string Shown() const {
        std::string out;
        for (host::Object* child : container->Children())
            if (child->ActiveSelf()) out += (out.empty() ? "" : " ") + child->name;
        return out;
    }
    std::function<void(host::Object&, const std::string&)> Naming() {
        return [this](host::Object& row, const std::string& name) {
            row.name = name;
            shownWhenFilled.push_back(row.ActiveSelf());
        };
    }
    std::string Fitters() const {
        std::string out;
        for (host::Object* child : container->Children())
            if (auto* fitter = child->GetComponent<host::LayoutFitter>(); fitter && child->ActiveSelf())
                out += fitter->IsEnabled() ? "on " : "off ";
        return out;
    }

    host::Object* panel = nullptr;
    Owner* owner = nullptr;
    host::Object* container = nullptr;
    host::Object* rowTemplate = nullptr;
    ui::ListSpec spec;
    std::vector<bool> shownWhenFilled;
};

TEST_F(ListBuilderTest, RowsComeBackFromThePoolAfterTheFixedChildren) {
    ui::BuildRows(spec, std::vector<std::string>{"a", "b", "c"}, Naming());
    EXPECT_EQ(Shown(), "Header Search a b c");
    std::vector<host::Object*> first = container->Children();
    EXPECT_EQ(first[2]->GetTransform().localPosition, (host::Vector3{1, 2, 0}));  // local placement kept

    ui::BuildRows(spec, std::vector<std::string>{"x", "y"}, Naming());
    EXPECT_EQ(Shown(), "Header Search x y");
    EXPECT_EQ(container->ChildCount(), 5u);  // no new copies: the hidden rows were taken again
    EXPECT_EQ(ObjectPooler::instance->pooledObjectsList[0].size(), 3u);

    // A list that owns every child hides the fixed ones too.
    spec.firstOwnedIndex = 0;
    ui::BuildRows(spec, std::vector<std::string>{}, Naming());
    EXPECT_EQ(Shown(), "");
}

TEST_F(ListBuilderTest, EachListChoosesWhetherARowIsFilledBeforeItShows) {
    for (ui::FillOrder order : {ui::FillOrder::ShowThenFill, ui::FillOrder::FillThenShow}) {
        shownWhenFilled.clear();
        spec.fillOrder = order;
        ui::BuildRows(spec, std::vector<std::string>{"a", "b"}, Naming());
        EXPECT_EQ(shownWhenFilled, std::vector<bool>(2, order == ui::FillOrder::ShowThenFill));
        EXPECT_EQ(Shown(), "Header Search a b");
    }
}

TEST_F(ListBuilderTest, OneRowAFrameSwitchesTheFitterBackOnAtTheRightFrame) {
    struct Case {
        ui::LayoutFix::When on;
        // The shown rows' fitters late in each frame, after the frame's tasks ran.
        std::vector<std::string> lateInEachFrame;
    };
    const Case cases[] = {
        // Back on at the end of the frame; the next row comes then, its own fitter off.
        {ui::LayoutFix::When::EndOfFrame, {"off ", "on off ", "on on off "}},
        // Back on in the next frame's tasks, where the next row comes.
        {ui::LayoutFix::When::NextFrame, {"on off ", "on on off ", "on on on "}},
    };
    std::vector<std::string> late;
    host->AddLateHook([&] { late.push_back(Fitters()); });
    for (const Case& c : cases) {
        late.clear();
        owner->StartTask(
            ui::BuildRowsPerFrame<std::string>(spec, {"a", "b", "c"}, Naming(), {nullptr, c.on}));
        EXPECT_EQ(Shown(), "Header Search a");  // the first row during the call
        EXPECT_EQ(Fitters(), "off ");
        StepFrames(3);
        EXPECT_EQ(late, c.lateInEachFrame) << static_cast<int>(c.on);
        EXPECT_EQ(Shown(), "Header Search a b c");
        EXPECT_EQ(Fitters(), "on on on ");
        EXPECT_EQ(owner->RunningTaskCount(), 0u);
    }
}

TEST_F(ListBuilderTest, AListNamesTheFitterToSwitchAndItsBuildEndsWithItsPanel) {
    auto* listFitter = container->AddComponent<host::LayoutFitter>();
    owner->StartTask(ui::BuildRowsPerFrame<std::string>(spec, {"a", "b", "c"}, Naming(), {listFitter}));
    EXPECT_FALSE(listFitter->IsEnabled());
    EXPECT_EQ(Fitters(), "on ");  // the row's own is left alone
    StepFrames(1);
    EXPECT_EQ(Shown(), "Header Search a b");

    panel->SetActive(false);
    panel->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(Shown(), "Header Search a b");
    EXPECT_EQ(owner->RunningTaskCount(), 0u);
    EXPECT_TRUE(listFitter->IsEnabled());  // not left off by the build that ended
}

}  // namespace
