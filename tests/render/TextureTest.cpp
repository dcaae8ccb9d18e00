// Textures and their caches: who keeps a picture alive, what the purges drop, and what a real,
// missing or damaged picture file gives.
#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/render/SoftwareTarget.h"
#include "runtime/render/Image.h"
#include "runtime/render/SpriteFrame.h"
#include "runtime/render/Texture.h"
#include "runtime/ui/Sprite.h"

namespace {

using render_test::RenderFixture;
using render_test::ScratchFolder;
using rt::Texture;
using rt::TextureCache;

class Textures : public RenderFixture {};

TEST_F(Textures, SurviveDroppingTheCacheWhileASpriteShowsThemAndGoWithTheSprite) {
    rt::Sprite* sprite = rt::Sprite::create("test/square.png");
    scene->addChild(sprite);
    // A weak pointer does not keep the texture alive and turns false once it is destroyed, so the
    // test can watch its lifetime without changing it.
    rt::WeakPtr<Texture> texture(sprite->getTexture());
    ASSERT_TRUE(texture);

    // The cache gives up its hold, but the sprite still has one. The texture must therefore live
    // on, even though the cache no longer finds it by name.
    TextureCache::getInstance().removeAllTextures();
    frames(2);
    ASSERT_TRUE(texture);
    EXPECT_EQ(sprite->getTexture(), texture.get());
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("test/square.png"), nullptr);

    // With the cache already emptied, the sprite was the last holder, so the texture has to be
    // gone after the next frame.
    sprite->removeFromParent();
    frames(1);
    EXPECT_FALSE(texture);
}

TEST_F(Textures, PurgesDropOnlyWhatNothingElseHolds) {
    TextureCache& cache = TextureCache::getInstance();
    rt::Sprite* shown = rt::Sprite::create("test/square.png");
    scene->addChild(shown);
    // Nothing but the cache holds this one, which makes it the texture that a purge is expected to
    // drop.
    rt::WeakPtr<Texture> unused(cache.addImage("test/wide.png"));
    // A texture of the game's own, made outside the cache, as the world map's buttons are.
    Texture* own = new Texture();
    rt::Image* image = new rt::Image();
    image->initWithImageFile("test/tall.png");
    own->initWithImage(image);
    // Gives up the test's own reference to the image. The texture must work without it, as the
    // width check further down shows.
    image->release();
    rt::WeakPtr<Texture> ownHandle(own);

    // The purge must tell the two cached textures apart: the wide one has no other holder and
    // goes, while the square one is shown by a sprite and stays in the cache.
    director->purgeCachedData();
    EXPECT_FALSE(unused);
    EXPECT_NE(cache.getTextureForKey("test/square.png"), nullptr);

    cache.removeUnusedTextures();
    // Unlike the purge, this also empties the cache of textures in use. Those survive through
    // their other holders: the sprite keeps its picture and the test's reference keeps its own
    // texture.
    cache.removeAllTextures();
    frames(1);
    EXPECT_TRUE(ownHandle);
    EXPECT_EQ(own->getPixelsWide(), 40);
    EXPECT_EQ(shown->getTexture()->getPixelsWide(), 100);
    // The last reference goes here, and the texture is destroyed at once, with no frame needed in
    // between.
    own->release();
    EXPECT_FALSE(ownHandle);
}

