// The screen check over the scripts' shots (see host/ScreenCheck.h), and the montage of a screen
// in every language.
//
//   screen_check check ROOT LIST [SCRIPT LANG]  judges ROOT/LANG/SCRIPT/*.texts (every script and
//                                               language without the last two); prints each failure
//                                               LIST does not hold and exits 1 if there is one
//   screen_check propose ROOT LIST              prints a case line for every such failure, the six
//                                               languages written as * where all of them fail alike
//   screen_check montage OUT.png IN.png...      lays the pictures side by side into OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/ScreenCheck.h"
#include "host/ScreenCheckList.h"
#include "runtime/render/SdlSystem.h"

namespace fs = std::filesystem;

namespace {

// These names are at once the folders visited under ROOT, the order of the output, and the count
// that propose compares with before it writes a star. A folder for a language not in this array is
// not judged.
const char* const kLanguages[] = {"ko", "ja", "zh", "en", "fr", "es"};
constexpr int kMontageGap = 8;

// Opens in binary mode so the bytes arrive unchanged. When the file cannot be opened, `*text`
// keeps what it held.
bool readFile(const fs::path& path, std::string* text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    *text = bytes.str();
    return true;
}

// One finding together with where it was seen. `screen` is the script's name plus the shot's path
// inside the script's folder, so the same shot has the same `screen` in every language.
struct Failure {
    std::string screen, language;
    host::ScreenFinding finding;
};

// Judges every shot of one script in one language; false when a sidecar cannot be read.
bool judgeFolder(const fs::path& folder, const std::string& script, const std::string& language,
                 std::vector<Failure>* failures, int* shots) {
    std::vector<fs::path> sidecars;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception: no shots are counted and the result is still true.
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.path().extension() == ".texts") sidecars.push_back(entry.path());
    // Directory iteration has no promised order; sorting keeps the findings in the same order from
    // run to run.
    std::sort(sidecars.begin(), sidecars.end());
    for (const fs::path& path : sidecars) {
        std::string written, error;
        host::ShotTexts shot;
        if (!readFile(path, &written) || !host::readShotTexts(written, &shot, &error)) {
            std::cerr << "screen check: cannot read " << path.string() << ": " << error << "\n";
            return false;
        }
        ++*shots;
        // The path below the script's folder loses its extension: for script "intro",
        // ROOT/ko/intro/a/b.texts becomes "intro/a/b".
        const std::string screen = script + "/" + fs::relative(path, folder).replace_extension().generic_string();
        for (const host::ScreenFinding& finding : host::judgeShot(shot)) failures->push_back({screen, language, finding});
    }
    return true;
}

// Collects the findings of the chosen folders, then splits them by the list. An unreadable sidecar
// ends either mode with 1 before anything is reported; otherwise propose returns 0 however many
// lines it prints, and check returns 1 only for unlisted findings.
int check(const fs::path& root, const std::vector<host::ListedCase>& listed, const std::string& onlyScript,
          const std::string& onlyLanguage, bool propose) {
    std::vector<Failure> failures;
    int shots = 0;
    for (const char* language : kLanguages) {
        // An empty filter lets everything through, here and for the script below.
        if (!onlyLanguage.empty() && onlyLanguage != language) continue;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(root / language, ec)) {
            const std::string script = entry.path().filename().string();
            if (!entry.is_directory() || (!onlyScript.empty() && onlyScript != script)) continue;
            if (!judgeFolder(entry.path(), script, language, &failures, &shots)) return 1;
        }
    }
    std::vector<Failure> unlisted;
    int accepted = 0, temporary = 0;
    for (const Failure& f : failures) {
        const host::ListedCase* c = host::findListed(listed, f.finding, f.screen, f.language);
        if (!c) {
            unlisted.push_back(f);
            continue;
        }
        // The mark is set through a pointer to const, so `used` has to stay mutable in ListedCase.
        // The report on cases that no longer fail relies on it.
        c->used = true;
        // The conditional yields one of the two counters itself, so exactly one goes up for each
        // listed finding.
        ++(c->temporary ? temporary : accepted);
    }
    if (propose) {
        // A case failing alike in all six languages is one line.
        std::map<std::string, std::set<std::string>> languages;
        // The map sorts by line text; this vector keeps the lines in the order they were first
        // met.
        std::vector<std::string> order;
        for (const Failure& f : unlisted) {
            // The same "@" stands in for every language, so equal findings on one screen give
            // equal lines and fall under one key.
            const std::string line = host::caseLine(f.finding, f.screen, "@");
            // This lookup has to come before the insertion below: `languages[line]` creates the
            // key, and the line would then never enter `order`.
            if (!languages.count(line)) order.push_back(line);
            languages[line].insert(f.language);
        }
        for (const std::string& line : order) {
            const std::set<std::string>& seen = languages[line];
            // Cuts the line around its placeholder. In "A @ B" `at` is 1, and `at + 3` skips the
            // two spaces and the sign, leaving "B".
            const size_t at = line.find(" @ ");
            if (seen.size() == std::size(kLanguages)) {
                std::cout << line.substr(0, at) << " * " << line.substr(at + 3) << "\n";
                continue;
            }
            // Walks the array and not the set, whose order would be alphabetical.
            for (const char* language : kLanguages)
                if (seen.count(language)) std::cout << line.substr(0, at) << " " << language << " " << line.substr(at + 3) << "\n";
        }
        return 0;
    }
    for (const Failure& f : unlisted)
        std::cout << "screen check: " << f.screen << " (" << f.language << "): " << f.finding.kind << " "
                  << host::quotedText(f.finding.text)
                  << (f.finding.other.empty() ? "" : " and " + host::quotedText(f.finding.other)) << ": "
                  << f.finding.detail << "\n    list it as: " << host::caseLine(f.finding, f.screen, f.language)
                  << " REASON\n";
    // A listed case of these screens that no longer fails can leave the list.
    if (!onlyScript.empty())
        for (const host::ListedCase& c : listed)
            if (!c.used && c.screen.rfind(onlyScript + "/", 0) == 0 && c.language == onlyLanguage)
                std::cout << "screen check: listed on line " << c.line << " but no longer failing: "
                          << host::caseLine({c.kind, c.text, c.other, ""}, c.screen, c.language) << "\n";
    // Accepted, temporary and unlisted add up to the findings, since each finding lands in just
    // one of them.
    std::cout << "screen check: " << shots << " shots, " << failures.size() << " findings: " << accepted
              << " accepted, " << temporary << " temporary, " << unlisted.size() << " unlisted\n";
    return unlisted.empty() ? 0 : 1;
}

