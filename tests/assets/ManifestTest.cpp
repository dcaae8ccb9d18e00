// The shipped picture manifest (assets/pictures.txt): it reads without a skipped line, every path
// is listed once in a folder with a colour, every picture name written in the game's code is
// listed, and the buttons and rows the player taps are no larger than the pitch they stand at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/render/PictureManifest.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path manifestPath() {
    return fs::path(TARNWICK_ASSETS) / "pictures.txt";
}

// ---------------------------------------------------------------------------------------------
// The manifest's lines as written, so that duplicates and folders can be checked (the reader
// keeps only the last line of a path and does not say which folders it has).

struct ListedPicture {
    std::string path;
    int line = 0;
};

struct ListedFolder {
    std::string prefix;
    int line = 0;
};

struct ManifestLines {
    std::vector<ListedPicture> pictures;
    std::vector<ListedFolder> folders;
};

ManifestLines splitManifest(const std::string& text) {
    ManifestLines out;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream fields(line);
        std::vector<std::string> tokens;
        for (std::string t; fields >> t && t[0] != '#';) tokens.push_back(t);
        if (tokens.empty()) continue;
        if (tokens[0] == "folder" && tokens.size() >= 2) {
            out.folders.push_back({tokens[1], number});
        } else if (tokens.size() == 3 || (tokens.size() == 5 && tokens[3] == "shade")) {
            out.pictures.push_back({tokens[0], number});
        }
    }
    return out;
}

std::vector<std::string> listedPaths(const ManifestLines& lines) {
    std::vector<std::string> paths;
    for (const ListedPicture& p : lines.pictures) paths.push_back(p.path);
    return paths;
}

// ---------------------------------------------------------------------------------------------
// String literals of a C++ source file.

struct Literal {
    std::string text;
    int line = 0;
};

bool isIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The identifier-like run that ends just before `pos` (a literal's encoding prefix, a number).
std::string runBefore(const std::string& s, size_t pos) {
    size_t start = pos;
    while (start > 0 && isIdentifierChar(s[start - 1])) --start;
    return s.substr(start, pos - start);
}

// The string literals of `source`, with adjacent literals joined as the compiler joins them.
// Comments and character literals are skipped; raw strings are read to their delimiter. Escapes
// are undone only for quotes and backslashes, which is all a picture name could hold.
std::vector<Literal> stringLiterals(const std::string& source) {
    std::vector<Literal> out;
    size_t lastEnd = std::string::npos;  // just past the last literal, for joining
    int line = 1;
    size_t i = 0;
    auto advanceTo = [&](size_t to) {
        for (; i < to && i < source.size(); ++i)
            if (source[i] == '\n') ++line;
    };
    while (i < source.size()) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (c == '/' && next == '/') {
            advanceTo(source.find('\n', i));
        } else if (c == '/' && next == '*') {
            size_t end = source.find("*/", i + 2);
            advanceTo(end == std::string::npos ? source.size() : end + 2);
        } else if (c == '\'') {
            const std::string prefix = runBefore(source, i);
            if (!prefix.empty() && prefix != "L" && prefix != "u" && prefix != "U" && prefix != "u8") {
                ++i;  // a digit separator (1'000)
                continue;
            }
            size_t j = i + 1;
            while (j < source.size() && source[j] != '\'') j += source[j] == '\\' ? 2 : 1;
            advanceTo(j + 1);
        } else if (c == '"') {
            const std::string prefix = runBefore(source, i);
            const int startLine = line;
            std::string text;
            size_t end = 0;
            if (!prefix.empty() && prefix.back() == 'R') {
                const size_t open = source.find('(', i);
                if (open == std::string::npos) break;  // not a raw string after all: stop reading
                const std::string closing = ")" + source.substr(i + 1, open - i - 1) + "\"";
                const size_t close = source.find(closing, open);
                if (close == std::string::npos) break;
                text = source.substr(open + 1, close - open - 1);
                end = close + closing.size();
            } else {
                size_t j = i + 1;
                for (; j < source.size() && source[j] != '"' && source[j] != '\n'; ++j) {
                    if (source[j] == '\\' && j + 1 < source.size()) ++j;
                    text += source[j];
                }
                end = j + 1;
            }
            const bool joins = lastEnd != std::string::npos && !out.empty() &&
                               std::all_of(source.begin() + static_cast<long>(lastEnd),
                                           source.begin() + static_cast<long>(i - prefix.size()), [](char g) {
                                               return std::isspace(static_cast<unsigned char>(g));
                                           });
            if (joins)
                out.back().text += text;
            else
                out.push_back({text, startLine});
            advanceTo(end);
            lastEnd = i;
        } else {
            ++i;
            if (c == '\n') ++line;
        }
    }
    return out;
}

