/*
 * Turns the state of the assets into a line of text, where an empty string means nothing is wrong.
 * The folder is examined directly on disk, while the verdict on the text tables is passed on from
 * XmlLoader.
 */
#include "host/AssetCheck.h"

#include <filesystem>

#include "content/XmlLoader.h"

namespace host {

std::string assetFolderProblem(const std::string& assetRoot) {
    // The error code overloads report an unreadable path as a plain false instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_directory(assetRoot, ec)) return std::string();
    return "the asset folder " + assetRoot +
           (std::filesystem::exists(assetRoot, ec) ? " is not a folder" : " does not exist");
}

std::string textTableProblem() {
    return XmlLoader::firstProblem();
}

}  // namespace host
