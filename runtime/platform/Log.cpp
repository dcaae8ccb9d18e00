#include "runtime/platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <set>

namespace rt {

namespace {
constexpr size_t kKeptLines = 5000;

void writeFormatted(LogLevel level, const char* format, va_list args) {
    char buffer[1024];
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    thread_local std::string line;  // one buffer for every line: no allocation per line
    line.clear();
    if (n >= static_cast<int>(sizeof buffer)) {
        line.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(line.data(), line.size(), format, again);
        line.resize(static_cast<size_t>(n));
    } else if (n > 0) {
        line.assign(buffer, static_cast<size_t>(n));
    }
    va_end(again);
    LogSink::getInstance().write(line, level);
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted(LogLevel::Diagnostic, format, args);
    va_end(args);
}

void warn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted(LogLevel::Warning, format, args);
    va_end(args);
}

LogSink& LogSink::getInstance() {
    static LogSink sink;
    return sink;
}

void LogSink::write(const std::string& line, LogLevel level) {
    if (echo_ && level >= echoLevel_) std::fprintf(stderr, "%s\n", line.c_str());
    if (file_) std::fprintf(file_, "%s\n", line.c_str());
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

bool LogSink::setFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (path.empty()) return true;
    std::rename(path.c_str(), (path + ".1").c_str());
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    // Line by line, so that a run that crashes leaves its last words in the file.
    std::setvbuf(file_, nullptr, _IOLBF, 0);
    for (const std::string& line : lines_) std::fprintf(file_, "%s\n", line.c_str());
    return true;
}

bool LogSink::contains(const std::string& text) const { return count(text) > 0; }

size_t LogSink::count(const std::string& text) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

void logOnce(const std::string& key, const std::string& line, LogLevel level) {
    static std::set<std::string> seen;
    if (seen.insert(key).second) LogSink::getInstance().write(line, level);
}

void warnOnce(const std::string& key, const std::string& line) {
    logOnce(key, line, LogLevel::Warning);
}

}  // namespace rt
