// The world map's twenty button textures: each picture read at most once per stay on the map,
// read again after a release, and untouched by the texture-cache purges of every scene change.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/TextureLoading.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/render/Texture.h"
#include "runtime/render/TextureCache.h"
#include "runtime/ui/Sprite.h"
#include "application/WidgetFixture.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

// Fixture that points the asset root at a temporary folder of its own, where the tests write,
// change and delete pictures. Pictures are told apart by width alone: the one for slot s is
// widthBase + s pixels wide.
class TextureLoadingTest : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        TextureLoading::releaseinstance();
        // The process id in the name keeps two test processes running at once out of each other's
        // pictures.
        root = fs::temp_directory_path() / ("tarnwick-maps-" + std::to_string(::getpid()));
        fs::create_directories(root / "hunting" / "map");
        rt::FileUtils::getInstance().setAssetRoot(root.string());
    }
    void TearDown() override {
        // The manager lets go of its textures first, while the director still exists;
        // WidgetFixture::TearDown destroys that last. The asset root is global, so it is put back
        // for the tests that follow.
        TextureLoading::releaseinstance();
        rt::FileUtils::getInstance().setAssetRoot(TARNWICK_ASSETS);
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(root, ignored);
        WidgetFixture::TearDown();
    }

    // Writes the picture of `slot` (0..19) as a PNG `width` pixels wide.
    void writePicture(int slot, int width) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, 8, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, 0xff3366cc);
        // Slots 0 to 9 are row 0 and slots 10 to 19 row 1, while file numbers start at 1. Slot 13
        // gives fileName(1, 4), which is hunting/map/button_mapon4.png.
        const std::string name = TextureLoading::fileName(slot / 10, slot % 10 + 1);
        ASSERT_EQ(IMG_SavePNG(surface, (root / name).string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }
    // Base 10 gives widths 10 to 29 and base 40 gives 40 to 59. The ranges do not overlap, so a
    // width tells both the slot and which writing of the files it was read from.
    void writeAll(int widthBase) {
        for (int slot = 0; slot < 20; ++slot) writePicture(slot, widthBase + slot);
    }
    std::vector<int> widths() const {
        std::vector<int> out;
        for (int slot = 0; slot < 20; ++slot) {
            rt::Texture* t = maps()->getTexture(slot);
            // An empty slot becomes -1, so a missing texture shows up in the vector comparison
            // instead of being dereferenced.
            out.push_back(t ? t->getPixelsWide() : -1);
        }
        return out;
    }
    static std::vector<int> expectedWidths(int widthBase) {
        std::vector<int> out;
        for (int slot = 0; slot < 20; ++slot) out.push_back(widthBase + slot);
        return out;
    }
    static TextureLoading* maps() { return TextureLoading::get_instance(); }

    fs::path root;
};

TEST_F(TextureLoadingTest, EverySlotHoldsItsOwnGroundsPictureOutsideTheCache) {
    EXPECT_EQ(TextureLoading::fileName(0, 3), "hunting/map/button_map3.png");
    EXPECT_EQ(TextureLoading::fileName(1, 10), "hunting/map/button_mapon10.png");
    writeAll(10);
    // Asking for a slot does not load it; only HuntSceneTexLoad fills the slots.
    for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(maps()->getTexture(slot), nullptr);
    maps()->HuntSceneTexLoad();
    EXPECT_EQ(widths(), expectedWidths(10));
    for (int slot = 0; slot < 20; ++slot) {
        rt::Texture* t = maps()->getTexture(slot);
        // The two-number form counts the column from 0, unlike fileName: slot 13 is getTexture(1,
        // 3).
        EXPECT_EQ(t, maps()->getTexture(slot / 10, slot % 10));
        // A count of 1 means the manager is the sole owner, which fits the empty texture cache
        // checked below.
        EXPECT_EQ(t->getReferenceCount(), 1u);
    }
    EXPECT_EQ(rt::TextureCache::getInstance().size(), 0u);
    for (int outside : {-1, 20}) EXPECT_EQ(maps()->getTexture(outside), nullptr);
    EXPECT_EQ(maps()->getTexture(2, 0), nullptr);
    // Column 10 of row 0 would work out as slot 10, a real picture, so row and column each need
    // their own range check.
    EXPECT_EQ(maps()->getTexture(0, 10), nullptr);
}

