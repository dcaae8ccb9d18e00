// The texts a script looks for, in any language: a TEXT may name cells of the game's own text
// tables, each resolved in the running language when its command runs.
//
//   {UIText 59}                   row 59 of the UIText section (assets/xml/UIText.xml, "<!-- 59 -->")
//   {UIText 59: Send Off}         the same; the words after the colon are the start of the row's
//                                 English text, checked on every run, for the reader
//   {OpeningTalk 21 | Brom}       a row with slots ("%s", "%d"): the arguments fill them in order;
//                                 an argument that is a whole number fills a number slot
//   {DiaryText 40 | {MonsterNameText 3}}   an argument may itself name a cell
//   {UIText 250} : 20             the rest of the TEXT stands as written around the cells
//
// The section names are the element names of the text files (UIText, StageText, StageInfoText,
// ItemNameText, OpeningTalk, ...). No text of the game holds a brace, so a brace always opens or
// closes a cell; a "|" separates arguments inside one.
#pragma once

#include <string>

namespace host {

// Empty when every cell the TEXT names is well written and names a known section; else why not.
std::string checkTextCells(const std::string& text);

// `text` with every cell replaced by its text in language `lang` (the game's index, 0..5). False,
// with `error` saying which cell and why, when a row has no text in that language or an English
// start does not match.
bool resolveTextCells(const std::string& text, int lang, std::string* resolved, std::string* error);

}  // namespace host
