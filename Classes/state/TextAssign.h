// Assigning a text to a record that a rebuild makes again: the record mostly holds that text
// already, and comparing is cheaper than copying (the buffer is kept either way).
#pragma once

#include <cstring>
#include <string>

inline void assignText(std::string& text, const char* value, size_t length) {
    if (text.size() != length || std::memcmp(text.data(), value, length) != 0) text.assign(value, length);
}

inline void assignText(std::string& text, const std::string& value) {
    assignText(text, value.data(), value.size());
}

inline void assignText(std::string& text, const char* value) {
    assignText(text, value, std::strlen(value));
}
