// Asset files by name, relative to a configurable asset root.
#pragma once

#include <string>
#include <vector>

namespace rt {

class FileUtils {
public:
    static FileUtils& getInstance();

    void setAssetRoot(const std::string& root);
    const std::string& getAssetRoot() const { return root_; }
    // The path of an asset name ("xml/UIText.xml"); an absolute name is kept as it is.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file; empty with `ok` false (and a log line, once per name) when it cannot be read.
    std::vector<char> getDataFromFile(const std::string& name, bool* ok = nullptr) const;
    std::string getStringFromFile(const std::string& name) const;

private:
    std::string root_ = "assets";
};

}  // namespace rt
