// A picture of the game's texts in all six languages, drawn headless with the fonts and text sizes
// of the font table: per language a block with a label, an item description, a diary sentence with
// its monster named and a dialogue line. The picture is written to $TARNWICK_SHOT_DIR (or the
// system's temporary folder) as texts-sample.png, for a person to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/FontTable.h"
#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/StageTables.h"
#include "content/TalkTables.h"
#include "content/TextFormatter.h"
#include "runtime/app/Director.h"
#include "runtime/render/Screenshot.h"
#include "runtime/render/SdlSystem.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Label.h"
#include "texts/TextChecks.h"

namespace {

using namespace texts;

constexpr float kWidth = 640.0f;
constexpr float kHeight = 1136.0f;
constexpr float kMargin = 16.0f;

// The rows drawn, short enough that six blocks fit the screen.
constexpr int kLabelRow = 1;        // "Smithy"
constexpr int kItemRow = 1;         // a material's two-line description
constexpr int kDiaryRow = 20;       // a lost fight, with the monster's name
constexpr int kMonsterRow = 0;      // the monster it names
constexpr int kMenuTalkRow = 0;     // the knight's room greeting, with the smith's name
constexpr int kSmithNameRow = 209;  // the smith's default name

// Text size k (1..10) and the line height of language `lang`, from the font table.
float textSize(int lang, int k) {
    return static_cast<float>(g_FontData.number(lang, k));
}
float lineHeight(int lang) {
    return static_cast<float>(g_FontData.number(lang, 11));
}
const char* fontOf(int lang) {
    return g_FontData.text(lang, 0, 0);
}

std::string shotDir() {
    const char* dir = std::getenv("TARNWICK_SHOT_DIR");
    if (dir && *dir) return dir;
    return std::filesystem::temp_directory_path().string();
}

// A headless director showing one scene on a 640 x 1136 view, with the shipped texts loaded.
class SampleTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        texts_.load();
        director_ = rt::Director::getInstance();
        rt::View* view = rt::View::create("texts sample");
        view->setFrameSize(kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, rt::ResolutionPolicy::FIXED_HEIGHT);
        director_->setOpenGLView(view);
        scene_ = rt::Scene::create();
        director_->runWithScene(scene_);
        director_->mainLoop(1.0f / 60.0f);
    }
    void TearDown() override {
        rt::Director::destroyInstance();
        rt::TextureCache::getInstance().removeAllTextures();
        texts_.unload();
    }

    // A label of `text` in the language's font at text size `size`, its corner `anchor` at `at`.
    rt::Label* place(int lang, const std::string& text, int size, const rt::Vec2& anchor, const rt::Vec2& at,
                     const rt::Color4B& color, bool multiLine) {
        rt::Label* label = rt::Label::createWithTTF(text, fontOf(lang), textSize(lang, size));
        if (multiLine) label->setLineHeight(lineHeight(lang));
        label->setTextColor(color);
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        scene_->addChild(label, 1);
        labels_.push_back({lang, text, label});
        return label;
    }

    // One language's block, from `top` down to `bottom`: the texts stacked down its left side, the
    // label and the language's tag in its right corners.
    void drawBlock(int lang, float top, float bottom) {
        const rt::Color4B panel = lang % 2 == 0 ? rt::Color4B(46, 38, 32, 255) : rt::Color4B(30, 27, 26, 255);
        rt::ColorLayer* back = rt::ColorLayer::create(panel, kWidth, top - bottom);
        back->setPosition(rt::Vec2(0.0f, bottom));
        scene_->addChild(back, 0);

        const rt::Vec2 topLeft(0.0f, 1.0f), topRight(1.0f, 1.0f), bottomRight(1.0f, 0.0f);
        // The hub's menu-bar word at the first size.
        place(lang, g_LabelData.text(kLabelRow, 0, lang), 1, topRight, rt::Vec2(kWidth - kMargin, top - 4.0f),
              rt::Color4B::WHITE, false);
        place(lang, kLangTags[lang], 6, bottomRight, rt::Vec2(kWidth - kMargin, bottom + 6.0f),
              rt::Color4B(150, 150, 150, 255), false);

        float y = top - 8.0f;
        // The item popup's description at the fourth size, in its colour.
        y -= place(lang, g_ItemData.text(kItemRow, 8, lang), 4, topLeft, rt::Vec2(kMargin, y),
                   rt::Color4B(232, 212, 179, 255), true)
                 ->getContentSize()
                 .height;
        // A diary page's sentence at the fourth size.
        const std::string diary =
            formatText(g_DiaryTalkData.text(kDiaryRow, 0, lang), {g_MonsterData.text(kMonsterRow, 0, lang)});
        y -= place(lang, diary, 4, topLeft, rt::Vec2(kMargin, y), rt::Color4B(176, 208, 255, 255), true)
                 ->getContentSize()
                 .height;
        // A line of the dialogue box at the fourth size.
        const std::string talk = formatText(g_MenuTalkData.text(kMenuTalkRow, 3, lang),
                                            {g_LabelData.text(kSmithNameRow, 0, lang)});
        place(lang, talk, 4, topLeft, rt::Vec2(kMargin, y), rt::Color4B(255, 255, 200, 255), true);
    }

    struct Placed {
        int lang;
        std::string text;
        rt::Label* label;
    };

    ShippedTexts texts_;
    rt::Director* director_ = nullptr;
    rt::Scene* scene_ = nullptr;
    std::vector<Placed> labels_;
};

TEST_F(SampleTexts, SixLanguageBlocksAreDrawnAndPictured) {
    const float blockHeight = kHeight / 6.0f;
    for (int lang = KR; lang <= SP; ++lang) {
        drawBlock(lang, kHeight - lang * blockHeight, kHeight - (lang + 1) * blockHeight);
    }
    director_->mainLoop(1.0f / 60.0f);

    ASSERT_EQ(labels_.size(), 6u * 5u);
    for (const Placed& p : labels_) {
        SCOPED_TRACE(std::string(kLangTags[p.lang]) + ": " + p.text);
        EXPECT_FALSE(p.text.empty());
        EXPECT_GT(p.label->getContentSize().width, 0.0f);
        EXPECT_GT(p.label->getContentSize().height, 0.0f);
    }

    const std::string path = (std::filesystem::path(shotDir()) / "texts-sample.png").string();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);  // an old picture must not pass for a new one
    ASSERT_TRUE(rt::saveScreenshot(path, static_cast<int>(kWidth), static_cast<int>(kHeight))) << path;
    rt::SdlSystem::ensureImages();
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << path << ": " << IMG_GetError();
    EXPECT_EQ(shot->w, static_cast<int>(kWidth));
    EXPECT_EQ(shot->h, static_cast<int>(kHeight));
    SDL_FreeSurface(shot);
    std::printf("texts sample: %s\n", path.c_str());
}

}  // namespace
