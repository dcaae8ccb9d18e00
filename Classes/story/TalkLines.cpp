/*
 * Fills a talk-table cell with named values: the spec is split at semicolons, the piece for the
 * language is chosen, and its letters become the arguments of formatText in that order.
 */
#include "story/TalkLines.h"

#include <cstring>

namespace {

// Starts with one piece, so a spec without ';' yields exactly one, and "K;K;-" yields three.
std::vector<std::string> splitSpec(const char* spec) {
    std::vector<std::string> pieces(1);
    for (const char* p = spec; *p; ++p) {
        if (*p == ';')
            pieces.emplace_back();
        else
            pieces.back() += *p;
    }
    return pieces;
}

// The piece of a spec that applies to `lang`.
std::string pieceFor(const char* spec, int lang) {
    const std::vector<std::string> pieces = splitSpec(spec);
    if (pieces.size() == 1) return pieces[0];
    const bool french = lang == 4;
    // Languages 3 and 5 take the third piece; 4 takes the fourth if there is one, otherwise the
    // third. With "KT;KT;T", language 4 gets "T".
    const size_t index = lang <= 1 ? 0 : lang == 2 ? 1 : (french && pieces.size() > 3) ? 3 : 2;
    return index < pieces.size() ? pieces[index] : std::string("-");
}

}  // namespace

std::string formatTalkCell(const std::string& cell, const char* spec, int lang, const TalkValues& values) {
    if (!spec || !*spec) return cell;
    const std::string piece = pieceFor(spec, lang);
    // The cell is returned without passing through formatText.
    if (piece.empty() || piece == "-") return cell;
    std::vector<TextArg> arguments;
    for (char letter : piece) {
        switch (letter) {
            case 'K': arguments.emplace_back(values.knight); break;
            case 'S': arguments.emplace_back(values.smith); break;
            case 'T': arguments.emplace_back(values.target); break;
            case 'Q': arguments.emplace_back(values.questText); break;
            case 'I': arguments.emplace_back(values.item); break;
            case 'C': arguments.emplace_back(values.count); break;
            case 'G': arguments.emplace_back(values.gold); break;
            default: break;
        }
    }
    return formatText(cell, arguments);
}
