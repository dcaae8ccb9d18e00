// The knight's quest: drawing, rebuilding, clearing and saving it.
#include <algorithm>
#include <vector>

#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/LeagueTables.h"
#include "content/StageTables.h"
#include "content/TextFormatter.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"

using store_access::store;

namespace {

// The 0-based ground a ground-based quest may target: any open one, at most the tenth.
int drawGround(DataManager& dm) {
    // A stored 12 is taken as 9 and a negative one as 0, so the draw stays within the first ten
    // rows.
    int open = std::clamp(dm.getHuntMax(), 0, 9);
    return rt::random(0, open);
}

// The materials a ground's stage information shows, in table order.
std::vector<int> groundMaterials(int groundIndex) {
    std::vector<int> materials;
    // An id that fills two cells is listed twice and is twice as likely to be drawn.
    for (int cell = 0; cell < 10; ++cell) {
        int id = g_StageItemData.number(groundIndex, cell);
        if (saved_range::isMaterial(id)) materials.push_back(id);
    }
    return materials;
}

// The amounts of both rules run over difficulty 1..5; a table value outside (one monster has 6)
// takes the nearest end, so every quest pays and costs something.
int ruleDifficulty(int difficulty) {
    return std::clamp(difficulty, 1, 5);
}

// questNum goes up with each draw, so every third quest follows the other amounts for reward and
// penalty.
bool isThirdQuest(const stQuestInfo& q) {
    return q.questNum % 3 == 0;
}

int clearingReward(const stQuestInfo& q) {
    // At difficulty 5 an ordinary quest pays 5 and a third one 3; at difficulty 1 both pay 1.
    static const int kThird[5] = {1, 1, 2, 2, 3};
    int d = ruleDifficulty(q.difficulty);
    return isThirdQuest(q) ? kThird[d - 1] : d;
}

int givingUpPenalty(const stQuestInfo& q) {
    // Negative, as it is a loss: an ordinary quest of difficulty 3 costs 9, a third one 1 whatever
    // its difficulty.
    return isThirdQuest(q) ? -1 : -3 * ruleDifficulty(q.difficulty);
}

}  // namespace