bool isPictureName(const std::string& literal) {
    const std::string ext = ".png";
    return literal.size() > ext.size() &&
           literal.compare(literal.size() - ext.size(), ext.size(), ext) == 0 &&
           literal[literal.size() - ext.size() - 1] != '/';
}

// ---------------------------------------------------------------------------------------------
// Whether the manifest lists what a picture name in the code stands for.
//
// A name without a printf slot must be listed as it is. A name with one whole-number slot ("%d",
// "%02d", "%3i", ...) is a numbered family: it passes when the manifest lists at least one
// number of it, formatted as the slot formats it, and the listed numbers form an unbroken run from
// the lowest listed one (1, 2, 3 passes; 1, 2, 4 fails: 3 is missing). The code's own range is
// not visible here, so a family that stops short of what the code reaches goes unnoticed; keep
// each family complete in the manifest. A name with several slots, or with a text slot ("%s"),
// passes when at least one listed path fits it.

struct Slot {
    bool number = false;
    std::string format;  // "%02d" and the like, for a number
};

// Returns "" when the manifest covers `name`, else what is wrong.
std::string coverage(const std::string& name, const std::vector<std::string>& listed) {
    static const std::regex conversion(R"(%([-+ #0]*)([0-9]*)(\.[0-9]+)?(hh|h|ll|l|j|z|t)?([diouxXs%]))");
    std::string pattern = "^";
    std::vector<Slot> slots;
    size_t pos = 0;
    for (std::sregex_iterator it(name.begin(), name.end(), conversion), end; it != end; ++it) {
        const std::smatch& m = *it;
        pattern += std::regex_replace(name.substr(pos, static_cast<size_t>(m.position()) - pos),
                                      std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
        pos = static_cast<size_t>(m.position() + m.length());
        const std::string kind = m[5];
        if (kind == "%") {
            pattern += "%";
        } else if (kind == "d" || kind == "i" || kind == "u") {
            pattern += "(-?[0-9]+)";
            slots.push_back({true, "%" + std::string(m[1]) + std::string(m[2]) + "d"});
        } else {
            pattern += "([^/]+)";
            slots.push_back({false, ""});
        }
    }
    pattern += std::regex_replace(name.substr(pos), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") + "$";

    if (slots.empty())
        return std::find(listed.begin(), listed.end(), name) != listed.end() ? "" : "not listed";

    const std::regex family(pattern);
    std::set<long> numbers;
    int matches = 0;
    for (const std::string& path : listed) {
        std::smatch m;
        if (!std::regex_match(path, m, family)) continue;
        bool formatted = true;
        long value = 0;
        for (size_t s = 0; s < slots.size(); ++s) {
            if (!slots[s].number) continue;
            value = std::strtol(m[s + 1].str().c_str(), nullptr, 10);
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, slots[s].format.c_str(), static_cast<int>(value));
            formatted = formatted && m[s + 1].str() == buffer;
        }
        if (!formatted) continue;
        ++matches;
        numbers.insert(value);
    }
    if (matches == 0) return "no picture of this family is listed";
    if (slots.size() == 1 && slots[0].number) {
        long expected = *numbers.begin();
        for (long n : numbers) {
            if (n != expected) return "the listed numbers skip " + std::to_string(expected);
            ++expected;
        }
    }
    return "";
}

// ---------------------------------------------------------------------------------------------

class ShippedManifest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        savedRoot_ = rt::FileUtils::getInstance().getAssetRoot();
        rt::FileUtils::getInstance().setAssetRoot(TARNWICK_ASSETS);
        text_ = readFile(manifestPath());
        lines_ = splitManifest(text_);
    }
    void TearDown() override { rt::FileUtils::getInstance().setAssetRoot(savedRoot_); }

    std::string text_;
    ManifestLines lines_;

  private:
    std::string savedRoot_;
};

TEST_F(ShippedManifest, IsReadWithoutASkippedLine) {
    ASSERT_FALSE(text_.empty()) << manifestPath();
    rt::PictureManifest& manifest = rt::PictureManifest::getInstance();
    rt::LogSink::getInstance().clear();
    manifest.reload();
    for (const std::string& logged : rt::LogSink::getInstance().lines())
        ADD_FAILURE() << "while reading the manifest: " << logged;

    std::map<std::string, int> firstLine;
    for (const ListedPicture& p : lines_.pictures) {
        auto [it, fresh] = firstLine.emplace(p.path, p.line);
        EXPECT_TRUE(fresh) << "pictures.txt:" << p.line << ": " << p.path << " is already listed on line "
                           << it->second;
        int w = 0, h = 0;
        ASSERT_TRUE(manifest.findSize(p.path, &w, &h)) << "pictures.txt:" << p.line << ": " << p.path;
        EXPECT_TRUE(w >= 1 && w <= rt::PictureManifest::kMaxSide && h >= 1 &&
                    h <= rt::PictureManifest::kMaxSide)
            << p.path << " is " << w << " x " << h;
    }
    EXPECT_EQ(manifest.pictureCount(), firstLine.size());
    EXPECT_GT(manifest.pictureCount(), 100u) << "the manifest looks truncated";
}

