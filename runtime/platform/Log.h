// The runtime's log: printf-style lines to stderr, also kept in memory so tests can read them.
#pragma once

#include <string>
#include <vector>

namespace rt {

// Writes one line. The format is the caller's own literal, never a table text.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class LogSink {
public:
    static LogSink& getInstance();

    void write(const std::string& line);
    // Lines written so far (the last few thousand).
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;
    size_t count(const std::string& text) const;
    void clear();
    // When off, lines are only kept, not printed (tests switch printing off to keep output small).
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> spare_;  // lines let go, kept for their buffers
    bool echo_ = true;
};

// Logs `line` the first time it is seen with this key, and stays quiet afterwards.
void logOnce(const std::string& key, const std::string& line);

}  // namespace rt