// Kind 0 asks for a new quest: kind and target are drawn and saved. With any other kind the quest
// stays, and only its name, text, difficulty, reward and penalty are worked out again from kind
// and target.
void DataManager::SettingQuest() {
    if (!quest) quest = std::make_unique<stQuestInfo>();
    stQuestInfo& q = *quest;
    // Remembered before the draw sets the kind, because the end of the method still has to tell a
    // new quest from a rebuilt one.
    const bool drawing = q.kind == 0;

    if (drawing) {
        q.kind = rt::random(1, 8);
        ++q.questNum;
        switch (q.kind) {
            case 1:
                q.target = drawGround(*this);
                break;
            case 2: {
                int ground = drawGround(*this);
                // Picks one of the cells 13 to 16 of the ground's row, which hold monster numbers
                // counted from 1.
                q.target = g_StageData.number(ground, 12 + rt::random(1, 4));
                break;
            }
            case 3:
                q.target = rt::random(0, std::clamp(getUnlockLeague(), 0, 5));
                break;
            case 4:
                q.target = rt::random(1, 7);
                break;
            case 5: {
                std::vector<int> materials = groundMaterials(drawGround(*this));
                q.target =
                    materials.empty() ? 0 : materials[rt::random(0, static_cast<int>(materials.size()) - 1)];
                break;
            }
            case 6:
            case 8: {
                questRecipes.clear();
                // Without a smith only recipes that need no mastery can be drawn. The loop ends at
                // 68, so swords, armour and helmets can be asked for, but none of the other items.
                int mastery = smith ? smith->mastery : 0;
                for (int recipe = 0; recipe <= 68; ++recipe)
                    if (g_RecipeData.number(recipe, 11) <= mastery) questRecipes.push_back(recipe);
                // The first sword needs no mastery, so only a damaged mastery leaves nothing to draw.
                q.target = questRecipes.empty()
                               ? 0
                               : questRecipes[rt::random(0, static_cast<int>(questRecipes.size()) - 1)];
                break;
            }
            case 7:
                q.target = rt::random(1, 5);
                break;
        }
    }

    // Targets count differently by kind: grounds, leagues and recipes from 0, monsters, materials
    // and grades from 1, hence the - 1 in some rows. CheckQuest compares the raw target, so its
    // callers must count the same way.
    switch (q.kind) {
        case 1:
            q.difficulty = g_StageData.number(q.target, 17);
            q.targetName = g_StageData.text(q.target, 1, language);
            break;
        case 2:
            q.difficulty = g_MonsterData.number(q.target - 1, 18);
            q.targetName = g_MonsterData.text(q.target - 1, 0, language);
            break;
        case 3:
            q.difficulty = g_LeagueData.number(q.target, 20);
            q.targetName = g_LeagueData.text(q.target, 0, language);
            break;
        case 4:
            // Targets 1 to 7 read cells 21 to 27 of the first league row, and their names come
            // from label rows 109 to 115.
            q.difficulty = g_LeagueData.number(0, 20 + q.target);
            q.targetName = g_LabelData.text(108 + q.target, 0, language);
            break;
        case 5:
            q.difficulty = g_ItemData.number(q.target - 1, 14);
            q.targetName = g_ItemData.text(q.target - 1, 1, language);
            break;
        case 6:
        case 8:
            // Recipe 0 makes item 40, which is row 39 of the item table.
            q.difficulty = g_ItemData.number(q.target + 39, 14);
            q.targetName = g_ItemData.text(q.target + 39, 1, language);
            break;
        case 7:
            q.difficulty = g_GradeData.number(q.target - 1, 8);
            q.targetName = g_GradeData.text(q.target - 1, 0, language);
            break;
        default:
            q.difficulty = 0;
            q.targetName.clear();
            break;
    }
    // Each kind has its own sentence, in label rows 117 to 124, and the target's name is put into
    // it; so the name must be set first.
    q.text = formatText(g_LabelData.text(116 + q.kind, 0, language), {q.targetName});

    if (drawing) {
        q.cleared = false;
        SaveQuest();
    } else {
        // SaveQuest stores neither reward nor penalty, so a quest restored from its saved fields
        // gets both from the rules again.
        q.reward = clearingReward(q);
    }
    q.penalty = givingUpPenalty(q);
    rt::log("**QuestInfo - %s", q.text.c_str());
}

void DataManager::SaveQuest() {
    rt::log("DataManager::SaveQuest");
    if (!quest) return;
    auto& kv = store();
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    kv.setIntegerForKey("QuestType", quest->kind);
    kv.setIntegerForKey("QuestIndex", quest->target);
    kv.setIntegerForKey("QuestNum", quest->questNum);
    kv.setBoolForKey("QuestClear", quest->cleared);
}

// Both kind and target must match the running quest; anything else is ignored. The first match
// marks it cleared and saves it, a later one only works out the same reward again.
void DataManager::CheckQuest(int kind, int target) {
    if (!quest || quest->kind == 0 || kind != quest->kind || target != quest->target) return;
    quest->reward = clearingReward(*quest);
    // Every change to the quest is saved at once: one already cleared is stored as cleared.
    if (quest->cleared) return;
    quest->cleared = true;
    SaveQuest();
}

void DataManager::ChangeQuestLang() {
    // While a quest is running its kind is not 0, so this renews the texts in the present language
    // and keeps the quest.
    SettingQuest();
}

void DataManager::ResetQuest() {
    // Kind 0 makes SettingQuest draw; questNum is left alone, so the count of three runs on across
    // resets. The penalty is not charged here.
    if (quest) quest->kind = 0;
    SettingQuest();
}
