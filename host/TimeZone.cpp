/*
 * Checks a zone name against the system's zone files and, only when it passes, makes it the
 * process's TZ.
 */
#include "host/TimeZone.h"

#include <stdlib.h>
#include <time.h>

#include <filesystem>

#include "runtime/platform/Log.h"

namespace host {

namespace {

constexpr const char* kZoneDatabase = "/usr/share/zoneinfo";

bool isZoneNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '+' || c == '-' || c == '/';
}

}  // namespace

bool isKnownTimeZone(const std::string& name) {
    if (name == "UTC") return true;
    // The name is joined to the database path below: a leading "/" would replace that path, and
    // ".." could climb out of it.
    if (name.empty() || name.size() > 64 || name.front() == '/' || name.find("..") != std::string::npos)
        return false;
    for (char c : name)
        if (!isZoneNameCharacter(c)) return false;
    // With an error code a failed lookup is just false, not an exception; a directory such as
    // "Europe" is refused too.
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(kZoneDatabase) / name, ec);
}

bool useTimeZone(const std::string& name) {
    if (!isKnownTimeZone(name)) {
        rt::warn("TimeZone: unknown time zone '%s'; local time stays as it was", name.c_str());
        return false;
    }
    setenv("TZ", name.c_str(), 1);
    tzset();
    return true;
}

}  // namespace host
