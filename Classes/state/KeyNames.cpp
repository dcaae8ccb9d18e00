/*
 * Formats the store's numbered key names through store_access::key and keeps them in
 * function-local static tables. A table is built when its function is first called and then serves
 * lookups by offset. Callers get references or pointers into the tables, not copies. Two functions
 * go further: events extends its list on demand, and diaryEntry formats a number outside its table
 * anew.
 */
#include "state/KeyNames.h"

#include <algorithm>
#include <vector>

#include "state/StoreAccess.h"

namespace key_names {

namespace {

// Both ends are included and name n lands at n - first; the tables made here start at 1, hence the
// n - 1 in their lookups.
std::vector<std::string> made(const char* format, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(store_access::key(format, n));
    return names;
}

}  // namespace

// Callers pass numbers they have range-checked; the tables cover exactly those ranges.
const std::string* invenLine(int index) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int i = 0; i <= 88; ++i)
            for (int g = 0; g <= 4; ++g) out.push_back(store_access::key("Inven%d_%dNum", i, g));
        return out;
    }();
    return &names[static_cast<size_t>(index * 5)];
}

const std::string& inven(int index, int grade) {
    return invenLine(index)[grade];
}

const std::string& item(int id) {
    static const std::vector<std::string> names = made("Item%dNum", 1, 39);
    return names[static_cast<size_t>(id - 1)];
}

const std::string& recipeUnlock(int number) {
    static const std::vector<std::string> names = made("Recipe%dUnlock", 1, 89);
    return names[static_cast<size_t>(number - 1)];
}

const std::string& monsterKill(int number) {
    static const std::vector<std::string> names = made("Monster%dkill", 1, 25);
    return names[static_cast<size_t>(number - 1)];
}

const std::string& huntClear(int ground) {
    static const std::vector<std::string> names = made("Hunt%dClear", 1, 10);
    return names[static_cast<size_t>(ground - 1)];
}

const std::string& bossKill(int ground) {
    static const std::vector<std::string> names = made("Boss%dKill", 1, 10);
    return names[static_cast<size_t>(ground - 1)];
}

const std::string& goods(int kind) {
    static const std::vector<std::string> names = made("SimulETCItem%d", 1, 13);
    return names[static_cast<size_t>(kind - 1)];
}

namespace {

DiaryEntryKeys makeDiaryEntry(int n) {
    auto k = [n](const char* format) { return store_access::key(format, n); };
    // The values fill DiaryEntryKeys by position, so their order must follow the struct's
    // declaration.
    return {k("DiaryReward%d"), k("DiaryMob%d"),  k("DiaryResult%d"), k("DiaryDropItem%d"), k("DiaryString%d"),
            k("DiaryZone%d"),   k("DiaryTime%d"), k("DiaryEXP%d"),    k("DiaryGold%d"),     k("DiaryGrade%d")};
}

}  // namespace

const DiaryEntryKeys& diaryEntry(int n) {
    static const std::vector<DiaryEntryKeys> entries = [] {
        std::vector<DiaryEntryKeys> out;
        for (int i = 1; i <= 10; ++i) out.push_back(makeDiaryEntry(i));
        return out;
    }();
    // The stored diary never holds more than ten; anything else is made on the spot (used before the next call).
    static DiaryEntryKeys other;
    if (n >= 1 && n <= 10) return entries[static_cast<size_t>(n - 1)];
    // Numbers outside 1..10 share one object: diaryEntry(11) after diaryEntry(0) rewrites the
    // strings behind the first reference.
    return other = makeDiaryEntry(n);
}

namespace {

EventKeys makeEvent(int n) {
    auto k = [n](const char* format) { return store_access::key(format, n); };
    return {k("EventTime%d"), k("EventType%d"), k("EventIndex%d")};
}

}  // namespace

const std::deque<EventKeys>& events(int count) {
    // At most one name per stored key is asked for (a load reads no further than the store's size).
    static std::deque<EventKeys> names;
    // A negative count becomes 0 before the comparison, where the cast would otherwise make it
    // huge. The list can be longer than asked: events(3) after events(5) still returns five, so
    // callers must stop at their own count.
    while (names.size() < static_cast<size_t>(std::max(count, 0)))
        names.push_back(makeEvent(static_cast<int>(names.size()) + 1));
    return names;
}

}  // namespace key_names