// Loads every picture first, because the sheet's size is known only after the last one, then
// copies them from left to right along the top edge. The surfaces are owned here and freed on each
// way out after loading has begun.
int montage(const std::string& out, const std::vector<std::string>& inputs) {
    if (!rt::SdlSystem::ensureImages()) return 1;
    std::vector<SDL_Surface*> pictures;
    int width = 0, height = 0;
    for (const std::string& input : inputs) {
        SDL_Surface* picture = IMG_Load(input.c_str());
        if (!picture) {
            std::cerr << "screen check: cannot read " << input << "\n";
            for (SDL_Surface* p : pictures) SDL_FreeSurface(p);
            return 1;
        }
        pictures.push_back(picture);
        // The picture is already in the vector, so the gap is added from the second one on. Widths
        // 100 and 50 give 100 + 8 + 50 = 158, and the second is drawn at x = 108.
        width += picture->w + (pictures.size() > 1 ? kMontageGap : 0);
        height = std::max(height, picture->h);
    }
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    bool ok = sheet != nullptr;
    // Opaque white shows in the gaps and below pictures shorter than the tallest.
    if (ok) SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 255, 255, 255, 255));
    int x = 0;
    for (SDL_Surface* picture : pictures) {
        // A new rectangle for each picture, because SDL writes the clipped area back into it; the
        // running position stays in `x`.
        SDL_Rect where{x, 0, picture->w, picture->h};
        // Without a sheet the copy is skipped, but the loop still runs to free the pictures.
        if (ok) SDL_BlitSurface(picture, nullptr, sheet, &where);
        x += picture->w + kMontageGap;
        SDL_FreeSurface(picture);
    }
    ok = ok && IMG_SavePNG(sheet, out.c_str()) == 0;
    if (sheet) SDL_FreeSurface(sheet);
    if (!ok) std::cerr << "screen check: cannot write " << out << "\n";
    return ok ? 0 : 1;
}

int usage() {
    std::cerr << "usage: screen_check check ROOT LIST [SCRIPT LANG] | propose ROOT LIST | montage OUT.png IN.png...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 3 && args[0] == "montage") return montage(args[1], {args.begin() + 2, args.end()});
    const bool propose = !args.empty() && args[0] == "propose";
    // The length test comes first so that `args[0]` is not read from an empty vector. Four
    // arguments are refused: a script has to come with its language.
    if (args.size() < 3 || (args[0] != "check" && !propose) || (args.size() != 3 && args.size() != 5)) return usage();
    std::string written, error;
    std::vector<host::ListedCase> listed;
    if (!readFile(args[2], &written) || !host::readCaseList(written, &listed, &error)) {
        // An empty `error` is taken to mean that the list file could not be opened.
        std::cerr << "screen check: " << args[2] << ": " << (error.empty() ? "cannot be read" : error) << "\n";
        return 1;
    }
    return check(args[1], listed, args.size() == 5 ? args[3] : "", args.size() == 5 ? args[4] : "", propose);
}
