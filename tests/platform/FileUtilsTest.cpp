// Asset files by name: whole files byte for byte, missing files logged once, and names that would
// reach outside the asset folder refused.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"

namespace {

using rt::FileUtils;

// Asks the shared file reader for names under a temporary asset root and checks the bytes, the log
// lines and the names it turns away. Each name in the first table is read, missing or refused, and
// one test body derives all its checks from that outcome. Two further tests cover how the root is
// joined to a name and how the host reads files outside it. The last fixture adds a second root
// for drawn pictures and a picture language, and checks which variant is read. Roots and language
// are process-wide, so they are put back after use.
enum class Outcome { Read, Missing, Refused };

// The name comes from a function because absolute names contain the temporary root, which is known
// only when the test runs.
struct NameCase {
    const char* name;
    std::function<std::string(const std::string& root)> asked;  // the name, given the asset root
    Outcome outcome;
};

class AssetNames : public ::testing::TestWithParam<NameCase> {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        rt::LogSink::getInstance().clear();
        folder_.write("assets/xml/UIText.xml", kContent);
        // Begins with two dots but is an ordinary file name, so the refusal must look at whole
        // path segments and not at leading characters.
        folder_.write("assets/..hidden", kContent);
        // This file really exists, so a name that leads to it fails by being refused and not by
        // being absent.
        folder_.write("secret.txt", "outside the assets");
        root_ = folder_.file("assets");
        saved_ = FileUtils::getInstance().getAssetRoot();
        // The trailing slash is deliberate: absolute names built from the root without it must
        // still count as inside.
        FileUtils::getInstance().setAssetRoot(root_ + "/");
    }
    void TearDown() override { FileUtils::getInstance().setAssetRoot(saved_); }

    static constexpr char kBytes[] = "<xml>\0\x01\xff binary safe</xml>";
    // The length is given because the bytes contain a zero; a plain C string would end after the
    // five bytes of "<xml>". The 1 taken off is the literal's own closing zero.
    const std::string kContent = std::string(kBytes, sizeof kBytes - 1);
    TempFolder folder_;
    std::string root_, saved_;
};

TEST_P(AssetNames, AreReadMissedOrRefused) {
    const NameCase& c = GetParam();
    FileUtils& files = FileUtils::getInstance();
    std::string name = c.asked(root_);

    // Starts as true, so the missing and refused cases show that the call itself writes false.
    bool ok = true;
    std::vector<char> data = files.getDataFromFile(name, &ok);
    files.getDataFromFile(name);  // asked again: no second log line
    std::string text = files.getStringFromFile(name);

    EXPECT_EQ(ok, c.outcome == Outcome::Read);
    EXPECT_EQ(files.isFileExist(name), c.outcome == Outcome::Read);
    if (c.outcome == Outcome::Read) {
        EXPECT_EQ(std::string(data.begin(), data.end()), kContent);
        EXPECT_EQ(text, kContent);
        EXPECT_TRUE(rt::LogSink::getInstance().lines().empty());
    } else {
        EXPECT_TRUE(data.empty());
        EXPECT_TRUE(text.empty());
        // Two data reads, a string read and an existence check on the same name leave one line
        // between them.
        EXPECT_EQ(rt::LogSink::getInstance().lines().size(), 1u);
    }
    if (c.outcome == Outcome::Refused) {
        // A refused name yields no path at all, and the log wording tells it apart from a file
        // that is merely missing.
        EXPECT_EQ(files.fullPathForFilename(name), "");
        EXPECT_TRUE(rt::LogSink::getInstance().contains("refused"));
    }
}

