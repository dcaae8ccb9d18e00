// The damage sweep over a small and a large save (see DamageSweep.h). CI plays a fixed-seed sample:
// every page boundary, a cut inside and two changed bytes in every page, a changed byte in every
// header field. The full sweep (tools/damage-sweep.sh) plays many more of each.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/TempFolder.h"
#include "saves/DamageSweep.h"

namespace {

using damage_sweep::Plan;
using damage_sweep::Save;

void play(Save (*make)(const std::string&), const Plan& plan) {
    // Every case writes and syncs a fresh store: on a memory-backed folder when there is one.
    if (::access("/dev/shm", W_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);
    TempFolder folder;
    const Save save = make(folder.file("made"));
    ASSERT_GT(save.bytes.size(), 4u * save.pageSize);
    const damage_sweep::Figures figures =
        damage_sweep::sweep(save, damage_sweep::damages(save, plan), folder.file("case"));
    std::printf("%s\n", damage_sweep::report(save, figures).c_str());
    EXPECT_GT(figures.damaged, 0);
    for (const std::string& failure : figures.failures) ADD_FAILURE() << failure;
}

TEST(DamageSweep, SmallSave) {
    play(damage_sweep::smallSave, Plan{});
}

TEST(DamageSweep, LargeSave) {
    play(damage_sweep::largeSave, Plan{});
}

// The full sweep: SWEEP_SEED picks another sample.
Plan fullPlan() {
    Plan plan;
    plan.cutsInsidePage = 8;
    plan.flipsPerPage = 24;
    plan.flipsPerHeaderField = 6;
    if (const char* seed = std::getenv("SWEEP_SEED"))
        plan.seed = static_cast<uint32_t>(std::strtoul(seed, nullptr, 10));
    return plan;
}

TEST(DamageSweep, DISABLED_FullSmallSave) {
    play(damage_sweep::smallSave, fullPlan());
}

TEST(DamageSweep, DISABLED_FullLargeSave) {
    play(damage_sweep::largeSave, fullPlan());
}

}  // namespace
