// What one piece of an item is worth as a crafting ingredient (ItemId 1..128): a material's table
// value, a piece of gear's value, another item's gold value; and how a recipe row shows its count.
#pragma once

#include <string>

int ingredientUnitValue(int itemId);
// Writes a recipe row's "owned/needed" text of one ingredient over `amount` (keeping its buffer).
void setIngredientAmount(std::string& amount, int owned, int needed);
