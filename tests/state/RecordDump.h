// The records the game-state manager builds, written out one line each, so that two builds compare
// line by line and a difference names the record.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "state/DataManager.h"

namespace record_dump {

// Turns the manager's state into text, one string per record, with a label and usually an index in
// front so that a differing line names its record. Both dump functions write fields into a Lines
// stream and close each record with end(). loadRecords writes the loaded state first and appends
// the lines of itemRecords last, because that function calls prepareRecipeList and so changes the
// manager. Recipe lists hold pointers and are written as recipe numbers, since addresses would
// differ from run to run.
inline std::string indices(const std::vector<stRecipeInfo*>& list) {
    std::string out;
    // Every number is followed by a comma, the last one too, and an empty list gives an empty
    // string. Order is kept, so a change in sorting shows up as a difference.
    for (const stRecipeInfo* r : list) out += std::to_string(r->recipeIndex) + ",";
    return out;
}

// Collects lines: write into `out`, then end() the line. Line breaks inside texts are written "\\n".
struct Lines {
    std::vector<std::string> lines;
    // No precision is set, so a floating-point field would be written with the default six
    // significant digits.
    std::ostringstream out;
    void end() {
        std::string line;
        // A text holding a line break would otherwise split one record in two when the dump is
        // printed or compared line by line, and shift every line after it.
        for (char c : out.str()) line += c == '\n' ? std::string("\\n") : std::string(1, c);
        lines.push_back(line);
        // Empties the text but keeps the same stream object, so the `out` references held by the
        // dump functions stay valid for the next record.
        out.str("");
    }
};

// The item, inventory and recipe records and the recipe lists (what SettingItemInfo makes), the
// recipe list's texts and sort made as a screen showing them makes them.
inline std::vector<std::string> itemRecords(DataManager& dm) {
    // Has to come before the reads below: the smithy lists and the recipes' ingredient texts are
    // filled here. It also is the reason the manager is taken by non-const reference.
    dm.prepareRecipeList();
    Lines l;
    std::ostringstream& out = l.out;
    for (int k = 0; k < 3; ++k) {
        out << "equip " << k << ": " << dm.equipIndex[k] << "/" << dm.equipGrade[k];
        l.end();
    }
    for (int i = 0; i <= 88; ++i) {
        const stInvenInfo& v = dm.invenInfo[i];
        out << "line " << i << ":";
        for (int c : v.counts) out << " " << c;
        out << " total " << v.total << " game " << v.miniGameType << " equipped " << v.equipped;
        l.end();
    }
    // Item ids count from 1 while the array counts from 0, so id 40 is read from itemInfo[39]. The
    // printed number is the id.
    for (int id = 1; id <= 128; ++id) {
        const stItemInfo& item = dm.itemInfo[id - 1];
        out << "item " << id << ": " << item.count << " " << item.rarity << " " << item.name << " | "
            << item.description;
        l.end();
    }
    for (const stRecipeInfo& r : dm.recipeInfo) {
        out << "recipe " << r.recipeIndex << ": " << r.name << " " << r.rarity << " " << r.miniGameType << " "
            << r.resultItemId << " " << r.materialValue << " " << r.sortKey << " " << r.framePicture << " "
            << r.iconPicture << " " << r.requiredMastery << " " << r.masteryValue << " " << r.unlockPrice
            << " craftable " << r.craftable << " unlocked " << r.unlocked << " within " << r.withinMastery
            << " tier " << r.tier << " | " << r.description;
        // All four slots are written even when a recipe uses fewer; an unused one shows id 0 and
        // an empty amount. Slot positions thus stay comparable between recipes.
        for (int s = 0; s < 4; ++s)
            out << " [" << r.ingredientIds[s] << "x" << r.ingredientCounts[s] << " " << r.ingredientRarities[s]
                << " " << r.ingredientIcons[s] << " " << r.ingredientFrames[s] << " " << r.ingredientAmounts[s]
                << "]";
        l.end();
    }
    out << "unlocked " << indices(dm.unlockedRecipes) << " craftable " << indices(dm.craftableRecipes)
        << " sorted " << indices(dm.sortedRecipes);
    l.end();
    // The four kinds are swords, armour, helmets and other items, in that order. The equipment
    // loop above stops at three because other items are not worn.
    for (int k = 0; k < 4; ++k) {
        out << "kind " << k << ": craftable " << indices(dm.craftableByKind[k]) << " unlocked "
            << indices(dm.unlockedByKind[k]) << " locked " << indices(dm.lockedRecipes[k]) << " next "
            << indices(dm.nextTierRecipes[k]) << " smithy " << indices(dm.smithList[k]);
        l.end();
    }
    // The reverse lookup, from an ingredient to the recipe and slot that use it, as in "12/2" for
    // recipe 12, slot 2. An item no recipe uses still gets its line, so the number of lines stays
    // fixed.
    for (int id = 1; id <= 128; ++id) {
        out << "used by " << id << ":";
        for (const auto& [recipe, slot] : dm.recipesUsing[id - 1]) out << " " << recipe << "/" << slot;
        l.end();
    }
    return l.lines;
}

// Everything a whole load makes: the members it reads, every record and list, the events, the
// monsters, the hunt with its diary, the quest and the shop.
inline std::vector<std::string> loadRecords(DataManager& dm) {
    Lines l;
    std::ostringstream& out = l.out;
    out << "scalars: " << dm.gold << " " << dm.love << " " << dm.maxLove << " " << dm.eventCount << " "
        << dm.huntingNow << " " << dm.openingSeen << " " << dm.musicOff << " " << dm.soundOff << " "
        << dm.tutorialStep << " " << dm.miniTuto1 << " " << dm.miniTuto2 << " " << dm.miniTuto3 << " "
        << dm.tutorialDone << " " << dm.tournamentClear << " " << dm.huntAllClear << " " << dm.tournamentTime
        << " " << dm.questTime << " " << dm.normalTalkTime << " " << dm.shopRefreshTime << " "
        << dm.rudeVisitorTime << " " << dm.levelTalkCount << " " << dm.loveTalkCount << " "
        << dm.recipeTalkCount << " " << dm.huntTalkCount << " " << dm.tournamentTalkCount << " "
        << dm.diaryMode << " " << dm.language << " " << dm.fontPath << " " << dm.lineHeight;
    // Still part of the scalars line, which is closed only after the last font size.
    for (int size : dm.fontSize) out << " " << size;
    l.end();
    // Events, diary entries and shop offers get one line per element, so these blocks vary in
    // length. One extra entry shifts all later lines of the dump.
    for (const auto& e : dm.events) {
        out << "event: " << e->time << " " << e->type << " " << e->value;
        l.end();
    }
    const stKnightInfo& k = *dm.knight;
    out << "knight: " << k.name << " " << k.level << " " << k.exp << " " << k.maxExp << " " << k.atk << " "
        << k.def << " " << k.hp << " " << k.maxHp << " " << k.spd << " " << k.cri << " " << k.battlePoint << " "
        << k.attackInterval << " " << k.sword << "/" << k.swordGrade << " " << k.armor << "/" << k.armorGrade
        << " " << k.helmet << "/" << k.helmetGrade;
    l.end();
    const stBlackSmithInfo& s = *dm.smith;
    out << "smith: " << s.name << " " << s.hp << "/" << s.maxHp << " " << s.mental << "/" << s.maxMental << " "
        << s.clean << "/" << s.maxClean << " " << s.mastery << " tier " << s.masteryTier << " " << s.visitors
        << " at load " << s.hpAtLoad << " " << s.mentalAtLoad << " " << s.cleanAtLoad << " "
        << s.visitorsAtLoad << " goods";
    for (int g : s.goods) out << " " << g;
    l.end();
    // The table has a fixed 26 monsters, so each gets a line whether or not it was ever killed.
    for (int i = 0; i < 26; ++i) {
        const stMonsterInfo& m = *dm.monsters[i];
        out << "monster " << i << ": " << m.name << " " << m.exp << " " << m.gold << " " << m.power << " "
            << m.dangerGrade << " " << m.killCount;
        l.end();
    }
    const stQuestInfo& q = *dm.quest;
    out << "quest: " << q.kind << " " << q.target << " " << q.difficulty << " " << q.questNum << " " << q.reward
        << " " << q.penalty << " " << q.cleared << " " << q.targetName << " | " << q.text;
    l.end();
    // Clock values are written as they stand, so two dumps agree only when both were taken under
    // the same fixed clock.
    const stHuntInfo& h = *dm.hunt;
    out << "hunt: " << h.ground << " " << h.groundName << " " << h.startTime << " " << h.now << " " << h.elapsed
        << " " << h.entries << " kept " << h.keptEntries << " rolled " << h.rolledBefore << " to roll "
        << h.toRoll << " clears";
    for (int c : h.clearCount) out << " " << c;
    out << " bosses";
    for (int b : h.bossKill) out << " " << b;
    l.end();
    for (const auto& e : dm.diaryEntries) {
        out << "diary: " << e->rewardPending << " " << e->time << " " << e->ground << " " << e->result << " "
            << e->monster << " " << e->item << " " << e->count << " " << e->grade << " " << e->tableRarity << " "
            << e->exp << " " << e->gold << " " << e->love << " " << e->maxLove << " " << e->monsterRarity << " "
            << e->rareDrop << " " << e->textCategory << " " << e->text;
        l.end();
    }
    // The offer's own slot is written, not its place in the list; the two differ once an earlier
    // offer has been bought.
    for (const auto& offer : dm.shopList) {
        out << "shop: " << offer->slot << " " << offer->itemId << " " << offer->name << " " << offer->rarity
            << " " << offer->shopGrade << " " << offer->price;
        l.end();
    }
    std::vector<std::string> lines = std::move(l.lines);
    // The returned vector lives until the loop ends, so its strings can be moved out instead of
    // copied. itemRecords collects in its own Lines, so the vector moved from above is not touched
    // again.
    for (std::string& line : itemRecords(dm)) lines.push_back(std::move(line));
    return lines;
}

}  // namespace record_dump