TEST_F(ShippedManifest, ListsEachPathOnceAsAPictureInAColouredFolder) {
    std::set<std::string> folders;
    for (const ListedFolder& f : lines_.folders) {
        EXPECT_TRUE(folders.insert(f.prefix).second)
            << "pictures.txt:" << f.line << ": folder " << f.prefix << " twice";
        EXPECT_EQ(f.prefix.back(), '/') << "pictures.txt:" << f.line << ": a folder prefix ends with '/'";
    }
    for (const ListedPicture& p : lines_.pictures) {
        const std::string where = "pictures.txt:" + std::to_string(p.line) + ": " + p.path;
        EXPECT_TRUE(isPictureName(p.path)) << where << " is not a .png picture";
        EXPECT_EQ(p.path.find('%'), std::string::npos) << where << " is a pattern: list its numbers";
        EXPECT_TRUE(p.path.find("..") == std::string::npos && p.path.find('\\') == std::string::npos &&
                    p.path.front() != '/')
            << where << " is not a plain path under the asset folder";
        const size_t slash = p.path.rfind('/');
        ASSERT_NE(slash, std::string::npos) << where << " lies in no folder";
        EXPECT_EQ(folders.count(p.path.substr(0, slash + 1)), 1u)
            << where << ": its folder " << p.path.substr(0, slash + 1) << " has no colour line";
    }
}

// A picture that carries words has variants "NAME.<code>.png": each stands for a picture the
// manifest lists, at that picture's size (the screens lay out on it); English is the plain picture.
TEST_F(ShippedManifest, ListsEachLanguageVariantBesideItsPictureAtItsSize) {
    rt::PictureManifest& manifest = rt::PictureManifest::getInstance();
    manifest.reload();
    const std::regex variant(R"((.*)\.(ko|ja|zh|en|fr|es)\.png)");
    int variants = 0;
    for (const ListedPicture& p : lines_.pictures) {
        std::smatch m;
        if (!std::regex_match(p.path, m, variant)) continue;
        const std::string plain = m[1].str() + ".png";
        ++variants;
        EXPECT_NE(m[2].str(), "en") << "pictures.txt:" << p.line << ": English is " << plain << " itself";
        int w = 0, h = 0, pw = 0, ph = 0;
        ASSERT_TRUE(manifest.findSize(plain, &pw, &ph)) << "pictures.txt:" << p.line << ": " << p.path
                                                        << " is a variant of " << plain << ", which is not listed";
        ASSERT_TRUE(manifest.findSize(p.path, &w, &h));
        EXPECT_TRUE(w == pw && h == ph) << p.path << " is " << w << " x " << h << ", " << plain << " " << pw << " x "
                                        << ph;
    }
    EXPECT_GT(variants, 0) << "no picture has a language variant";
}

TEST(PictureNameScan, FindsNamesAsTheCompilerSeesThem) {
    const std::string source = R"src(
// "commented/out.png" is no name
/* "block/comment.png" neither */
const char* a = "main/one.png";
const char* b = "main/" "two.png";
char quote = '"'; int big = 1'000; const char* c = "main/three.png";
const char* d = R"x(raw/four.png)x";
const char* e = "say \"hi\".txt";
const char* f = ".png";
)src";
    std::vector<std::string> names;
    for (const Literal& l : stringLiterals(source))
        if (isPictureName(l.text)) names.push_back(l.text + "@" + std::to_string(l.line));
    EXPECT_EQ(names, (std::vector<std::string>{"main/one.png@4", "main/two.png@5", "main/three.png@6",
                                               "raw/four.png@7"}));
}

struct CoverageCase {
    const char* what;
    const char* name;
    std::vector<std::string> listed;
    bool covered;
};

