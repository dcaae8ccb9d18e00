/*
 * Turns asset names into paths and reads the files behind them. A name passes through resolve,
 * which refuses names that lead outside the configured folders, swaps in a picture for the chosen
 * language and falls back from the asset folder to the picture and sound folders. The readers then
 * load the resulting path whole and log a failure once per name. readAbsoluteFile takes its path
 * as given and skips all of this.
 */
#include "runtime/platform/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "runtime/platform/Log.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

bool hasParentSegment(const std::string& name) {
    size_t start = 0;
    // The bound includes the size itself, so an empty last segment after a final slash ends the
    // loop normally. Only a whole segment counts: "a/../b" matches, "a/..b" does not.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (end - start == 2 && name.compare(start, 2, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

// Lexical containment: every component of `root` starts `path`. Both are absolute and normalised.
bool liesUnder(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // the trailing "" of a root written with a final '/'
        // Comparing components rather than characters keeps "/data/assets2/x" from passing as part
        // of "/data/assets".
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

// Reads the whole regular file; an error text on failure.
bool readWhole(const std::string& path, std::vector<char>* data, std::string* error) {
    std::error_code ec;
    // On Linux a directory can be opened with fopen and fails only when read, so the kind of file
    // is checked first.
    if (!fs::is_regular_file(path, ec)) {
        *error = ec ? ec.message() : (fs::exists(path, ec) ? "not a regular file" : "no such file");
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *error = std::strerror(errno);
        return false;
    }
    data->clear();
    char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        data->insert(data->end(), buffer, buffer + n);
    // fread returns 0 both at the end and on an error, and only the stream can tell which, so it
    // is asked before it is closed.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        *error = "read error";
        data->clear();
        return false;
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils files;
    return files;
}

namespace {

// Paths are joined with a "/" later on. A lone "/" is kept, as stripping it would turn the root
// folder into no folder.
std::string withoutTrailingSlash(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool absoluteUnder(const std::string& name, const std::string& root) {
    // An unset folder contains nothing; without this test it would not be a meaningful base to
    // compare with.
    if (root.empty()) return false;
    std::error_code ec;
    fs::path base = fs::absolute(root, ec).lexically_normal();
    return !ec && liesUnder(fs::path(name).lexically_normal(), base);
}

}  // namespace

void FileUtils::setAssetRoot(const std::string& root) { root_ = withoutTrailingSlash(root); }

namespace {

// A folder of built files, or empty (logged once) when there is none.
std::string builtFolder(const std::string& root, const std::string& what, const std::string& otherwise) {
    if (root.empty()) return std::string();
    std::error_code ec;
    // Checked once, when the folder is set; one created afterwards is noticed only when it is set
    // again.
    if (!fs::is_directory(root, ec)) {
        logOnce("FileUtils." + what + "Root:" + root,
                "FileUtils: no " + what + " folder at \"" + root + "\"; " + otherwise);
        return std::string();
    }
    return withoutTrailingSlash(root);
}

}  // namespace

void FileUtils::setPictureRoot(const std::string& root) {
    pictureRoot_ = builtFolder(root, "picture", "pictures missing from the assets keep their placeholder art");
}

void FileUtils::setSoundRoot(const std::string& root) {
    soundRoot_ = builtFolder(root, "sound", "sounds missing from the assets stay silent");
}

// True means the name is acceptable, not that the file exists. Callers find that out by testing or
// reading the path.
bool FileUtils::resolve(const std::string& name, std::string* path) const {
    if (name.empty()) {
        logOnce("FileUtils.empty", "FileUtils: an empty file name was asked for");
        return false;
    }
    if (hasParentSegment(name)) {
        logOnce("FileUtils.refused:" + name,
                "FileUtils: refused \"" + name + "\": a \"..\" segment would leave the asset folder");
        return false;
    }
    if (name.front() == '/') {
        // With no asset root set, relative names are taken from the working directory, so absolute
        // ones are measured against it too.
        if (!absoluteUnder(name, root_.empty() ? std::string(".") : root_) &&
            !absoluteUnder(name, pictureRoot_) && !absoluteUnder(name, soundRoot_)) {
            logOnce("FileUtils.refused:" + name,
                    "FileUtils: refused \"" + name + "\": an absolute path outside the asset folder");
            return false;
        }
        *path = name;
        return true;
    }
    const std::string& file = localisedName(name);
    *path = root_.empty() ? file : root_ + "/" + file;
    if (isFile(*path)) return true;
    // The asset folder wins over both built folders, and pictures are tried before sounds. If none
    // has the file, the path stays the one in the asset folder.
    for (const std::string* built : {&pictureRoot_, &soundRoot_}) {
        if (built->empty()) continue;
        std::string candidate = *built + "/" + file;
        if (isFile(candidate)) {
            *path = candidate;
            break;
        }
    }
    return true;
}

void FileUtils::setPictureLanguage(const std::string& code) {
    if (code == pictureLanguage_) return;
    pictureLanguage_ = code;
    // The cached answers belong to the previous language.
    localised_.clear();
}

// Returns a reference either to the argument or to a cache entry, so the argument must outlive the
// result.
const std::string& FileUtils::localisedName(const std::string& name) const {
    static const std::string kPng = ".png";
    if (pictureLanguage_.empty() || name.size() <= kPng.size() ||
        name.compare(name.size() - kPng.size(), kPng.size(), kPng) != 0)
        return name;
    auto found = localised_.find(name);
    if (found != localised_.end()) return found->second;
    // With the language "de", "ui/play.png" becomes "ui/play.de.png".
    std::string variant = name.substr(0, name.size() - kPng.size()) + "." + pictureLanguage_ + kPng;
    std::string path = root_.empty() ? variant : root_ + "/" + variant;
    bool exists = !hasParentSegment(variant) &&
                  (isFile(path) || (!pictureRoot_.empty() && isFile(pictureRoot_ + "/" + variant)));
    // A missing variant is remembered as the plain name, so the disk is not searched again for it
    // until the language changes.
    return localised_.emplace(name, exists ? variant : name).first->second;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::string path;
    return resolve(name, &path) ? path : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::string path;
    return resolve(name, &path) && isFile(path);
}

std::vector<char> FileUtils::getDataFromFile(const std::string& name, bool* ok) const {
    std::vector<char> data;
    std::string path, error;
    bool read = resolve(name, &path) && readWhole(path, &data, &error);
    // The error text is empty when resolve refused the name, which has already been logged there.
    if (!read && !error.empty())
        logOnce("FileUtils.missing:" + name, "FileUtils: cannot read \"" + name + "\" (" + error + ")");
    // An empty result can mean an empty file or a failure; this flag is what tells them apart.
    if (ok) *ok = read;
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<char> data = getDataFromFile(name);
    return std::string(data.begin(), data.end());
}

std::vector<char> FileUtils::readAbsoluteFile(const std::string& path, bool* ok) const {
    std::vector<char> data;
    std::string error;
    bool read = readWhole(path, &data, &error);
    if (!read)
        logOnce("FileUtils.missing:" + path, "FileUtils: cannot read \"" + path + "\" (" + error + ")");
    if (ok) *ok = read;
    return data;
}

}  // namespace rt