TEST_F(TextureLoadingTest, ASecondLoadReadsNoFileAndAReleaseLetsTheNextLoadReadThemAgain) {
    writeAll(10);
    maps()->HuntSceneTexLoad();
    std::vector<rt::Texture*> first;
    for (int slot = 0; slot < 20; ++slot) first.push_back(maps()->getTexture(slot));

    writeAll(40);  // the pictures change on disk
    maps()->HuntSceneTexLoad();
    EXPECT_EQ(widths(), expectedWidths(10));
    for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(maps()->getTexture(slot), first[slot]);

    // The extra reference keeps the old objects alive through the delete, so their counts can
    // still be read: 2 before, 1 after. It also stops a new texture from taking an old one's
    // address.
    for (rt::Texture* t : first) t->retain();  // as a sprite still showing one would
    maps()->HuntSceneTexDelete();
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(maps()->getTexture(slot), nullptr);
        EXPECT_EQ(first[slot]->getReferenceCount(), 1u);
    }
    maps()->HuntSceneTexLoad();
    EXPECT_EQ(widths(), expectedWidths(40));
    // Gives back the references taken above.
    for (rt::Texture* t : first) t->release();
}

TEST_F(TextureLoadingTest, APictureThatCannotBeReadFillsItsSlotUntilReleased) {
    writeAll(10);
    fs::remove(root / TextureLoading::fileName(1, 4));
    maps()->HuntSceneTexLoad();
    // Slot 13 is the file removed above. It holds a placeholder, not null, and so counts as
    // filled.
    rt::Texture* missing = maps()->getTexture(13);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isPlaceholder());

    // The file exists again, but a load skips filled slots, so the placeholder stays until
    // HuntSceneTexDelete empties them. Only the load after that finds the picture 99 pixels wide.
    writePicture(13, 99);
    maps()->HuntSceneTexLoad();
    EXPECT_EQ(maps()->getTexture(13), missing);
    maps()->HuntSceneTexDelete();
    maps()->HuntSceneTexLoad();
    EXPECT_EQ(maps()->getTexture(13)->getPixelsWide(), 99);
}

TEST_F(TextureLoadingTest, ScenePurgesLeaveTheMapsTexturesUsable) {
    writeAll(10);
    maps()->HuntSceneTexLoad();
    rt::Texture* normal = maps()->getTexture(0);
    rt::Sprite* button = rt::Sprite::createWithTexture(normal);
    scene->addChild(button);
    // The same file goes through the cache as well, so the purges below have an entry of their own
    // to drop beside the manager's texture.
    rt::TextureCache::getInstance().addImage("hunting/map/button_map1.png");
    frames(1);

    director->purgeCachedData();
    rt::TextureCache::getInstance().removeAllTextures();
    rt::TextureCache::getInstance().removeUnusedTextures();
    EXPECT_EQ(maps()->getTexture(0), normal);
    EXPECT_EQ(normal->getReferenceCount(), 2u);  // the manager's and the button's

    // The button swaps to its pressed picture and back, both still the manager's.
    button->setTexture(maps()->getTexture(10));
    // The swap must let go of the old picture and take hold of the new one each time; an uneven
    // count would show in the check for 1 after the button is removed.
    button->setTexture(normal);
    scene->removeChild(button);
    frames(1);
    EXPECT_EQ(normal->getReferenceCount(), 1u);
    EXPECT_EQ(normal->getPixelsWide(), 10);
}

TEST_F(TextureLoadingTest, ReleasingTheManagerLetsGoOfEveryTexture) {
    writeAll(10);
    maps()->HuntSceneTexLoad();
    // Held by the manager and by the test, so its count must fall from 2 to 1 when the manager
    // goes.
    rt::Texture* kept = maps()->getTexture(19);
    kept->retain();
    TextureLoading::releaseinstance();
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(maps()->getTexture(19), nullptr);  // a new, empty manager
}

}  // namespace
}  // namespace shell_test
