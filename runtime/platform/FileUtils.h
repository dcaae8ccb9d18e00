// Asset files by name, relative to a configurable asset root. A name that would reach outside the
// root (a ".." segment, an absolute path elsewhere) is refused with one log line, so that a name read
// from a table can never open another file; paths the host itself was given go through
// `readAbsoluteFile`. Two more, optional roots hold what the build makes from the game's sources:
// the pictures rasterised from the art and the sounds rendered from the sound sources. A name
// missing from the asset root is looked up there, so a file dropped into the asset folder always
// wins. A picture that carries words has a variant per language beside it
// ("spine/results/cool.fr.png" for "spine/results/cool.png"): with a picture language set, a name
// is read from its variant in that language wherever one exists.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

class FileUtils {
public:
    static FileUtils& getInstance();

    void setAssetRoot(const std::string& root);
    const std::string& getAssetRoot() const { return root_; }
    // The folder searched after the asset root; empty switches it off. A folder that does not exist
    // is logged once and left off, so every picture keeps its placeholder.
    void setPictureRoot(const std::string& root);
    const std::string& getPictureRoot() const { return pictureRoot_; }
    // The folder of rendered sounds, searched after the picture root, in the same way: a missing
    // folder is logged once and left off, and every sound missing from the assets stays silent.
    void setSoundRoot(const std::string& root);
    const std::string& getSoundRoot() const { return soundRoot_; }
    // The language code ("ko", "fr", ...) whose picture variants are read; empty reads none.
    void setPictureLanguage(const std::string& code);
    const std::string& getPictureLanguage() const { return pictureLanguage_; }
    // The name a picture is read under: its variant in the picture language ("x.png" gives
    // "x.fr.png") when the asset or picture root has that file, else the name itself. Picture
    // caches key on it, so a language change never shows a picture drawn for another.
    const std::string& localisedName(const std::string& name) const;
    // The path of an asset name ("xml/UIText.xml"): under the asset root, or under the first of the
    // picture and sound roots that has the file when the asset root does not. An absolute name under
    // any root is kept as it is. Empty when the name is refused.
    std::string fullPathForFilename(const std::string& name) const;
    // True for a readable regular file that the name may reach.
    bool isFileExist(const std::string& name) const;
    // The whole file, bytes as they are; empty with `ok` false (and a log line, once per name) when
    // it cannot be read or the name is refused.
    std::vector<char> getDataFromFile(const std::string& name, bool* ok = nullptr) const;
    std::string getStringFromFile(const std::string& name) const;
    // A file the host was handed (command line, save folder), read as it stands: no asset root, no
    // refusal. Empty with `ok` false and a log line when it cannot be read.
    std::vector<char> readAbsoluteFile(const std::string& path, bool* ok = nullptr) const;

private:
    // The file an asset name stands for; false (logged once per name) when the name is refused.
    bool resolve(const std::string& name, std::string* path) const;

    std::string root_ = "assets";
    std::string pictureRoot_;
    std::string soundRoot_;
    std::string pictureLanguage_;
    mutable std::unordered_map<std::string, std::string> localised_;  // for the picture language
};

}  // namespace rt
