// What one piece of an item is worth as a crafting ingredient (ItemId 1..128): a material's table
// value, a piece of gear's value, another item's gold value; and how a recipe row shows its count.
#pragma once

#include <string>

int ingredientUnitValue(int itemId);
// A recipe row's "owned/needed" text of one ingredient.
std::string ingredientAmount(int owned, int needed);