TEST_F(Textures, TheCacheLoadsAFileOnceAndAnEmptyNameGivesNothing) {
    TextureCache& cache = TextureCache::getInstance();
    Texture* first = cache.addImage("test/square.png");
    // The second request must return the very same object. The size of 1 shows that no second
    // entry was made, and that the cache was empty when the test began.
    EXPECT_EQ(cache.addImage("test/square.png"), first);
    EXPECT_EQ(cache.size(), 1u);
    // An empty name is no picture at all: it gives null, neither placeholder art nor a cache
    // entry.
    EXPECT_EQ(cache.addImage(""), nullptr);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(Textures, AFrameKeepsItsTextureAndIsDroppedWithTheFrameCache) {
    rt::SpriteFrame* frame = rt::SpriteFrame::create("test/wide.png", rt::Rect(150, 10, 100, 100));
    ASSERT_NE(frame, nullptr);
    // The rectangle would end at 250 x 110, so its width shrinks to 200 - 150 = 50 and its height
    // to 50 - 10 = 40.
    EXPECT_EQ(frame->getRect(), rt::Rect(150, 10, 50, 40));  // clipped to the 200 x 50 picture
    rt::SpriteFrameCache::getInstance().addSpriteFrame(frame, "wide-end");
    rt::WeakPtr<Texture> texture(frame->getTexture());
    // From here the texture is kept by the frame, and the frame by the frame cache, so emptying
    // the texture cache must not destroy it.
    TextureCache::getInstance().removeAllTextures();
    frames(1);
    ASSERT_TRUE(texture);

    rt::Sprite* sprite = rt::Sprite::createWithSpriteFrameName("wide-end");
    EXPECT_EQ(sprite->getContentSize(), rt::Size(50, 40));
    EXPECT_EQ(sprite->getPictureName(), "test/wide.png");
    // Once the frames are dropped the whole chain lets go. The sprite above was never added to the
    // scene, so it does not keep the texture either.
    rt::SpriteFrameCache::getInstance().removeSpriteFrames();
    frames(1);
    EXPECT_FALSE(texture);
    // An unknown frame name still gives a sprite, but one without a texture, so callers get an
    // object and not a null pointer.
    EXPECT_EQ(rt::Sprite::createWithSpriteFrameName("wide-end")->getTexture(), nullptr);
}

// Picture files in a scratch asset folder.
class PictureFiles : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The manifest gives sizes for placeholder art. It deliberately disagrees with the real
        // picture, which is 8 x 6 and not 10 x 10, and it has no line for the huge one.
        folder_.write("pictures.txt", "real/two.png 10 10\nbad/broken.png 30 20\n");
        folder_.writePng("real/two.png", 8, 6, rt::Color4B(255, 0, 0, 255), rt::Color4B(0, 0, 255, 128));
        // Starts with the PNG signature but holds no image data, so the file is found and then
        // fails to decode.
        folder_.write("bad/broken.png", "\x89PNG\r\n\x1a\n but nothing that decodes");
        // The length has to be given because the text contains zero bytes; without it the string
        // would end at the first of them.
        std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x27\x10\0\0\0\x10", 24);
        folder_.write("bad/huge.png", huge + std::string(64, '\0'));
        useAssetRoot(folder_.path());
    }
    ScratchFolder folder_;
};

TEST_F(PictureFiles, ARealPictureHasItsOwnSizeAndPixelsWhateverTheManifestSays) {
    rt::Image* image = rt::Image::create("real/two.png");
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->isPlaceholder());
    Texture* texture = Texture::createWithImage(image);
    EXPECT_EQ(texture->getPixelsWide(), 8);
    EXPECT_EQ(texture->getPixelsHigh(), 6);
    EXPECT_EQ(texture->pixelAt(0, 5), rt::Color4B(255, 0, 0, 255));
    // The half-transparent alpha of 128 must come through loading unchanged.
    EXPECT_EQ(texture->pixelAt(7, 0), rt::Color4B(0, 0, 255, 128));
    EXPECT_EQ(texture->getName(), "real/two.png");
}

struct BadPicture {
    const char* name;
    const char* file;
    // Taken from the manifest where it lists the file, as with 30 x 20 for the broken one, and 64
    // x 64 where it does not.
    int width, height;  // of the placeholder
    const char* logged;
};

class BadPictures : public PictureFiles, public ::testing::WithParamInterface<BadPicture> {};

