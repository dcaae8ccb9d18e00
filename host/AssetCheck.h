// What a run needs of the asset folder: the folder itself, and every text table in it readable and
// whole. Without them every label would stand blank, so the run refuses to go on and says which
// folder or file is at fault. Pictures and sounds may be missing: they are drawn as placeholders
// and stay silent.
#pragma once

#include <string>

namespace host {

// Before anything starts: empty when `assetRoot` is a folder, else a line naming it.
std::string assetFolderProblem(const std::string& assetRoot);

// After the launch, which reads the text tables: empty when every one was read whole, else a line
// naming the first that was not and what is wrong with it.
std::string textTableProblem();

}  // namespace host
