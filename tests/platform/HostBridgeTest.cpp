// The host bridge: handlers by class, method and signature; missing methods skipped and recorded.
#include <gtest/gtest.h>

#include "runtime/platform/HostBridge.h"

namespace {

using rt::HostArgument;
using rt::HostBridge;

// Exercises the single bridge object behind getInstance(), whose handler table and call record
// outlive any one test. A test registers lambdas, sends calls through callStatic, then compares
// the returned value and the entry the call left in calls(). The table-driven part repeats one
// lookup with the class, method or signature altered, and the last tests cover removing handlers,
// including from inside a running one.
const std::string kActivity = "com/velmora/tarnwick/AppActivity";

class Bridge : public ::testing::Test {
  protected:
    // Both resets are needed because unregisterAll leaves the call record alone. With old entries
    // still there, the exact sizes and the indexes into calls() would be off.
    void SetUp() override {
        bridge().unregisterAll();
        bridge().clearCalls();
    }
    static HostBridge& bridge() { return HostBridge::getInstance(); }
};

TEST_F(Bridge, ARegisteredMethodGetsItsArgumentsAndAnswers) {
    std::vector<HostArgument> seen;
    bridge().registerMethod(kActivity, "submitScoreToLeaderboard", "(I)V", [&](const auto& args) {
        seen = args;
        return HostArgument{0};
    });
    bridge().registerMethod(kActivity, "isGPGSupported", "()Z",
                            [](const auto&) { return HostArgument{true}; });

    bridge().callStatic(kActivity, "submitScoreToLeaderboard", "(I)V", {120});
    HostArgument supported = bridge().callStatic(kActivity, "isGPGSupported", "()Z");

    EXPECT_EQ(seen, (std::vector<HostArgument>{120}));
    EXPECT_EQ(supported, HostArgument{true});
    ASSERT_EQ(bridge().calls().size(), 2u);
    EXPECT_EQ(bridge().calls()[0].method, "submitScoreToLeaderboard");
    EXPECT_EQ(bridge().calls()[0].arguments, (std::vector<HostArgument>{120}));
    EXPECT_TRUE(bridge().calls()[0].handled);
}

// One lookup to try against the single registered handler; `handled` is the expected answer of
// hasMethod and also the expected flag in the call record.
struct Lookup {
    const char* name;
    std::string classPath, method, signature;
    bool handled;
};

class BridgeLookup : public Bridge, public ::testing::WithParamInterface<Lookup> {};

TEST_P(BridgeLookup, NeedsClassMethodAndSignatureToMatch) {
    bridge().registerMethod(kActivity, "collectScore", "()I", [](const auto&) { return HostArgument{55}; });
    const Lookup& c = GetParam();
    HostArgument result = bridge().callStatic(c.classPath, c.method, c.signature, {std::string("x")});
    // The handler's 55 differs from the 0 that an unhandled call returns, so the result alone
    // tells whether it ran.
    EXPECT_EQ(result, c.handled ? HostArgument{55} : HostArgument{0});
    EXPECT_EQ(bridge().hasMethod(c.classPath, c.method, c.signature), c.handled);
    // callStatic and hasMethod have both run by now, yet one entry is expected: asking whether a
    // method exists is not recorded.
    ASSERT_EQ(bridge().calls().size(), 1u);
    EXPECT_EQ(bridge().calls()[0].handled, c.handled);
    EXPECT_EQ(bridge().calls()[0].classPath, c.classPath);
    EXPECT_EQ(bridge().calls()[0].signature, c.signature);
    // Arguments are recorded for unhandled calls too, so this holds for every row.
    EXPECT_EQ(bridge().calls()[0].arguments, (std::vector<HostArgument>{std::string("x")}));
}

INSTANTIATE_TEST_SUITE_P(Table, BridgeLookup,
                         ::testing::Values(Lookup{"Match", kActivity, "collectScore", "()I", true},
                                           Lookup{"OtherSignature", kActivity, "collectScore", "()V", false},
                                           Lookup{"OtherMethod", kActivity, "CloudLoad", "()V", false},
                                           Lookup{"OtherClass", "com/other/Activity", "collectScore", "()I",
                                                  false},
                                           Lookup{"MethodCase", kActivity, "CollectScore", "()I", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bridge, AnEmptyHandlerOrUnregisterAllRemovesMethods) {
    bridge().registerMethod(kActivity, "CloudSave", "()V", [](const auto&) { return HostArgument{1}; });
    // Registering a null handler under an existing key removes the entry rather than storing
    // something empty to call.
    bridge().registerMethod(kActivity, "CloudSave", "()V", nullptr);
    EXPECT_FALSE(bridge().hasMethod(kActivity, "CloudSave", "()V"));
    EXPECT_EQ(bridge().callStatic(kActivity, "CloudSave", "()V"), HostArgument{0});

    bridge().registerMethod(kActivity, "CloudLoad", "()V", [](const auto&) { return HostArgument{1}; });
    bridge().unregisterAll();
    EXPECT_EQ(bridge().callStatic(kActivity, "CloudLoad", "()V"), HostArgument{0});
    EXPECT_EQ(bridge().calls().size(), 2u);  // the record survives
}

TEST_F(Bridge, AHandlerMayCallBackInAndReplaceItself) {
    // The outer call has to be recorded before its handler runs, or the nested collectScore would
    // come first in calls(). The handler also removes its own table entry while running, so
    // dispatch cannot depend on that entry staying in place.
    bridge().registerMethod(kActivity, "CloudLoad", "()V", [](const auto&) {
        bridge().callStatic(kActivity, "collectScore", "()I");
        bridge().registerMethod(kActivity, "CloudLoad", "()V", nullptr);
        return HostArgument{0};
    });
    bridge().callStatic(kActivity, "CloudLoad", "()V");
    ASSERT_EQ(bridge().calls().size(), 2u);
    EXPECT_EQ(bridge().calls()[0].method, "CloudLoad");
    EXPECT_EQ(bridge().calls()[1].method, "collectScore");
    EXPECT_FALSE(bridge().hasMethod(kActivity, "CloudLoad", "()V"));
}

}  // namespace
