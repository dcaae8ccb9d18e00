// What one piece of an item is worth as a crafting ingredient (ItemId 1..128): a material's table
// value, a piece of gear's value, another item's gold value.
#pragma once

int ingredientUnitValue(int itemId);
