#include "state/StoredTime.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "state/ClockJump.h"

namespace stored_time {

namespace {

rt::KeyValueStore& store() {
    return rt::KeyValueStore::getInstance();
}

std::string text(int64_t time) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(time));
    return buffer;
}

// A stored time's text: an integer written before, or the text written now.
bool parse(const std::string& text, int64_t* time) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || errno == ERANGE) return false;
    *time = value;
    return true;
}

}  // namespace

void write(const std::string& key, int64_t time) {
    store().setStringForKey(key, text(time));
}

bool writeIfChanged(const std::string& key, int64_t time) {
    const std::string wanted = text(time);
    if (store().hasKey(key) && store().getStringForKey(key) == wanted) return false;
    store().setStringForKey(key, wanted);
    return true;
}

int64_t read(const std::string& key) {
    const std::string stored = store().getStringForKey(key);
    int64_t time = 0;
    if (stored.empty() || parse(stored, &time)) return time;
    // The stored text is outside input: echoed short, with no control bytes.
    std::string shown = stored.size() > 40 ? stored.substr(0, 40) + "..." : stored;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    rt::warnOnce("time:" + key, "stored " + key + " \"" + shown + "\" is not a time; read as 0");
    return 0;
}

std::optional<int64_t> readIfStored(const std::string& key) {
    if (!store().hasKey(key)) return std::nullopt;
    return read(key);
}

bool waitIsOver(int64_t endsAt, int64_t now, int64_t fullLength, const char* what) {
    // Over once strictly past: due one second after the stored end, which lies a second more ahead.
    return endsAt == 0 || clock_jump::isDue(endsAt + 1, now, fullLength + 1, what);
}

}  // namespace stored_time