// The file is requested twice, and both textures must have the placeholder's width, but the
// problem is logged only the first time.
TEST_P(BadPictures, BecomePlaceholderArtWithOneLogLine) {
    const BadPicture& c = GetParam();
    Texture* first = Texture::createWithFile(c.file);
    Texture* second = Texture::createWithFile(c.file);
    EXPECT_TRUE(first->isPlaceholder());
    EXPECT_EQ(first->getPixelsWide(), c.width);
    EXPECT_EQ(first->getPixelsHigh(), c.height);
    EXPECT_EQ(second->getPixelsWide(), c.width);
    // The search text is built from the file and the reason, for example "picture real/absent.png
    // is missing". On failure all the log lines are printed.
    EXPECT_EQ(rt::LogSink::getInstance().count(std::string("picture ") + c.file + " " + c.logged), 1u)
        << ::testing::PrintToString(rt::LogSink::getInstance().lines());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadPictures,
    ::testing::Values(BadPicture{"Missing", "real/absent.png", 64, 64, "is missing"},
                      BadPicture{"Undecodable", "bad/broken.png", 30, 20, "cannot be read"},
                      BadPicture{"HugeHeader", "bad/huge.png", 64, 64, "is larger"},
                      BadPicture{"OutsideTheAssets", "../escape.png", 64, 64, "is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture with words: each language's variant is a texture of its own, so a language change never
// shows the picture cached for the one before.
TEST_F(PictureFiles, TheCacheKeepsEachLanguagesVariantApart) {
    // Only the French variant is written, so the plain name has no file behind it and French and
    // plain are easy to tell apart.
    folder_.writePng("real/word.fr.png", 4, 2, rt::Color4B(0, 255, 0, 255), rt::Color4B(0, 255, 0, 255));
    rt::FileUtils& files = rt::FileUtils::getInstance();
    TextureCache& cache = TextureCache::getInstance();
    files.setPictureLanguage("fr");
    Texture* french = cache.addImage("real/word.png");
    files.setPictureLanguage("en");
    Texture* plain = cache.addImage("real/word.png");
    files.setPictureLanguage("fr");
    // Changing the language and back must find the earlier texture again, so a change neither
    // empties the cache nor overwrites an entry.
    EXPECT_EQ(cache.addImage("real/word.png"), french);
    // The language is kept in a shared instance that outlives this test, so it is put back for the
    // tests that follow.
    files.setPictureLanguage("");
    EXPECT_NE(french, plain);
    EXPECT_EQ(french->getPixelsWide(), 4);
    EXPECT_TRUE(plain->isPlaceholder());  // no plain picture of that name: its placeholder
}

// A software renderer's copy of a texture is the texture's only copy of its pixels; when that
// renderer goes, the texture keeps its pixels and draws as before elsewhere.
TEST_F(PictureFiles, ASoftwareRendererSharesTheTexturesPixels) {
    Texture* texture = Texture::createWithFile("real/two.png");
    auto first = std::make_unique<rt::SoftwareTarget>(8, 6);
    SDL_Texture* copy = texture->getSdlTexture(first->getSdlRenderer());
    ASSERT_NE(copy, nullptr);
    void* pixels = nullptr;
    int pitch = 0;
    // Locking is used only to learn where the SDL texture keeps its pixels. An address equal to
    // that of the surface proves that the two share one block of memory.
    ASSERT_EQ(SDL_LockTexture(copy, nullptr, &pixels, &pitch), 0);
    SDL_UnlockTexture(copy);
    EXPECT_EQ(pixels, texture->getSurface()->pixels) << "two copies of one picture";
    EXPECT_EQ(texture->pixelAt(0, 5), rt::Color4B(255, 0, 0, 255));

    // SDL destroys a renderer's textures along with it, so the copy must not be used after this
    // line. The shared pixels have to survive, which the two checks below confirm.
    first.reset();
    EXPECT_EQ(texture->pixelAt(0, 5), rt::Color4B(255, 0, 0, 255));
    EXPECT_EQ(texture->pixelAt(7, 0), rt::Color4B(0, 0, 255, 128));
    rt::SoftwareTarget second(8, 6);
    second.clear(rt::Color4B(0, 0, 0, 255));
    // The texture must now supply a copy made for the second renderer, since the first one's is
    // gone. The target is 8 x 6 like the picture, so pixels map one to one.
    SDL_RenderCopy(second.getSdlRenderer(), texture->getSdlTexture(second.getSdlRenderer()), nullptr, nullptr);
    EXPECT_EQ(second.pixelAt(0, 5), rt::Color4B(255, 0, 0, 255));
}

// The build's drawn art is read from the QOI beside each PNG; a picture in the assets is read as
// it is. The QOI here holds other pixels than the PNG, to tell which was read.
TEST_F(PictureFiles, DrawnArtIsReadFromItsFastForm) {
    ScratchFolder art;
    art.writePng("drawn/one.png", 1, 1, rt::Color4B(255, 0, 0, 255), rt::Color4B(255, 0, 0, 255));
    // One green pixel: the header, one RGBA pixel, the end mark.
    art.write("drawn/one.qoi", std::string("qoif\0\0\0\x01\0\0\0\x01\x04\0\xff\0\xff\0\xff", 19) +
                                   std::string("\0\0\0\0\0\0\0\x01", 8));
    folder_.writePng("drawn/two.png", 1, 1, rt::Color4B(0, 0, 255, 255), rt::Color4B(0, 0, 255, 255));
    // Not a valid QOI, and placed in the art folder beside a name that exists in the assets. Blue
    // in the check below shows that the asset's own PNG was used.
    art.write("drawn/two.qoi", std::string("not read"));
    // The picture root belongs to a shared instance, so it is remembered here and restored at the
    // end. Otherwise later tests would look in a scratch folder that no longer belongs to them.
    const std::string pictureRoot = rt::FileUtils::getInstance().getPictureRoot();
    rt::FileUtils::getInstance().setPictureRoot(art.path());
    // Green is found only in the QOI, as the PNG of the same name is red.
    EXPECT_EQ(Texture::createWithFile("drawn/one.png")->pixelAt(0, 0), rt::Color4B(0, 255, 0, 255));
    EXPECT_EQ(Texture::createWithFile("drawn/two.png")->pixelAt(0, 0), rt::Color4B(0, 0, 255, 255));
    rt::FileUtils::getInstance().setPictureRoot(pictureRoot);
}

TEST_F(PictureFiles, AnImageNobodyLoadedGivesAnEmptyTexture) {
    Texture* empty = new Texture();
    // Without an image the call reports failure, but the texture stays usable as an empty one of
    // size 0 x 0.
    EXPECT_FALSE(empty->initWithImage(nullptr));
    EXPECT_EQ(empty->getContentSize(), rt::Size(0, 0));
    // A sprite can be made from the empty texture and takes over its size of 0 x 0.
    rt::Sprite* sprite = rt::Sprite::createWithTexture(empty);
    EXPECT_EQ(sprite->getContentSize(), rt::Size(0, 0));
    empty->release();
}

}  // namespace
