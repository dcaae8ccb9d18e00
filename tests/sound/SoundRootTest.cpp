// The folder of rendered sounds is searched after the asset folder and the pictures' folder, so a
// real sound dropped into assets/sound/ wins; a missing folder is said once and changes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"

namespace {

namespace fs = std::filesystem;
using rt::FileUtils;

// Builds three roots in a temporary folder, where the content of a file is the name of its root,
// so reading a sound tells which root won. FileUtils is shared by the whole process, so the roots
// it had are put back afterwards.
class SoundRoot : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        // The log is shared too; clearing it lets a test count only its own messages.
        rt::LogSink::getInstance().clear();
        // The process id keeps test processes that run side by side out of one another's folder.
        base_ = fs::temp_directory_path() / ("sound-root-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        for (const char* file : {"assets/sound/dropped.wav", "pictures/sound/dropped.wav", "rendered/sound/dropped.wav",
                                 "pictures/sound/both_built.wav", "rendered/sound/both_built.wav",
                                 "rendered/sound/rendered.wav"}) {
            fs::create_directories((base_ / file).parent_path());
            // "pictures/sound/both_built.wav" gets the content "pictures".
            std::ofstream(base_ / file) << std::string(file).substr(0, std::string(file).find('/'));
        }
        // TearDown reads these by position: assets, pictures, sounds.
        saved_ = {files().getAssetRoot(), files().getPictureRoot(), files().getSoundRoot()};
        files().setAssetRoot((base_ / "assets").string());
        files().setPictureRoot((base_ / "pictures").string());
        files().setSoundRoot((base_ / "rendered").string());
    }
    void TearDown() override {
        files().setAssetRoot(saved_[0]);
        files().setPictureRoot(saved_[1]);
        files().setSoundRoot(saved_[2]);
        fs::remove_all(base_);
    }
    static FileUtils& files() { return FileUtils::getInstance(); }
    static std::string contentOf(const std::string& name) {
        std::vector<char> data = files().getDataFromFile(name);
        return std::string(data.begin(), data.end());
    }
    fs::path base_;
    std::vector<std::string> saved_;
};

TEST_F(SoundRoot, TheAssetWinsThenThePicturesThenTheRenderedSounds) {
    EXPECT_EQ(contentOf("sound/dropped.wav"), "assets");
    EXPECT_EQ(contentOf("sound/both_built.wav"), "pictures");
    EXPECT_EQ(contentOf("sound/rendered.wav"), "rendered");
    EXPECT_FALSE(files().isFileExist("sound/nowhere.wav"));
    // Joined to the assets folder this path leads to a file that exists, so the lookup has to
    // refuse the climb out of the root.
    EXPECT_FALSE(files().isFileExist("../rendered/sound/rendered.wav"));
    // An absolute path comes back unchanged, without a root put before it.
    const std::string inside = (base_ / "rendered" / "sound" / "rendered.wav").string();
    EXPECT_EQ(files().fullPathForFilename(inside), inside);
}

TEST_F(SoundRoot, AMissingFolderIsSaidOnceAndLeftOff) {
    const std::string missing = (base_ / "no-sounds").string();
    files().setSoundRoot(missing);
    // The second call with the same folder must not log again; the count below expects one
    // message.
    files().setSoundRoot(missing);
    EXPECT_EQ(files().getSoundRoot(), "");
    EXPECT_EQ(rt::LogSink::getInstance().count("no sound folder"), 1u);
    EXPECT_FALSE(files().isFileExist("sound/rendered.wav"));
    // The other two roots are still searched, so a sound they hold is found.
    EXPECT_TRUE(files().isFileExist("sound/dropped.wav"));
}

}  // namespace
