// The names of the saved game's indexed keys that the hot paths read and write (every rebuild of
// the items and recipes), made once instead of formatted on every use.
#pragma once

#include <string>

namespace key_names {

// "Inven<index>_<grade>Num", InvenIndex 0..88 and grade 0..4.
const std::string& inven(int index, int grade);
// "Item<id>Num", material ItemId 1..39.
const std::string& item(int id);
// "Recipe<number>Unlock", recipe number 1..89.
const std::string& recipeUnlock(int number);

}  // namespace key_names