class PictureNameCoverage : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(PictureNameCoverage, FollowsTheRule) {
    const CoverageCase& c = GetParam();
    EXPECT_EQ(coverage(c.name, c.listed).empty(), c.covered) << coverage(c.name, c.listed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureNameCoverage,
    ::testing::Values(CoverageCase{"PlainListed", "a/b.png", {"a/b.png"}, true},
                      CoverageCase{"PlainMissing", "a/b.png", {"a/bb.png", "b.png"}, false},
                      CoverageCase{
                          "RunFromOne", "a/b%d.png", {"a/b1.png", "a/b2.png", "a/b3.png", "a/c4.png"}, true},
                      CoverageCase{"RunFromZero", "a/b%d.png", {"a/b0.png", "a/b1.png"}, true},
                      CoverageCase{"RunWithAGap", "a/b%d.png", {"a/b1.png", "a/b2.png", "a/b4.png"}, false},
                      CoverageCase{"NoneOfTheFamily", "a/b%d.png", {"a/b.png", "a/bx.png"}, false},
                      CoverageCase{"PaddedAsTheSlotSays", "a/b%02d.png", {"a/b01.png", "a/b02.png"}, true},
                      CoverageCase{"NotPaddedAsTheSlotSays", "a/b%02d.png", {"a/b1.png", "a/b2.png"}, false},
                      CoverageCase{"DotIsNotAWildcard", "a/b%d.png", {"a/b1xpng"}, false},
                      CoverageCase{"TextSlot", "a/%s.png", {"a/anything.png"}, true},
                      CoverageCase{"TwoSlots", "a/b%d_%d.png", {"a/b1_4.png"}, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ShippedManifest, ListsEveryPictureNameWrittenInTheGameCode) {
    const fs::path classes = fs::path(TARNWICK_ASSETS).parent_path() / "Classes";
    ASSERT_TRUE(fs::is_directory(classes)) << classes;
    const std::vector<std::string> listed = listedPaths(lines_);
    int files = 0, names = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(classes)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        ++files;
        for (const Literal& l : stringLiterals(readFile(entry.path()))) {
            if (!isPictureName(l.text)) continue;
            ++names;
            const std::string problem = coverage(l.text, listed);
            if (!problem.empty())
                ADD_FAILURE() << fs::relative(entry.path(), classes.parent_path()).string() << ":" << l.line
                              << ": \"" << l.text << "\" in pictures.txt: " << problem;
        }
    }
    EXPECT_GT(files, 0);
    EXPECT_GT(names, 0) << "no picture name found under " << classes << ": the scan is broken";
}

// A picture the player taps, and the distance to its neighbour in its row, column or list.
struct Pitch {
    const char* picture;
    bool across;  // true: side by side, its width counts; false: stacked, its height counts
    float pitch;
    float scale;
};

TEST_F(ShippedManifest, TappedPicturesFitThePitchTheyStandAt) {
    const Pitch pitches[] = {
        {"main/botton_mainmenu1.png", true, 126, 1},
        {"main/botton_mainmenu_on5.png", true, 126, 1},
        {"talk/main_talkbar.png", false, 130, 1},
        {"simul/button_sellshop.png", true, 210, 1},
        {"forge/icon_wood.png", true, 90, 1},
        {"simul/icon_sell3.png", true, 115, 1},
        {"main/talk/button_talkbar1.png", false, 94, 1},
        {"list/blacksmith_box1.png", false, 378, 1},
        {"gear/button_weaponon.png", true, 121, 1},
        {"gear/button_helmetoff.png", true, 121, 1},
        {"gear/weapon_bg.png", false, 250, 1},
        {"gear/gift_bg.png", false, 250, 1},
        {"tournament/tournament_list_bg.png", false, 170, 1},
        {"tournament/button_fall.png", true, 370, 1},
        {"option/button_achievements.png", false, 66, 1},
        {"option/button_bgmoff.png", false, 66, 1},
        {"option/button_data.png", false, 63, 1},
        {"shop/gem_bg.png", false, 260, 1},
        {"shop/item_bg.png", false, 260, 1},
        {"shop/button_gemmenu1.png", true, 254, 1},
        {"shop/button_itemmenu2.png", true, 254, 1},
        {"hunting/button_hunting_close.png", true, 216, 1},
        {"diary/button_list.png", false, 64, 1},
        {"main/main_popup/button_mainpopup_cancel.png", true, 240, 1},
        {"info/monster_line1.png", true, 130, 0.75f},
        {"info/item_line1.png", true, 108, 0.5f},
        {"main/gift&weapon/button_helmeton.png", true, 105, 1},
        {"main/gift&weapon/weapon_bg.png", false, 270, 1},
        {"merchant/merchant_list_bg.png", false, 169, 1},
        {"blacksmith/blacksmith_box1.png", false, 378, 1},
    };
    rt::PictureManifest& manifest = rt::PictureManifest::getInstance();
    manifest.loadFromText(text_, "pictures.txt");
    for (const Pitch& p : pitches) {
        int w = 0, h = 0;
        ASSERT_TRUE(manifest.findSize(p.picture, &w, &h)) << p.picture;
        const float extent = static_cast<float>(p.across ? w : h) * p.scale;
        EXPECT_LE(extent, p.pitch) << p.picture << " overlaps its neighbour " << p.pitch << " away";
    }
}

}  // namespace
