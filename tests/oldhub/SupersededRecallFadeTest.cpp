// The earlier recall popup goes the way the later ones go: called back, the panel and each of its
// texts and its button fade out together over half a second and are then gone.
#include <string>
#include <vector>

#include "OldHubFixture.h"
#include "runtime/ui/Sprite.h"

namespace oldhub_test {
namespace {

using RecallFade = OldHubFixture;

TEST_F(RecallFade, CallingBackFadesThePopupOverHalfASecond) {
    seedHunt(10, 600);
    buildOld();
    old->createRecall();
    rt::Sprite* panel = old->m_RecallPopup.get();
    ASSERT_NE(panel, nullptr);
    std::vector<rt::WeakPtr<rt::Node>> nodes{panel};
    for (rt::Node* child : panel->getChildren()) nodes.emplace_back(child);
    ASSERT_GT(nodes.size(), 5u);
    old->doCloseCall();
    game->advance(0.25);
    for (const auto& node : nodes) {
        ASSERT_TRUE(node) << "gone before its fade ended";
        EXPECT_NEAR(node->getOpacity(), 128, 12);
    }
    game->advance(0.3);
    for (const auto& node : nodes) EXPECT_TRUE(!node || !node->getParent()) << "still there after its fade";
}

}  // namespace
}  // namespace oldhub_test
