// The screen check's list of known failures (tests/screens/exceptions.txt): the cases accepted for
// good, each with its reason, and the temporary ones that the art still fails, each naming the
// item of the work that mends it. One case a line:
//
//   [accepted]
//   contrast popups-after-tutorial/popups-leagues * "5000" : the league's prize colour is fixed
//   [temporary]
//   overlap hunting-first-trips/hunt-stage * "Winning\nRate" "41%" : item 6
//
// The words are the finding's kind, the screen (SCRIPT/SHOT, or * for every screen), the language
// (ko ja zh en fr es, or *), the text as the check prints it and, for an overlap, the other text;
// after " : " the reason. A temporary reason starts with "item N", N from 1 to 18.
#pragma once

#include <string>
#include <vector>

#include "host/ScreenCheck.h"

namespace host {

struct ListedCase {
    bool temporary = false;
    std::string kind, screen, language, text, other, reason;
    int line = 0;
    mutable bool used = false;
};

// False, with `error` naming the line, when a line is not a case.
bool readCaseList(const std::string& written, std::vector<ListedCase>* cases, std::string* error);

// The case that lists the finding, or null.
const ListedCase* findListed(const std::vector<ListedCase>& cases, const ScreenFinding& finding,
                             const std::string& screen, const std::string& language);

// A case line for the finding, as the list writes it (the reason left to the reader).
std::string caseLine(const ScreenFinding& finding, const std::string& screen, const std::string& language);

}  // namespace host
