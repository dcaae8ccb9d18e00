/*
 * Formats printf-style lines and hands them to one process-wide sink, which echoes them to stderr
 * and keeps the recent ones for searching. Buffers of dropped lines are recycled through a spare
 * list.
 */
#include "runtime/platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <set>

namespace rt {

namespace {
constexpr size_t kKeptLines = 5000;
}

void log(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    thread_local std::string line;  // one buffer for every line: no allocation per line
    line.clear();
    // The returned length excludes the terminator: 1023 characters fit, 1024 do not. A longer line
    // is formatted again, with `args` restarted because the first pass used it up.
    if (n >= static_cast<int>(sizeof buffer)) {
        line.resize(static_cast<size_t>(n) + 1);
        va_start(args, format);
        std::vsnprintf(line.data(), line.size(), format, args);
        va_end(args);
        line.resize(static_cast<size_t>(n));
    } else if (n > 0) {
        line.assign(buffer, static_cast<size_t>(n));
    }
    LogSink::getInstance().write(line);
}

LogSink& LogSink::getInstance() {
    static LogSink sink;
    return sink;
}

void LogSink::write(const std::string& line) {
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    // At 5000 kept lines the oldest 2500 move to `spare_`, so the shift happens once per 2500
    // writes instead of on each one.
    if (lines_.size() >= kKeptLines) {
        const auto half = lines_.begin() + kKeptLines / 2;
        spare_.insert(spare_.end(), std::make_move_iterator(lines_.begin()), std::make_move_iterator(half));
        lines_.erase(lines_.begin(), half);
    }
    // A line kept is copied into the buffer of one let go, so recording one seldom allocates.
    if (spare_.empty()) {
        lines_.push_back(line);
        return;
    }
    lines_.push_back(std::move(spare_.back()));
    spare_.pop_back();
    lines_.back().assign(line);
}

void LogSink::clear() {
    spare_.insert(spare_.end(), std::make_move_iterator(lines_.begin()), std::make_move_iterator(lines_.end()));
    lines_.clear();
}

bool LogSink::contains(const std::string& text) const { return count(text) > 0; }

size_t LogSink::count(const std::string& text) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

void logOnce(const std::string& key, const std::string& line) {
    // `LogSink::clear` does not reset these keys, so a message logged before a clear stays quiet
    // after it.
    static std::set<std::string> seen;
    if (seen.insert(key).second) LogSink::getInstance().write(line);
}

}  // namespace rt
