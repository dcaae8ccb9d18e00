// The code stands in layers, and a file includes only from its own layer or the ones below it:
// the runtime knows nothing of the game, the content tables nothing of the game state, the state
// nothing of the screens, and so on up to the host. Read from every #include "..." of the tree, so
// an include from a layer above fails here even where it would build. docs/architecture.md says
// what each layer holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
    const char* name;
    std::vector<std::string> folders;  // from the project's root
};

// From the bottom up. The folders of one layer may include each other.
const std::vector<Layer>& layers() {
    static const std::vector<Layer> table = {
        {"runtime", {"runtime"}},
        {"content", {"Classes/content"}},
        {"state", {"Classes/state"}},
        {"scenes",
         {"Classes/application", "Classes/story", "Classes/hunting", "Classes/tournament",
          "Classes/minigame"}},
        {"hub", {"Classes/hub"}},
        {"superseded", {"Classes/superseded"}},
        {"host", {"host", "jni"}},
    };
    return table;
}

// The folders whose every subfolder is a folder of the layers (a new one must be given a layer).
const char* const kFolderParents[] = {"Classes"};
// The folders that are themselves a layer's, whatever they hold.
const char* const kWholeFolders[] = {"runtime", "host", "jni"};

fs::path projectRoot() {
    return fs::path(TARNWICK_ASSETS).parent_path();
}

// The layer's index of a path from the root, or -1 when it stands in none.
int layerOf(const std::string& path) {
    for (size_t i = 0; i < layers().size(); ++i)
        for (const std::string& folder : layers()[i].folders)
            if (path.compare(0, folder.size() + 1, folder + "/") == 0) return static_cast<int>(i);
    return -1;
}

struct Include {
    std::string file;  // from the root
    int line = 0;
    std::string target;  // the included file, from the root
};

// Every quoted include of the sources under `root`'s layer folders that names a file of the tree,
// found as the compiler finds it: beside the including file, then from the root, then from Classes/.
std::vector<Include> includesUnder(const fs::path& root) {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> found;
    for (const Layer& layer : layers()) {
        for (const std::string& folder : layer.folders) {
            if (!fs::is_directory(root / folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                const std::string ext = entry.path().extension().string();
                if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
                const fs::path file = fs::relative(entry.path(), root);
                std::ifstream in(entry.path());
                std::string text;
                std::smatch match;
                for (int line = 1; std::getline(in, text); ++line) {
                    if (!std::regex_search(text, match, quoted)) continue;
                    for (const fs::path& base : {root / file.parent_path(), root, root / "Classes"}) {
                        const fs::path target = base / match[1].str();
                        if (!fs::is_regular_file(target)) continue;
                        found.push_back({file.generic_string(), line,
                                         fs::relative(target, root).lexically_normal().generic_string()});
                        break;
                    }
                }
            }
        }
    }
    return found;
}

// "file:line includes target": one line for each include of a layer above the file's own.
std::vector<std::string> includesFromAbove(const fs::path& root) {
    std::vector<std::string> faults;
    for (const Include& include : includesUnder(root)) {
        const int from = layerOf(include.file);
        const int to = layerOf(include.target);
        if (to > from)
            faults.push_back(include.file + ":" + std::to_string(include.line) + " (" + layers()[from].name +
                             ") includes " + include.target + " (" + layers()[to].name + ")");
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "  " + line + "\n";
    return text;
}

TEST(Layers, NoFileIncludesFromALayerAboveItsOwn) {
    const std::vector<Include> includes = includesUnder(projectRoot());
    // Every source includes something of the tree: a reading that found almost nothing would pass
    // whatever the code does.
    ASSERT_GT(includes.size(), 1000u);
    const std::vector<std::string> faults = includesFromAbove(projectRoot());
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes from a layer above:\n" << joined(faults);
}

TEST(Layers, EveryFolderOfTheCodeStandsInALayer) {
    std::vector<std::string> folders(std::begin(kWholeFolders), std::end(kWholeFolders));
    for (const char* parent : kFolderParents)
        for (const auto& entry : fs::directory_iterator(projectRoot() / parent))
            if (entry.is_directory())
                folders.push_back(std::string(parent) + "/" + entry.path().filename().string());
    std::vector<std::string> placed;
    for (const Layer& layer : layers())
        placed.insert(placed.end(), layer.folders.begin(), layer.folders.end());
    for (const std::string& folder : folders)
        EXPECT_EQ(std::count(placed.begin(), placed.end(), folder), 1)
            << folder << " needs one layer in this test";
    for (const std::string& folder : placed) EXPECT_TRUE(fs::is_directory(projectRoot() / folder)) << folder;
}

// The check on a small tree of its own: what it must find and what it must let be.
class LayersOfATree : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("layers-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    fs::path root;
};

TEST_F(LayersOfATree, AnIncludeFromAboveIsFoundWhereverTheCompilerWouldFindIt) {
    write("Classes/hub/MainScene.h", "#pragma once\n");
    write("Classes/state/Clock.h", "#pragma once\n");
    write("Classes/state/Rules.cpp", "// rules\n#include \"hub/MainScene.h\"\n");  // from Classes/
    write("runtime/scene/Node.cpp", "#include \"Classes/state/Clock.h\"\n");       // from the root
    write("Classes/content/Table.h", "  #  include \"../state/Clock.h\"\n");       // beside the file
    EXPECT_EQ(includesFromAbove(root),
              (std::vector<std::string>{
                  "Classes/content/Table.h:1 (content) includes Classes/state/Clock.h (state)",
                  "Classes/state/Rules.cpp:2 (state) includes Classes/hub/MainScene.h (hub)",
                  "runtime/scene/Node.cpp:1 (runtime) includes Classes/state/Clock.h (state)",
              }));
}

TEST_F(LayersOfATree, IncludesFromTheSameLayerOrBelowAndOutsideTheTreePass) {
    write("Classes/state/Clock.h", "#pragma once\n");
    write("Classes/story/Talk.h", "#pragma once\n");
    write("Classes/hunting/Map.cpp", "#include \"story/Talk.h\"\n#include \"state/Clock.h\"\n");
    write("Classes/hub/Hub.cpp",
          "#include <vector>\n#include \"gtest/gtest.h\"\n#include \"hunting/Map.cpp\"\n");
    write("jni/Entry.cpp", "#include \"hub/Hub.cpp\"\n");
    EXPECT_EQ(includesFromAbove(root), std::vector<std::string>{});
    EXPECT_EQ(includesUnder(root).size(), 4u);
}

}  // namespace