// A parent segment is refused even where the path would come back inside the root, as in
// "xml/../xml/UIText.xml". The sibling row adds "-other" to the root, so comparing leading text is
// not enough: the match must end at a folder boundary.
INSTANTIATE_TEST_SUITE_P(
    Table, AssetNames,
    ::testing::Values(
        NameCase{"Relative", [](const std::string&) { return "xml/UIText.xml"; }, Outcome::Read},
        NameCase{"DotsInAFileName", [](const std::string&) { return "..hidden"; }, Outcome::Read},
        NameCase{"AbsoluteUnderTheRoot", [](const std::string& r) { return r + "/xml/UIText.xml"; },
                 Outcome::Read},
        NameCase{"Missing", [](const std::string&) { return "xml/None.xml"; }, Outcome::Missing},
        NameCase{"AFolder", [](const std::string&) { return "xml"; }, Outcome::Missing},
        NameCase{"Empty", [](const std::string&) { return ""; }, Outcome::Missing},
        NameCase{"ParentSegment", [](const std::string&) { return "../secret.txt"; }, Outcome::Refused},
        NameCase{"ParentSegmentInside", [](const std::string&) { return "xml/../../secret.txt"; },
                 Outcome::Refused},
        NameCase{"ParentThatStaysInside", [](const std::string&) { return "xml/../xml/UIText.xml"; },
                 Outcome::Refused},
        NameCase{"TrailingParent", [](const std::string&) { return "xml/.."; }, Outcome::Refused},
        NameCase{"AbsoluteOutside", [](const std::string& r) { return r + "/../secret.txt"; },
                 Outcome::Refused},
        NameCase{"AbsoluteSystemFile", [](const std::string&) { return "/etc/passwd"; }, Outcome::Refused},
        NameCase{"AbsoluteSiblingWithTheRootsPrefix",
                 [](const std::string& r) { return r + "-other/xml/UIText.xml"; }, Outcome::Refused}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileUtilsPaths, RelativeNamesGoUnderTheRoot) {
    FileUtils& files = FileUtils::getInstance();
    std::string saved = files.getAssetRoot();
    files.setAssetRoot("data/assets/");
    // The trailing slash is dropped when the root is stored, so the joined path has a single one.
    EXPECT_EQ(files.getAssetRoot(), "data/assets");
    EXPECT_EQ(files.fullPathForFilename("xml/UIText.xml"), "data/assets/xml/UIText.xml");
    files.setAssetRoot(saved);
}

TEST(FileUtilsPaths, TheHostReadsItsOwnFilesAnywhere) {
    rt::LogSink::getInstance().setEcho(false);
    TempFolder folder;
    // The 12 counts seven characters, the newline, a zero byte and "end"; without it the string
    // would stop at the zero with 8.
    std::string script = folder.write("session/script.txt", std::string("tap 1 2\n\0end", 12));
    bool ok = false;
    std::vector<char> data = FileUtils::getInstance().readAbsoluteFile(script, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(std::string(data.begin(), data.end()), std::string("tap 1 2\n\0end", 12));

    rt::LogSink::getInstance().clear();
    // Here ok is still true from the first read, so the call has to clear it.
    data = FileUtils::getInstance().readAbsoluteFile(folder.file("session/none.txt"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(rt::LogSink::getInstance().count("none.txt"), 1u);
}

// A picture that carries words is read in the picture language: its variant from the asset folder
// or the rasterised art, the plain picture where no variant exists, and nothing changes without a
// language or for names that are not pictures.
struct VariantCase {
    const char* name;
    const char* language;
    const char* asked;
    const char* read;  // the file's content
};

class PictureVariants : public ::testing::TestWithParam<VariantCase> {
  protected:
    void SetUp() override {
        folder_.write("assets/spine/results/cool.png", "cool");
        folder_.write("assets/spine/results/cool.fr.png", "super");
        // The plain picture is in the asset folder and this variant in the other root, so the
        // search for a variant must cover both.
        folder_.write("art/spine/results/cool.ko.png", "drawn ko");
        folder_.write("art/main/title_en.png", "title");
        folder_.write("art/main/title_en.zh.png", "title zh");
        folder_.write("assets/xml/UIText.xml", "texts");
        // Present on purpose: the French case must read the plain text file even though a file
        // with the variant's name exists.
        folder_.write("assets/xml/UIText.fr.xml", "not a picture");
        FileUtils& files = FileUtils::getInstance();
        savedRoot_ = files.getAssetRoot();
        savedPictures_ = files.getPictureRoot();
        files.setAssetRoot(folder_.file("assets"));
        files.setPictureRoot(folder_.file("art"));
    }
    void TearDown() override {
        FileUtils& files = FileUtils::getInstance();
        // An empty language turns variants off, so later tests read plain pictures.
        files.setPictureLanguage("");
        files.setAssetRoot(savedRoot_);
        files.setPictureRoot(savedPictures_);
    }
    TempFolder folder_;
    std::string savedRoot_, savedPictures_;
};

TEST_P(PictureVariants, AreReadInThePictureLanguage) {
    const VariantCase& c = GetParam();
    FileUtils& files = FileUtils::getInstance();
    files.setPictureLanguage(c.language);
    EXPECT_EQ(files.getStringFromFile(c.asked), c.read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureVariants,
    ::testing::Values(VariantCase{"AssetVariant", "fr", "spine/results/cool.png", "super"},
                      VariantCase{"RasterisedVariant", "ko", "spine/results/cool.png", "drawn ko"},
                      VariantCase{"NoVariantInThatLanguage", "es", "spine/results/cool.png", "cool"},
                      VariantCase{"NoLanguage", "", "spine/results/cool.png", "cool"},
                      VariantCase{"VariantOfARasterisedPicture", "zh", "main/title_en.png", "title zh"},
                      VariantCase{"OnlyPicturesHaveVariants", "fr", "xml/UIText.xml", "texts"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureVariants, ALanguageChangeReadsTheOtherVariant) {
    FileUtils& files = FileUtils::getInstance();
    files.setPictureLanguage("fr");
    EXPECT_EQ(files.localisedName("spine/results/cool.png"), "spine/results/cool.fr.png");
    // The same picture is asked for again, so a variant remembered from the first language would
    // show up here.
    files.setPictureLanguage("ko");
    EXPECT_EQ(files.localisedName("spine/results/cool.png"), "spine/results/cool.ko.png");
    EXPECT_EQ(files.getStringFromFile("spine/results/cool.png"), "drawn ko");
    files.setPictureLanguage("en");
    // The language code goes before the extension only when such a file exists; there is no
    // "cool.en.png", so the name comes back unchanged.
    EXPECT_EQ(files.localisedName("spine/results/cool.png"), "spine/results/cool.png");
}

}  // namespace
