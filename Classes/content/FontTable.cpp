#include "content/FontTable.h"

namespace {
constexpr const char* kCjkFont = "fonts/NotoSansMonoCJKjp-Regular.otf";
constexpr const char* kLatinFont = "fonts/Average-Regular.ttf";
}  // namespace

// The sizes are the same in every row; screens still take them from the current language's row.
ContentTable<6, 12> g_FontData = {"g_FontData",
                                  {
                                      kCjkFont,   30, 26, 40, 25, 20, 16, 23, 24, 27, 22, 30,  // Korean
                                      kCjkFont,   30, 26, 40, 25, 20, 16, 23, 24, 27, 22, 30,  // Japanese
                                      kCjkFont,   30, 26, 40, 25, 20, 16, 23, 24, 27, 22, 30,  // Chinese
                                      kLatinFont, 30, 26, 40, 25, 20, 16, 23, 24, 27, 22, 30,  // English
                                      kLatinFont, 30, 26, 40, 25, 20, 16, 23, 24, 27, 22, 30,  // French
                                      kLatinFont, 30, 26, 40, 25, 20, 16, 23, 24, 27, 22, 30,  // Spanish
                                  }};
