// The animator's float parameters and their damping.
#include <gtest/gtest.h>

#include <cmath>

#include "host/core/Host.h"
#include "host/render/Animator.h"
#include "tests/support/HostFixture.h"

namespace {

class AnimatorTest : public testsupport::HostTest {
protected:
    host::Animator* Make() {
        auto* animator = host->CreateObject("Guide")->AddComponent<host::Animator>();
        animator->parameters.push_back({"Forward", 0});
        return animator;
    }
};

TEST_F(AnimatorTest, DampedValuesFollowTheFirstOrderLag) {
    host::Animator* animator = Make();
    // One step of 0.1 s with a damping time of 0.1 s: 1 - e^-1 of the way.
    animator->SetFloat("Forward", 1, 0.1f, 0.1f);
    EXPECT_NEAR(animator->GetFloat("Forward"), 1 - std::exp(-1.0f), 1e-6);
    // Ten steps of 0.01 s cover the same time and land on the same value.
    host::Animator* fine = Make();
    for (int i = 0; i < 10; ++i) fine->SetFloat("Forward", 1, 0.1f, 0.01f);
    EXPECT_NEAR(fine->GetFloat("Forward"), animator->GetFloat("Forward"), 1e-5);
    // No damping time sets the value at once.
    animator->SetFloat("Forward", -0.5f, 0, 0.01f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), -0.5f);
}

TEST_F(AnimatorTest, AParameterTheSceneDidNotDeclareIsWarnedOfOnceAndChangesNothing) {
    host::Animator* animator = Make();
    animator->SetFloat("Turn", 1);
    animator->SetFloat("Turn", 1, 0.1f, 0.02f);
    EXPECT_FALSE(animator->HasParameter("Turn"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Turn"), 0);
    EXPECT_EQ(log->Count("warning: Animator of Guide has no parameter Turn"), 1u);
}

}  // namespace
