// A long game's saved state, shared by the load benchmarks: every inventory line and grade, every
// recipe bought, every material, monster and ground in use, a strong knight and a long event list.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"

namespace bench {

constexpr int64_t kNow = 1798675200;  // 2026-12-31 00:00:00 UTC
constexpr int kLongGameEvents = 400;

inline std::string key(const char* format, int a, int b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// Opens an in-memory store, fixes the clock at kNow and writes the long game into it.
inline void fillLongGame() {
    auto& kv = rt::KeyValueStore::getInstance();
    kv.open(":memory:");
    rt::Clock::getInstance().setFixed(kNow);
    kv.setBoolForKey("isStart", true);
    for (const char* k : {"GOLD", "LOVE", "MAXLOVE"}) kv.setIntegerForKey(k, 150);
    kv.setIntegerForKey("Tutorial", 22);
    kv.setIntegerForKey("OPENING", 1);
    kv.setIntegerForKey("LV", 42);
    kv.setIntegerForKey("MASTERY", 6000);
    kv.setStringForKey("KnightName", "Ria");
    kv.setStringForKey("BlackSmithName", "Oswin");
    for (const char* k : {"Sword", "Armor", "Helmet"}) kv.setIntegerForKey(k, 20);
    for (const char* k : {"SwordGrade", "ArmorGrade", "HelmetGrade"}) kv.setIntegerForKey(k, 4);
    kv.setIntegerForKey("ShopRefrashTime", static_cast<int>(kNow + 300));
    for (int id = 1; id <= 39; ++id) kv.setIntegerForKey(key("Item%dNum", id), 99);
    for (int index = 0; index <= 88; ++index) {
        for (int grade = 0; grade <= 4; ++grade) kv.setIntegerForKey(key("Inven%d_%dNum", index, grade), 3);
        kv.setIntegerForKey(key("Recipe%dUnlock", index + 1), 1);
    }
    for (int m = 1; m <= 25; ++m) kv.setIntegerForKey(key("Monster%dkill", m), 40);
    for (int g = 1; g <= 10; ++g) {
        kv.setIntegerForKey(key("Hunt%dClear", g), 8);
        kv.setIntegerForKey(key("Boss%dKill", g), 1);
    }
    for (int i = 1; i <= kLongGameEvents; ++i) {
        kv.setIntegerForKey(key("EventTime%d", i), static_cast<int>(kNow) - i);
        kv.setIntegerForKey(key("EventType%d", i), 1 + i % 6);
        kv.setIntegerForKey(key("EventIndex%d", i), i % 10);
    }
    kv.setIntegerForKey("EventCount", kLongGameEvents);
}

}  // namespace bench
