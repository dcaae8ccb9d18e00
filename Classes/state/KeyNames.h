// The names of the saved game's indexed keys that the hot paths read and write (every rebuild of
// the items and recipes, the diary's roll and reload, the event list), made once instead of
// formatted on every use.
#pragma once

#include <deque>
#include <string>

namespace key_names {

// "Inven<index>_<grade>Num", InvenIndex 0..88 and grade 0..4.
const std::string& inven(int index, int grade);
// The five names of one inventory line, grades 0..4.
const std::string* invenLine(int index);
// "Item<id>Num", material ItemId 1..39.
const std::string& item(int id);
// "Recipe<number>Unlock", recipe number 1..89.
const std::string& recipeUnlock(int number);
// "Monster<number>kill", monster number 1..25.
const std::string& monsterKill(int number);
// "Hunt<ground>Clear" and "Boss<ground>Kill", HuntType 1..10.
const std::string& huntClear(int ground);
const std::string& bossKill(int ground);
// "SimulETCItem<kind>", the smithy's goods, GoodsKind 1..13.
const std::string& goods(int kind);

// The keys of one stored diary entry, "DiaryReward<n>" and the rest, n 1..10; slot 0 keeps the
// fight of a return countdown until it is paid.
struct DiaryEntryKeys {
    std::string reward, monster, result, dropItem, text, ground, time, exp, gold, grade;
};
const DiaryEntryKeys& diaryEntry(int n);

// The keys of recorded event n, "EventTime<n>", "EventType<n>" and "EventIndex<n>", at n - 1 of
// events(count) for n 1..count. A load reads every recorded event, so the names are made once; the
// list only grows, and what it holds stays where it is.
struct EventKeys {
    std::string time, type, index;
};
const std::deque<EventKeys>& events(int count);

}  // namespace key_names
