#pragma once

namespace host {

// The asset folder of the source tree, used when no --assets option is given.
const char* defaultAssetRoot();

}  // namespace host
