// Asset files by name, relative to a configurable asset root. A name that would reach outside the
// root (a ".." segment, an absolute path elsewhere) is refused with one log line, so that a name read
// from a table can never open another file; paths the host itself was given go through
// `readAbsoluteFile`.
#pragma once

#include <string>
#include <vector>

namespace rt {

class FileUtils {
public:
    static FileUtils& getInstance();

    void setAssetRoot(const std::string& root);
    const std::string& getAssetRoot() const { return root_; }
    // The path of an asset name ("xml/UIText.xml"); an absolute name under the root is kept as it
    // is. Empty when the name is refused.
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
};

}  // namespace rt
