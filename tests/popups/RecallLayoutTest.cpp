// The recall popup, the early-recall question, the knight-returned notice and the hub's other
// small dialogs, as the hub and the hunting map each place them: every picture, text, position,
// z-order, colour and size, in drawing order, and what a tap beside each dialog does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "application/RecallPopup.h"
#include "content/LabelTable.h"
#include "content/StageTables.h"
#include "hunting/HuntFixture.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemSprite.h"
#include "runtime/ui/Sprite.h"
#include "state/GameRecords.h"

namespace {

constexpr const char* kRecallPanel = "main/main_popup/mainpopup_recall_bg.png";
constexpr const char* kRecallButton = "main/main_popup/button_mainpopup_recall.png";
constexpr const char* kBackdrop = "main/talk/talk_bg_black.png";
constexpr const char* kDialogPanel = "main/main_popup/mainpopup_name_bg.png";
constexpr const char* kDialogButton = "main/main_popup/button_mainpopup_cancel.png";
constexpr float kSlot0 = 30.0f;
constexpr float kSlot1 = 26.0f;
const rt::Color3B kWhite(255, 255, 255);
const rt::Color3B kBlack(0, 0, 0);

// One node as a player sees it: a picture, a button (its normal picture), a menu or a text.
struct Element {
    std::string kind;
    std::string what;
    std::string parent;  // `what` of the nearest listed ancestor; "root" for the node listed first
    rt::Vec2 at;
    int z = 0;
    rt::Color3B colour = kWhite;
    float size = 0.0f;      // texts only
    bool centred = false;   // texts only: lines centred (and, with `middle`, vertically too)
    bool middle = false;
};

std::string describe(const Element& e) {
    return e.kind + " '" + e.what + "' in '" + e.parent + "' at (" + std::to_string(e.at.x) + ", " +
           std::to_string(e.at.y) + ") z " + std::to_string(e.z) + " colour " + std::to_string(e.colour.r) + "," +
           std::to_string(e.colour.g) + "," + std::to_string(e.colour.b) + " size " + std::to_string(e.size) +
           (e.centred ? " centred" : "") + (e.middle ? " middle" : "");
}

// The root and everything below it, in drawing order. A button's own pictures are the button.
void walk(rt::Node* node, const std::string& parent, std::vector<Element>& out) {
    Element e;
    e.parent = parent;
    e.at = node->getPosition();
    e.z = node->getLocalZOrder();
    e.colour = node->getColor();
    if (auto* button = dynamic_cast<rt::MenuItemSprite*>(node)) {
        e.kind = "button";
        if (auto* picture = dynamic_cast<rt::Sprite*>(button->getNormalImage())) e.what = picture->getPictureName();
    } else if (dynamic_cast<rt::Menu*>(node)) {
        e.kind = "menu";
        e.what = "menu";
    } else if (auto* label = dynamic_cast<rt::Label*>(node)) {
        e.kind = "text";
        e.what = label->getString();
        e.size = label->getFontSize();
        e.centred = label->getHorizontalAlignment() == rt::TextHAlignment::CENTER;
        e.middle = label->getVerticalAlignment() == rt::TextVAlignment::CENTER;
    } else if (auto* sprite = dynamic_cast<rt::Sprite*>(node)) {
        e.kind = "picture";
        e.what = sprite->getPictureName();
    } else {
        e.kind = "node";
    }
    // Captions are single words, so their alignment shows nothing: it is not asked of them.
    if (e.kind == "text" && dynamic_cast<rt::MenuItemSprite*>(node->getParent())) e.centred = e.middle = false;
    out.push_back(e);
    auto* button = dynamic_cast<rt::MenuItemSprite*>(node);
    for (rt::Node* child : node->getChildren()) {
        if (button && (child == button->getNormalImage() || child == button->getSelectedImage() ||
                       child == button->getDisabledImage()))
            continue;
        walk(child, e.what, out);
    }
}

// Every child of `layer`, each walked as its own tree.
std::vector<Element> layerElements(rt::Node* layer) {
    std::vector<Element> out;
    for (rt::Node* child : layer->getChildren()) walk(child, "root", out);
    return out;
}

std::vector<Element> treeElements(rt::Node* root) {
    std::vector<Element> out;
    walk(root, "root", out);
    return out;
}

void expectLayout(const std::vector<Element>& seen, const std::vector<Element>& expected) {
    std::vector<std::string> seenLines;
    std::vector<std::string> expectedLines;
    for (const Element& e : seen) seenLines.push_back(describe(e));
    for (const Element& e : expected) expectedLines.push_back(describe(e));
    EXPECT_EQ(seenLines, expectedLines);
}

std::string row(int r, int language) { return g_LabelData.text(r, 0, language); }

// The recall panel's elements, relative to the panel of width pw (its place and parent apart).
std::vector<Element> recallPanel(float w, float h, float pw, const std::string& stageName,
                                 const std::string& countdown, int language) {
    return {
        {"picture", kRecallPanel, "root", {w / 2.0f, h / 2.0f}, 0},
        {"text", stageName + "\n", kRecallPanel, {pw / 2.0f, 251.0f}, 0, kBlack, kSlot0, true, true},
        {"text", row(17, language), kRecallPanel, {pw / 2.0f, 221.0f}, 0, rt::Color3B(50, 30, 20), kSlot1, true, true},
        {"text", row(18, language), kRecallPanel, {pw / 2.0f - 70.0f, 140.0f}, 0, kWhite, kSlot0, true, true},
        {"menu", "menu", kRecallPanel, {0.0f, 0.0f}, 0},
        {"button", kRecallButton, "menu", {pw / 2.0f, 55.0f}, 0},
        {"text", row(19, language), kRecallPanel, {220.0f, 55.0f}, 0, kWhite, kSlot0, true, true},
        {"text", countdown, kRecallPanel, {pw / 2.0f, 140.0f}, 0, rt::Color3B(238, 11, 73), kSlot0, true, true},
    };
}

// A backdrop button in its own menu, the panel at `panelZ`.
std::vector<Element> dialogFrame(float w, float h, int panelZ) {
    return {
        {"menu", "menu", "root", {0.0f, 0.0f}, 0},
        {"button", kBackdrop, "menu", {w / 2.0f, h / 2.0f}, 0},
        {"picture", kDialogPanel, "root", {w / 2.0f, h / 2.0f}, panelZ},
    };
}

rt::Size pictureSize(const char* picture) { return rt::Sprite::create(picture)->getContentSize(); }

// A captioned dialog button in the answers' menu, its caption at the button's middle; a menu
// made of several items gives each the z of its place.
std::vector<Element> dialogButton(const rt::Vec2& at, const std::string& caption, int z = 0) {
    const rt::Size size = pictureSize(kDialogButton);
    return {
        {"button", kDialogButton, "menu", at, z},
        {"text", caption, kDialogButton, {size.width / 2.0f, size.height / 2.0f}, 0, kWhite, kSlot0},
    };
}

// The question (title over it when `title` is not empty) with Yes and No.
std::vector<Element> question(float w, float h, const std::string& title, const std::string& text,
                              const std::string& yes, const std::string& no) {
    std::vector<Element> out = dialogFrame(w, h, 1);
    out.push_back({"menu", "menu", "root", {0.0f, 0.0f}, 1});
    for (const Element& e : dialogButton({w / 2.0f - 120.0f, h / 2.0f - 85.0f}, yes)) out.push_back(e);
    for (const Element& e : dialogButton({w / 2.0f + 120.0f, h / 2.0f - 85.0f}, no, 1)) out.push_back(e);
    if (!title.empty()) out.push_back({"text", title, "root", {w / 2.0f, h / 2.0f + 90.0f}, 2, kBlack, kSlot0});
    out.push_back({"text", text, "root", {w / 2.0f, h / 2.0f}, 2, kWhite, kSlot0, true, false});
    return out;
}

// A sentence with one button below it: the notice (panel z 0, button 80 below) or the OK dialog
// (panel z 1, button 85 below).
std::vector<Element> notice(float w, float h, int panelZ, const std::string& text, const std::string& caption,
                            float buttonBelow) {
    std::vector<Element> out = dialogFrame(w, h, panelZ);
    const int z = panelZ + 1;
    const Element sentence{"text", text, "root", {w / 2.0f, h / 2.0f}, z, kWhite, kSlot0, true, false};
    const Element menu{"menu", "menu", "root", {0.0f, 0.0f}, 1};
    // Among equal z the later child draws on top: the notice adds its sentence first.
    if (panelZ == 0) {
        out.push_back(sentence);
        out.push_back(menu);
    } else {
        out.push_back(menu);
    }
    for (const Element& e : dialogButton({w / 2.0f, h / 2.0f - buttonBelow}, caption)) out.push_back(e);
    if (panelZ != 0) out.push_back(sentence);
    return out;
}

float pictureWidth(const char* picture) { return pictureSize(picture).width; }

// The panel and each of its children fade out together over half a second, then are gone.
void expectFadeAway(harness::Harness& game, rt::Node* panel) {
    std::vector<rt::WeakPtr<rt::Node>> nodes{panel};
    for (rt::Node* child : panel->getChildren()) nodes.emplace_back(child);
    game.advance(0.25);
    for (const auto& node : nodes) {
        ASSERT_TRUE(node) << "gone before its fade ended";
        EXPECT_NEAR(node->getOpacity(), 128, 12);
    }
    game.advance(0.3);
    for (const auto& node : nodes) EXPECT_TRUE(!node || !node->getParent()) << "still on screen after its fade";
}

// ---- the hub ----

class HubRecallLayoutTest : public popups_test::PopupFixture {
  protected:
    void enterRoomWhileHunting() {
        seedHunt(10, 600);
        enterSettledHub();
        tapTab(kTabRoom);
        ASSERT_NE(ui->recallRoot, nullptr);
    }
    int language() const { return data->language; }
    size_t sounds() const { return game->soundsPlayed().size(); }
};

TEST_F(HubRecallLayoutTest, TheRecallPopupStandsOnTheActivityLayerAsPlaced) {
    enterRoomWhileHunting();
    rt::Node* panel = ui->recallRoot;
    EXPECT_EQ(panel->getParent(), ui->activityLayer);
    EXPECT_EQ(ui->recallLabel->getParent(), panel);
    const std::string name = g_StageData.text(9, 1, language());
    ASSERT_EQ(data->hunt->groundName, name);
    expectLayout(treeElements(panel), recallPanel(ui->w, ui->h, pictureWidth(kRecallPanel), name,
                                                  ui->recallLabel->getString(), language()));
    EXPECT_EQ(ui->recallLabel->getString().substr(0, 3), "00:");
}

TEST_F(HubRecallLayoutTest, CallBackOpensTheQuestionSilentlyEvenAtTutorialStepFour) {
    enterRoomWhileHunting();
    data->tutorialStep = 4;
    ui->closeRecall();
    const size_t before = sounds();
    EXPECT_EQ(game->soundsPlayed().back(), "sound/button1.wav") << "the Call Back button's own sound";
    expectLayout(layerElements(ui->questionLayer),
                 question(ui->w, ui->h, row(19, language()), row(218, language()), row(219, language()),
                          row(220, language())));
    // A tap beside the dialog does nothing here; only Yes and No close it.
    game->tap(rt::Vec2(ui->w / 2.0f, 1100.0f));
    game->frames(2);
    EXPECT_FALSE(ui->questionLayer->getChildren().empty());
    EXPECT_EQ(sounds(), before);
}

TEST_F(HubRecallLayoutTest, TheReturnNoticeStandsOnTheDiaryLayerAsPlaced) {
    enterRoomWhileHunting();
    const size_t before = sounds();
    ui->DiaryPopup();
    EXPECT_EQ(sounds(), before) << "the notice opens silently";
    const std::string sentence = recall_popup::returnSentence(row(250, language()), "Ria");
    expectLayout(layerElements(ui->diaryLayer), notice(ui->w, ui->h, 0, sentence, row(211, language()), 80.0f));
    game->tap(rt::Vec2(ui->w / 2.0f, 1100.0f));
    game->frames(2);
    EXPECT_EQ(layerElements(ui->diaryLayer).size(), 7u) << "a tap beside Confirm leaves the notice as it is";
    EXPECT_EQ(ui->diary->closed, 1) << "and opens no diary";
}

TEST_F(HubRecallLayoutTest, TheOkDialogStandsOnTheNoticeLayerAsPlaced) {
    enterSettledHub();
    ui->okKind = 2;
    const size_t before = sounds();
    ui->createOK(ui->noticeLayer);
    EXPECT_EQ(sounds(), before + 1);
    EXPECT_EQ(game->soundsPlayed().back(), "sound/button1.wav");
    expectLayout(layerElements(ui->noticeLayer),
                 notice(ui->w, ui->h, 1, row(224, language()), row(223, language()), 85.0f));
    game->tap(rt::Vec2(ui->w / 2.0f, 1100.0f));
    game->frames(2);
    EXPECT_FALSE(ui->noticeLayer->getChildren().empty()) << "a tap beside OK does nothing";
    ui->doOK();
    EXPECT_EQ(sounds(), before + 1) << "OK closes silently";
}

TEST_F(HubRecallLayoutTest, TheLeavingQuestionHasNoTitle) {
    enterSettledHub();
    ui->CreateEXIT();
    expectLayout(layerElements(ui->exitLayer),
                 question(ui->w, ui->h, "", row(251, language()), row(219, language()), row(220, language())));
}

TEST_F(HubRecallLayoutTest, TheHuntsEndFadesThePopupAway) {
    seedHunt(1, 8);
    enterSettledHub();
    tapTab(kTabRoom);
    rt::Node* panel = ui->recallRoot;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(game->waitUntil([this] { return data->huntingNow == 0; }));
    EXPECT_EQ(ui->recallRoot, nullptr);
    expectFadeAway(*game, panel);
}

// ---- the hunting map ----

class MapRecallLayoutTest : public hunt_test::HuntFixture {
  protected:
    void sendOffFromGroundOne() {
        openMapReady();
        tapGround(0);
        game->advance(0.6);
        ASSERT_TRUE(tapNode(map->getSendOffButton()));
        ASSERT_NE(map->getRecallPanel(), nullptr);
    }
    int language() const { return state->language; }
    float height() const { return map->getContentSize().height; }
    size_t sounds() const { return game->soundsPlayed().size(); }
};

TEST_F(MapRecallLayoutTest, TheRecallPopupStandsOnTheUiLayerAsPlaced) {
    sendOffFromGroundOne();
    rt::Sprite* panel = map->getRecallPanel();
    EXPECT_EQ(panel->getParent(), map->getUILayer());
    EXPECT_EQ(map->getCountdownLabel()->getParent(), panel);
    expectLayout(treeElements(panel), recallPanel(width, height(), pictureWidth(kRecallPanel),
                                                  g_StageData.text(0, 1, language()), "00:00:19", language()));
    EXPECT_TRUE(map->getHuntPopupLayer()->getChildren().empty()) << "the stage popup went";
}

TEST_F(MapRecallLayoutTest, CallBackOpensTheQuestionWithItsSound) {
    sendOffFromGroundOne();
    const size_t before = sounds();
    map->doCloseCall();
    EXPECT_EQ(sounds(), before + 1);
    EXPECT_EQ(game->soundsPlayed().back(), "sound/button1.wav");
    expectLayout(layerElements(map->getQuestionLayer()),
                 question(width, height(), row(19, language()), row(218, language()), row(219, language()),
                          row(220, language())));
}

TEST_F(MapRecallLayoutTest, TheReturnNoticeStandsOnTheDiaryLayerAsPlaced) {
    sendOffFromGroundOne();
    game->advance(19.0);
    ASSERT_EQ(map->getHuntingFlag(), 0);
    const std::string sentence = state->knight->name + " is back\nfrom the hunt!";
    expectLayout(layerElements(map->getDiaryLayer()),
                 notice(width, height(), 0, sentence, row(211, language()), 80.0f));
}

struct MapEndCase {
    const char* name;
    bool recalled;  // Yes answered, else the countdown ran out
};

class MapRecallEndTest : public MapRecallLayoutTest, public ::testing::WithParamInterface<MapEndCase> {};

TEST_P(MapRecallEndTest, ThePopupFadesAway) {
    sendOffFromGroundOne();
    rt::Sprite* panel = map->getRecallPanel();
    if (GetParam().recalled) {
        map->doCloseCall();
        map->doYES();
    } else {
        game->advance(18.0);
        ASSERT_TRUE(game->waitUntil([this] { return map->getHuntingFlag() == 0 && map->getRecallPanel() == nullptr; }));
    }
    EXPECT_EQ(map->getRecallPanel(), nullptr);
    EXPECT_EQ(map->getCountdownLabel(), nullptr);
    expectFadeAway(*game, panel);
}

INSTANTIATE_TEST_SUITE_P(Ends, MapRecallEndTest,
                         ::testing::Values(MapEndCase{"recalled", true}, MapEndCase{"countdown_over", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
