// The runtime's log: printf-style lines, kept in memory so tests can read them, written to a log
// file when one is set, and shown on standard error from a level up. A diagnostic tells what the
// game is doing; a warning, that something went wrong (bad input, a missing file, a refused call).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace rt {

enum class LogLevel { Diagnostic, Warning };

// Writes one diagnostic line. The format is the caller's own literal, never a table text.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes one warning line: something went wrong and a safe default was taken.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

class LogSink {
public:
    static LogSink& getInstance();

    void write(const std::string& line, LogLevel level = LogLevel::Diagnostic);
    // Lines written so far (the last few thousand).
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;
    size_t count(const std::string& text) const;
    void clear();
    // When off, lines are only kept, not printed (tests switch printing off to keep output small).
    void setEcho(bool echo) { echo_ = echo; }
    // Standard error shows lines from this level up: warnings unless asked for more.
    void setEchoLevel(LogLevel level) { echoLevel_ = level; }
    // From now on every line also goes to `path`, which starts with the lines kept so far; the
    // file of the run before is kept as `path`.1. False when it cannot be written; empty closes it.
    bool setFile(const std::string& path);

  private:
    std::vector<std::string> lines_;
    std::vector<std::string> spare_;  // lines let go, kept for their buffers
    bool echo_ = true;
    LogLevel echoLevel_ = LogLevel::Warning;
    std::FILE* file_ = nullptr;
};

// Logs `line` the first time it is seen with this key, and stays quiet afterwards.
void logOnce(const std::string& key, const std::string& line, LogLevel level = LogLevel::Diagnostic);
void warnOnce(const std::string& key, const std::string& line);

}  // namespace rt
