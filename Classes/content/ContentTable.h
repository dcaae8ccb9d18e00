// The model every content table shares: a fixed number of rows of a fixed number of cells; a cell
// holds a whole number, a real number or a UTF-8 text (absent when it has none). A text in six
// languages takes six consecutive cells in the order of the language index.
//
// Reading is checked: an absent text reads as "", and a row, cell or language outside the table is
// refused (empty text, zero number) with one log line per table.
#pragma once

#include <cstddef>
#include <string>

struct TableCell {
    int number = 0;
    float real = 0.0f;
    const char* text = nullptr;  // nullptr: no text

    constexpr TableCell() = default;
    constexpr TableCell(int n) : number(n), real(static_cast<float>(n)) {}                       // NOLINT
    constexpr TableCell(double r) : number(static_cast<int>(r)), real(static_cast<float>(r)) {}  // NOLINT
    constexpr TableCell(const char* t) : text(t) {}                                              // NOLINT
    constexpr TableCell(std::nullptr_t) {}                                                       // NOLINT
};

// Shared checks and the text pool the loader's copies live in.
namespace content_table {
// Logs the refusal once per table name.
void refuse(const char* table, int row, int cell);
// Keeps `text` until exit (or until restoreBuiltInTexts) and returns a stable pointer to it.
const char* keepText(const std::string& text);
const char* keepText(const char* text, size_t length);
// Remembers the built-in text of `cell` the first time a copy replaces it.
void noteReplaced(TableCell& cell);
// Gives every replaced cell its built-in text back and frees the kept copies.
void restoreBuiltInTexts();
// How many cells hold a kept copy now.
size_t replacedCount();
}  // namespace content_table

template <int Rows, int Cols>
struct ContentTable {
    static constexpr int kRows = Rows;
    static constexpr int kCols = Cols;

    const char* name;
    TableCell cells[Rows * Cols];

    bool inRange(int row, int cell) const { return row >= 0 && row < Rows && cell >= 0 && cell < Cols; }

    const TableCell& at(int row, int cell) const {
        static const TableCell empty;
        if (!inRange(row, cell)) {
            content_table::refuse(name, row, cell);
            return empty;
        }
        return cells[row * Cols + cell];
    }
    int number(int row, int cell) const { return at(row, cell).number; }
    float real(int row, int cell) const { return at(row, cell).real; }
    // The text of language `lang` (0..5) in the block starting at `firstCell`; "" when absent.
    const char* text(int row, int firstCell, int lang) const {
        if (lang < 0 || lang > 5) {
            content_table::refuse(name, row, firstCell + lang);
            return "";
        }
        const char* t = at(row, firstCell + lang).text;
        return t ? t : "";
    }
    bool hasText(int row, int firstCell, int lang) const {
        return lang >= 0 && lang <= 5 && inRange(row, firstCell + lang) &&
               cells[row * Cols + firstCell + lang].text;
    }
    // The text loader's write: the cell now refers to a kept copy of `value`.
    void setText(int row, int cell, const std::string& value) {
        if (!inRange(row, cell)) {
            content_table::refuse(name, row, cell);
            return;
        }
        TableCell& target = cells[row * Cols + cell];
        content_table::noteReplaced(target);
        target.text = content_table::keepText(value);
    }
};
