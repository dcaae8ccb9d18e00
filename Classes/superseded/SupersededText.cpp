/*
 * Turns a string of kind letters into an ordered argument list drawn from one Names record, then
 * has the shared formatter fill the label.
 */
#include "superseded/SupersededText.h"

#include <vector>

#include "content/TextFormatter.h"

namespace superseded_text {

std::string fill(const std::string& label, const char* kinds, const Names& names) {
    std::vector<TextArg> arguments;
    for (const char* k = kinds; k && *k; ++k) {
        switch (*k) {
            case 'S': arguments.emplace_back(names.stage); break;
            case 'M': arguments.emplace_back(names.monster); break;
            case 'I': arguments.emplace_back(names.item); break;
            case 'K': arguments.emplace_back(names.knight); break;
            // Unlisted letters land here too, so the arguments after them keep their positions.
            default: arguments.emplace_back(names.smith); break;
        }
    }
    return formatText(label, arguments);
}

}  // namespace superseded_text
