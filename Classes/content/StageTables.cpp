#include "content/StageTables.h"

// Grounds, monsters, where each material is found, what each ground drops, and the diary's sentences.
// Texts are six cells in the order KR, JP, TW, EN, FR, SP; the built-in tables hold the English texts
// and "xml/StageText.xml", "xml/MonsterText.xml" and "xml/DiaryText.xml" supply the others at launch.
// clang-format off

// Per ground: required level; name; description; four monsters (the fourth is the boss); tier.
ContentTable<10, 18> g_StageData = {"g_StageData", {
    /* 0 */
        1,
        nullptr, nullptr, nullptr, "Village Campsite", nullptr, nullptr,
        nullptr, nullptr, nullptr,
        "Campsite near the village.\nWeak monsters are often spotted. ",
        nullptr, nullptr,
        1, 3, 5, 2, 1,
    /* 1 */
        2,
        nullptr, nullptr, nullptr, "Forest Entrance", nullptr, nullptr,
        nullptr, nullptr, nullptr,
        "A hunting ground for beginner hunters.",
        nullptr, nullptr,
        5, 8, 7, 4, 2,
    /* 2 */
        5,
        nullptr, nullptr, nullptr, "Underground World", nullptr, nullptr,
        nullptr, nullptr, nullptr,
        "Habitat for the undeads\nwhere zombies appear.",
        nullptr, nullptr,
        8, 7, 11, 12, 2,
    /* 3 */
        8,
        nullptr, nullptr, nullptr, "Windy Valley", nullptr, nullptr,
        nullptr, nullptr, nullptr,
        "A valley protected\nby the power of magic.",
        nullptr, nullptr,
        4, 2, 6, 14, 3,
    /* 4 */
        13,
        nullptr, nullptr, nullptr, "Monastery", nullptr, nullptr,
        nullptr, nullptr, nullptr,
        "An old monastery\nwhere no one lives now.",
        nullptr, nullptr,
        11, 13, 9, 20, 3,
    /* 5 */
        18,
        nullptr, nullptr, nullptr, "Forgotten City", nullptr, nullptr,
        nullptr, nullptr, nullptr,
        "A city abandoned by people\nafter the Day of Nightmare.",
        nullptr, nullptr,
        15, 24, 18, 16, 4,
    /* 6 */
        25,
        nullptr, nullptr, nullptr, "Black Cave", nullptr, nullptr,
        nullptr, nullptr, nullptr,
        "Pathway to the Black Monastery.",
        nullptr, nullptr,
        24, 13, 17, 20, 4,
    /* 7 */
        32,
        nullptr, nullptr, nullptr, "Black Monastery", nullptr, nullptr,
        nullptr, nullptr, nullptr,
        "A monastery run by fallen monks.",
        nullptr, nullptr,
        12, 14, 22, 21, 5,
    /* 8 */
        41,
        nullptr, nullptr, nullptr, "Frosty Land", nullptr, nullptr,
        nullptr, nullptr, nullptr,
        "Cold land that even freezes one's soul.",
        nullptr, nullptr,
        10, 9, 19, 23, 5,
    /* 9 */
        50,
        nullptr, nullptr, nullptr, "Dragon Lair", nullptr, nullptr,
        nullptr, nullptr, nullptr,
        "Old royal palace of the strongest dragon.",
        nullptr, nullptr,
        20, 19, 23, 25, 5,
}};

// Per monster: name; three drop materials (0 = none); frame grade; five combat numbers; power; EXP;
// gold; quest difficulty.
ContentTable<25, 19> g_MonsterData = {"g_MonsterData", {
    /* 0 */
        nullptr, nullptr, nullptr, "Slime", nullptr, nullptr,
        3, 4, 6, 1, 8, 10, 4, 30, 3, 200, 40, 150, 1,
    /* 1 */
        nullptr, nullptr, nullptr, "Slime King", nullptr, nullptr,
        3, 9, 31, 2, 14, 12, 8, 144, 3, 500, 360, 3000, 2,
    /* 2 */
        nullptr, nullptr, nullptr, "Young Ent", nullptr, nullptr,
        5, 6, 4, 1, 9, 9, 3, 58, 2, 300, 85, 360, 1,
    /* 3 */
        nullptr, nullptr, nullptr, "Ent", nullptr, nullptr,
        5, 7, 0, 2, 17, 10, 5, 96, 6, 900, 700, 5000, 2,
    /* 4 */
        nullptr, nullptr, nullptr, "Goblin", nullptr, nullptr,
        16, 13, 0, 1, 7, 11, 5, 58, 2, 350, 140, 630, 1,
    /* 5 */
        nullptr, nullptr, nullptr, "Goblin Shaman", nullptr, nullptr,
        10, 7, 34, 3, 54, 9, 8, 235, 8, 1600, 980, 5400, 2,
    /* 6 */
        nullptr, nullptr, nullptr, "Goblin Warrior", nullptr, nullptr,
        10, 16, 9, 2, 19, 10, 3, 132, 3, 680, 300, 1500, 2,
    /* 7 */
        nullptr, nullptr, nullptr, "Skeleton", nullptr, nullptr,
        23, 9, 13, 1, 6, 10, 6, 58, 3, 480, 200, 950, 1,
    /* 8 */
        nullptr, nullptr, nullptr, "Necromancer", nullptr, nullptr,
        34, 24, 1, 3, 50, 10, 12, 290, 5, 2800, 1700, 10000, 3,
    /* 9 */
        nullptr, nullptr, nullptr, "Lich", nullptr, nullptr,
        33, 25, 15, 4, 126, 14, 6, 414, 12, 4200, 3300, 25000, 4,
    /* 10 */
        nullptr, nullptr, nullptr, "Zombie", nullptr, nullptr,
        16, 23, 0, 2, 16, 9, 6, 165, 5, 1000, 560, 3000, 2,
    /* 11 */
        nullptr, nullptr, nullptr, "Zombie King", nullptr, nullptr,
        24, 20, 14, 3, 45, 10, 7, 360, 6, 1500, 1160, 8000, 3,
    /* 12 */
        nullptr, nullptr, nullptr, "Orc", nullptr, nullptr,
        11, 2, 15, 3, 42, 8, 10, 320, 6, 2200, 1250, 7000, 3,
    /* 13 */
        nullptr, nullptr, nullptr, "Twin Orc", nullptr, nullptr,
        11, 20, 2, 3, 54, 8, 8, 248, 12, 2500, 2060, 15000, 3,
    /* 14 */
        nullptr, nullptr, nullptr, "Fish Human", nullptr, nullptr,
        21, 28, 1, 3, 35, 12, 7, 353, 5, 2400, 1450, 8200, 3,
    /* 15 */
        nullptr, nullptr, nullptr, "Shark Human", nullptr, nullptr,
        21, 28, 38, 4, 126, 14, 6, 414, 12, 6500, 4800, 35000, 4,
    /* 16 */
        nullptr, nullptr, nullptr, "Succubus", nullptr, nullptr,
        30, 26, 18, 4, 132, 144, 10, 418, 11, 6100, 4350, 27000, 4,
    /* 17 */
        nullptr, nullptr, nullptr, "Incubus", nullptr, nullptr,
        29, 26, 17, 3, 36, 16, 6, 336, 6, 4100, 2700, 16000, 3,
    /* 18 */
        nullptr, nullptr, nullptr, "Minotaur", nullptr, nullptr,
        8, 12, 32, 5, 170, 6, 12, 960, 14, 12000, 9200, 63000, 5,
    /* 19 */
        nullptr, nullptr, nullptr, "Cerberus", nullptr, nullptr,
        19, 37, 0, 4, 120, 11, 12, 288, 18, 10200, 8140, 60000, 4,
    /* 20 */
        nullptr, nullptr, nullptr, "Vampire", nullptr, nullptr,
        33, 14, 35, 5, 128, 11, 4, 948, 14, 15000, 11800, 90000, 5,
    /* 21 */
        nullptr, nullptr, nullptr, "Giant", nullptr, nullptr,
        8, 17, 12, 4, 90, 12, 12, 800, 12, 10000, 6430, 42000, 4,
    /* 22 */
        nullptr, nullptr, nullptr, "Frost Giant", nullptr, nullptr,
        12, 36, 0, 5, 170, 7, 12, 960, 12, 21800, 16800, 150000, 6,
    /* 23 */
        nullptr, nullptr, nullptr, "Mimic", nullptr, nullptr,
        30, 29, 0, 3, 48, 7, 4, 240, 22, 3400, 1000, 20000, 3,
    /* 24 */
        nullptr, nullptr, nullptr, "Dragon", nullptr, nullptr,
        22, 27, 39, 5, 200, 10, 12, 1000, 20, 28000, 23000, 200000, 5,
}};

// Per material: ItemId; value in gold; up to four grounds; up to four monsters (0 = none).
ContentTable<39, 10> g_MonsterItemData = {"g_MonsterItemData", {
    /* 0 */ 1, 967, 5, 6, 9, 0, 9, 15, 0, 0,
    /* 1 */ 2, 800, 4, 5, 7, 8, 13, 14, 0, 0,
    /* 2 */ 3, 350, 1, 4, 0, 0, 1, 2, 0, 0,
    /* 3 */ 4, 200, 1, 0, 0, 0, 1, 3, 0, 0,
    /* 4 */ 5, 333, 1, 2, 4, 0, 3, 4, 0, 0,
    /* 5 */ 6, 200, 1, 0, 0, 0, 1, 3, 0, 0,
    /* 6 */ 7, 400, 2, 4, 0, 0, 4, 6, 0, 0,
    /* 7 */ 8, 1300, 8, 9, 10, 0, 19, 22, 0, 0,
    /* 8 */ 9, 350, 1, 2, 3, 4, 2, 7, 8, 0,
    /* 9 */ 10, 400, 2, 3, 4, 0, 6, 7, 0, 0,
    /* 10 */ 11, 800, 4, 5, 7, 8, 13, 14, 0, 0,
    /* 11 */ 12, 1300, 8, 9, 10, 0, 19, 22, 23, 0,
    /* 12 */ 13, 300, 1, 2, 3, 0, 5, 8, 0, 0,
    /* 13 */ 14, 950, 3, 8, 0, 0, 12, 21, 0, 0,
    /* 14 */ 15, 900, 5, 7, 9, 0, 10, 13, 0, 0,
    /* 15 */ 16, 375, 1, 2, 3, 5, 5, 7, 11, 0,
    /* 16 */ 17, 1000, 6, 8, 0, 0, 18, 22, 0, 0,
    /* 17 */ 18, 1100, 7, 0, 0, 0, 17, 0, 0, 0,
    /* 18 */ 19, 1250, 7, 10, 0, 0, 20, 0, 0, 0,
    /* 19 */ 20, 700, 3, 4, 8, 0, 12, 14, 0, 0,
    /* 20 */ 21, 900, 6, 0, 0, 0, 15, 16, 0, 0,
    /* 21 */ 22, 1500, 10, 0, 0, 0, 25, 0, 0, 0,
    /* 22 */ 23, 433, 2, 3, 5, 0, 8, 11, 0, 0,
    /* 23 */ 24, 825, 3, 5, 8, 9, 9, 12, 0, 0,
    /* 24 */ 25, 1000, 5, 9, 0, 0, 10, 0, 0, 0,
    /* 25 */ 26, 950, 6, 7, 0, 0, 17, 18, 0, 0,
    /* 26 */ 27, 1500, 10, 0, 0, 0, 25, 0, 0, 0,
    /* 27 */ 28, 900, 6, 0, 0, 0, 15, 16, 0, 0,
    /* 28 */ 29, 950, 6, 7, 0, 0, 18, 24, 0, 0,
    /* 29 */ 30, 950, 6, 7, 0, 0, 17, 24, 0, 0,
    /* 30 */ 31, 350, 1, 4, 0, 0, 2, 0, 0, 0,
    /* 31 */ 32, 1450, 9, 10, 0, 0, 19, 0, 0, 0,
    /* 32 */ 33, 1033, 5, 8, 9, 0, 10, 21, 0, 0,
    /* 33 */ 34, 800, 4, 5, 9, 0, 6, 9, 0, 0,
    /* 34 */ 35, 1200, 8, 0, 0, 0, 21, 0, 0, 0,
    /* 35 */ 36, 1450, 9, 10, 0, 0, 23, 0, 0, 0,
    /* 36 */ 37, 1150, 7, 10, 0, 0, 20, 0, 0, 0,
    /* 37 */ 38, 900, 6, 0, 0, 0, 16, 0, 0, 0,
    /* 38 */ 39, 1500, 10, 0, 0, 0, 25, 0, 0, 0,
}};

// Per ground: the materials its stage information shows (0 = none).
ContentTable<10, 10> g_StageItemData = {"g_StageItemData", {
    /* 0 */ 3, 4, 6, 5, 16, 13, 9, 31, 0, 0,
    /* 1 */ 16, 13, 23, 9, 10, 5, 7, 0, 0, 0,
    /* 2 */ 23, 13, 9, 16, 10, 24, 20, 14, 0, 0,
    /* 3 */ 5, 7, 3, 9, 31, 10, 34, 2, 20, 11,
    /* 4 */ 16, 23, 2, 11, 15, 24, 1, 34, 33, 25,
    /* 5 */ 1, 28, 21, 29, 30, 17, 26, 38, 0, 0,
    /* 6 */ 29, 30, 2, 11, 15, 26, 18, 19, 37, 0,
    /* 7 */ 24, 20, 14, 2, 11, 17, 8, 12, 34, 35,
    /* 8 */ 33, 15, 24, 1, 34, 8, 12, 32, 36, 25,
    /* 9 */ 19, 37, 8, 12, 32, 36, 27, 22, 39, 0,
}};

// Diary sentences: 0..39 fights, 40..44 the level-up page, 45..74 the happenings.
ContentTable<75, 6> g_DiaryTalkData = {"g_DiaryTalkData", {
    /* 0 */ nullptr, nullptr, nullptr, "Wow Wow Wow Wow!\nI got %s! Is this true?!", nullptr, nullptr,
    /* 1 */
        nullptr, nullptr, nullptr,
        "I finally defeated %s, which is\nthe strongest monster in %s.\nDid I just go one step further?",
        nullptr, nullptr,
    /* 2 */
        nullptr, nullptr, nullptr,
        "The %s is really strong.\nI think I almost died.\nIf the last few critical attacks didn't work...\nI could never win.",
        nullptr, nullptr,
    /* 3 */
        nullptr, nullptr, nullptr,
        "I think this hunt was great.\nThe %s!\nGood job, %s.",
        nullptr, nullptr,
    /* 4 */
        nullptr, nullptr, nullptr,
        "Can you believe it?\nI got the %s,\nthe boss of this %s.\nI'm excited for the next strong monster\nI'm going to face!",
        nullptr, nullptr,
    /* 5 */
        nullptr, nullptr, nullptr,
        "I beat %s today\nand got %s!!\nIf this happens every day,\n%s will be super impressed!",
        nullptr, nullptr,
    /* 6 */
        nullptr, nullptr, nullptr,
        "Today is a very lucky day.\nI get a %s!\nI can't wait to see %s's face!",
        nullptr, nullptr,
    /* 7 */
        nullptr, nullptr, nullptr,
        "Look!\nIt's a %s.\nAren't I the best? I'm this good!",
        nullptr, nullptr,
    /* 8 */
        nullptr, nullptr, nullptr,
        "All I did was\nintimidate the %s a bit...\nAnd it gave me %s and\nbegged me for its life!\nI kinda felt bad for that guy...",
        nullptr, nullptr,
    /* 9 */
        nullptr, nullptr, nullptr,
        "Got a %s!\nI'm gonna ask %s to make me\nsomething delicious for dinner!",
        nullptr, nullptr,
    /* 10 */
        nullptr, nullptr, nullptr,
        "Today's battle with %s was great.\nIt's a bit disappointing\nsince the promotion would have been great\nif there were more spectators around.",
        nullptr, nullptr,
    /* 11 */
        nullptr, nullptr, nullptr,
        "It was hard,\nbut eventually I, %s won!\nIf I keep this up, I'll defeat\nthe boss of %s soon.\nRight?",
        nullptr, nullptr,
    /* 12 */
        nullptr, nullptr, nullptr,
        "I think I'm getting more and more\nused to fighting %s now.\nAt first I was completely scared.\nI guess I'm getting stronger.",
        nullptr, nullptr,
    /* 13 */
        nullptr, nullptr, nullptr,
        "The battle today could have been a handful\nif it weren't for the equipment\nmade by %s.\nI guess I'm a little thankful\nfor %s.",
        nullptr, nullptr,
    /* 14 */
        nullptr, nullptr, nullptr,
        "I defeat the %s!\nIsn't that amazing?\nMaybe %s will see me\ndifferently now!",
        nullptr, nullptr,
    /* 15 */
        nullptr, nullptr, nullptr,
        "It's a piece of cake\nto hunt %s these days.\nI almost feel sorry for %s...",
        nullptr, nullptr,
    /* 16 */
        nullptr, nullptr, nullptr,
        "%s is too easy to beat now.\nI want to hunt more powerful monsters.",
        nullptr, nullptr,
    /* 17 */ nullptr, nullptr, nullptr, "Poor %s...\nIt's just a means to\nget more %s.", nullptr, nullptr,
    /* 18 */ nullptr, nullptr, nullptr, "Sorry, %s. I hate to be cruel,\nbut %s needs\n%s.", nullptr, nullptr,
    /* 19 */
        nullptr, nullptr, nullptr,
        "%s is so weak,\nslicing a chocolate cake might actually\nbe more helpful for my training than\nto fight %s. Yawwwwnnn",
        nullptr, nullptr,
    /* 20 */
        nullptr, nullptr, nullptr,
        "Awww... This isn't fair, %s!\nYou can't be this strong....",
        nullptr, nullptr,
    /* 21 */
        nullptr, nullptr, nullptr,
        "Oh man, %s was terrifying.\nI made a narrow escape...\nIf I was a moment late...\nUgh, it would have been terrible.",
        nullptr, nullptr,
    /* 22 */
        nullptr, nullptr, nullptr,
        "I thought it'd be strong, but not this much...\nwhen will I be able to beat %s?",
        nullptr, nullptr,
    /* 23 */
        nullptr, nullptr, nullptr,
        "Wahhhh! %s was awful.\nIt hurt! Dumb %s won't\neven care about me.\nThis is the worst.",
        nullptr, nullptr,
    /* 24 */
        nullptr, nullptr, nullptr,
        "Honestly, I'm not even supposed to be\nfighting %s now.\nWhat was %s thinking,\nsending me to %s?",
        nullptr, nullptr,
    /* 25 */
        nullptr, nullptr, nullptr,
        "*Sob*... It was so close. I almost had it...\nNo matter how I look at it,\nit's %s's fault I lost!",
        nullptr, nullptr,
    /* 26 */
        nullptr, nullptr, nullptr,
        "*Sigh*\nIs it too early for me to beat %s?\nI thought I could win this time...",
        nullptr, nullptr,
    /* 27 */
        nullptr, nullptr, nullptr,
        "Fuaaah! It was a narrow escape.\n%s is stronger than I thought.\nI think I should approach it\nmore carefully next time.",
        nullptr, nullptr,
    /* 28 */
        nullptr, nullptr, nullptr,
        "I was unlucky.\nI didn't think I'd meet %s...\nIt is not the strongest monster out there,\nbut it is not easy yet.",
        nullptr, nullptr,
    /* 29 */
        nullptr, nullptr, nullptr,
        "I lost to %s.\nThis can't go on like this!\nI'm going to ask %s\nto make me better equipment.",
        nullptr, nullptr,
    /* 30 */
        nullptr, nullptr, nullptr,
        "Grr! Grrr! Grrrrr! It's annoying!!\nBad %s! It's almost cheating.\nI won't forgive it the next time!",
        nullptr, nullptr,
    /* 31 */
        nullptr, nullptr, nullptr,
        "I almost had it!!\nBut the equipment had to break right there!\nI'm gonna talk to %s\nwhen I get back and give him a piece of my mind.",
        nullptr, nullptr,
    /* 32 */
        nullptr, nullptr, nullptr,
        "So there's a stronger %s\namong the %ss.\nI wasn't expecting it,\nbut it was stronger than I thought.",
        nullptr, nullptr,
    /* 33 */
        nullptr, nullptr, nullptr,
        "Was the condition of my equipment poor?\nHow come I could lose against %s...\nI gotta ask %s\nto take a look at my equipment again.",
        nullptr, nullptr,
    /* 34 */
        nullptr, nullptr, nullptr,
        "Mmhmm...\nIt's not like I ran away\nbecause I felt like I was going to lose.\nI... Uh... suddenly felt bad\nfor the %s, that's all.\nI... it's true!",
        nullptr, nullptr,
    /* 35 */
        nullptr, nullptr, nullptr,
        "This has to be a dream. A nightmare.\nOtherwise I, %s,\ncan't possibly lose to a %s.\nCan't be real. No.",
        nullptr, nullptr,
    /* 36 */
        nullptr, nullptr, nullptr,
        "Aww... I was too careless. I thought I had it,\nbut I wasn't expecting that lucky punch...\nI won't let it go the next time.",
        nullptr, nullptr,
    /* 37 */
        nullptr, nullptr, nullptr,
        "No, no. This is not my fault.\nIt's because 18 monsters were charging\nagainst me all at the same time.\nI'm not lying!",
        nullptr, nullptr,
    /* 38 */
        nullptr, nullptr, nullptr,
        "Something must be terribly wrong.\nHow could I lose to %s...\nMaybe I should ask %s\nto cook some steak for dinner so I can cheer up.",
        nullptr, nullptr,
    /* 39 */
        nullptr, nullptr, nullptr,
        "*Sigh*…\nDo I not have any talent as a swordmaster?\nI can't even beat %s...\nI want to be alone...",
        nullptr, nullptr,
    /* 40 */ nullptr, nullptr, nullptr, "I feel energy flowing in my body!", nullptr, nullptr,
    /* 41 */
        nullptr, nullptr, nullptr,
        "Every inch of my body feels stronger.\nIt seems I took a step forward.",
        nullptr, nullptr,
    /* 42 */
        nullptr, nullptr, nullptr,
        "I'm a little stronger. Baby steps like this,\nand I'll eventually become\nthe strongest swordmaster.",
        nullptr, nullptr,
    /* 43 */
        nullptr, nullptr, nullptr,
        "I've grown a little bit more.\nIf I keep this up, maybe %s\nwill trust and rely on me more.",
        nullptr, nullptr,
    /* 44 */
        nullptr, nullptr, nullptr,
        "No worries.\nGrowing a little by little like this,\nand I'll eventually become\nstronger than anyone else.",
        nullptr, nullptr,
    /* 45 */
        nullptr, nullptr, nullptr,
        "Can you believe it? I got a gift from a fan.\nA %s...\nI never thought I'd ever get something like this.\nI'm touched.",
        nullptr, nullptr,
    /* 46 */
        nullptr, nullptr, nullptr,
        "Today I received a %s\nfrom a guy named Roy.\nEven though he's a bit of a nerd,\nit's not too bad to get a gift.",
        nullptr, nullptr,
    /* 47 */
        nullptr, nullptr, nullptr,
        "Look at this.\nThe merchant who I rescued from the monsters\nbefore sent me a %s\nas a token of appreciation.\nI am so proud!",
        nullptr, nullptr,
    /* 48 */
        nullptr, nullptr, nullptr,
        "Wahhh... I haven't told %s yet,\nbut I lost the hunting money\non my way to the hunting ground...\nHe's going to be upset when he finds out...",
        nullptr, nullptr,
    /* 49 */
        nullptr, nullptr, nullptr,
        "I was in a hurry so I took the Merchant Road,\nbut I got caught by the guards.\nThe penalty is %dGold...",
        nullptr, nullptr,
    /* 50 */
        nullptr, nullptr, nullptr,
        "No... I lost my pocket money that\nI had saved up to buy a goblin specialty ice cream...\n*Sigh*... I'm sad.",
        nullptr, nullptr,
    /* 51 */
        nullptr, nullptr, nullptr,
        "Practice is important,\nbut the theory is also important!\nI'm going to study theory today!",
        nullptr, nullptr,
    /* 52 */
        nullptr, nullptr, nullptr,
        "Ahaha ... Studying theory is hard.\nI think I do better at practice than at theory.\nBut I still have to study to become strong.\nI know I can do it!",
        nullptr, nullptr,
    /* 53 */
        nullptr, nullptr, nullptr,
        "I started to feel the limits of just the field training.\nI gotta develop something extraordinary.",
        nullptr, nullptr,
    /* 54 */
        nullptr, nullptr, nullptr,
        "Yawnnnn...\nI opened the book to study some theory...\nBut in a blink of an eye, time has flown...",
        nullptr, nullptr,
    /* 55 */
        nullptr, nullptr, nullptr,
        "I remember opening the book,\nbut I don't remember anything after that.\nWhat happened? Deehat",
        nullptr, nullptr,
    /* 56 */
        nullptr, nullptr, nullptr,
        "Hahaha. I was going to study today.\nInstead I slept very well.\nI wasn't sleeping enough recently,\nso it's a good thing. Right?",
        nullptr, nullptr,
    /* 57 */
        nullptr, nullptr, nullptr,
        "Unbelievable!\nThe armor came apart\nwhen I was getting ready to go hunting.\nIs %s not\ntaking care of the equipment?",
        nullptr, nullptr,
    /* 58 */
        nullptr, nullptr, nullptr,
        "Crap!\nThe goblin specialty ice cream disappeared!\nI was going to eat it before going to hunt!\nObviously, %s must have eaten it!",
        nullptr, nullptr,
    /* 59 */
        nullptr, nullptr, nullptr,
        "Is %s doing his job properly?\nI think I'm the only one here working hard.\nIt's annoying...",
        nullptr, nullptr,
    /* 60 */
        nullptr, nullptr, nullptr,
        "You know, the weapon that\n%s made for me the last time...\nThe more I use it, the better it feels.\nMaybe %s is a good blacksmith after all.",
        nullptr, nullptr,
    /* 61 */
        nullptr, nullptr, nullptr,
        "I came home tired after hunting,\nand saw the goblin specialty ice cream waiting for me.\n%s is so thoughtful!",
        nullptr, nullptr,
    /* 62 */
        nullptr, nullptr, nullptr,
        "I didn't know,\nbut my equipment are all polished and shiny\nbecauase %s took care of them!\nI'm touched.",
        nullptr, nullptr,
    /* 63 */
        nullptr, nullptr, nullptr,
        "Yawnnn...\nI just woke up and realized it's already past noon...\nWelp. I'm just gonna take today off.\nHe's gonna understand.",
        nullptr, nullptr,
    /* 64 */
        nullptr, nullptr, nullptr,
        "Eh? It's almost noon,\nand %s didn't wake me up!\nHeh, that's nice of him, 'cause I was tired...",
        nullptr, nullptr,
    /* 65 */
        nullptr, nullptr, nullptr,
        "Hmmmhm... I woke up,\nbut then I fell asleep again.\n%s probably thinks\nI went hunting, right?",
        nullptr, nullptr,
    /* 66 */
        nullptr, nullptr, nullptr,
        "I think I am super lucky today!\nI found a treasure box\non the way to the hunting ground!!\nI earned %dGold!",
        nullptr, nullptr,
    /* 67 */
        nullptr, nullptr, nullptr,
        "Huh?\nI found a treasure box instead of monsters!\nLucky!",
        nullptr, nullptr,
    /* 68 */
        nullptr, nullptr, nullptr,
        "I found a treasure box\nwhile I was chasing after a monster!\nI earned %dGold.\n%s will be happy too!",
        nullptr, nullptr,
    /* 69 */
        nullptr, nullptr, nullptr,
        "You can't live a full life on an empty stomach!\nYou gotta eat well to hunt well.\nAfter all, we're doing all this to eat.",
        nullptr, nullptr,
    /* 70 */
        nullptr, nullptr, nullptr,
        "I think there might be a dragon\nliving inside my stomach.\nI get hungry as soon as I finish eating.\nBut it was good food, so it should be alright.",
        nullptr, nullptr,
    /* 71 */
        nullptr, nullptr, nullptr,
        "I was going to go hunting\nwhen my stomach rumbled.\nAt least %s wasn't\naround to hear that sound.\nMeal first, and then hunting!",
        nullptr, nullptr,
    /* 72 */
        nullptr, nullptr, nullptr,
        "Don't you have those days\nwhen you just don't feel like\ndoing whatever you're supposed to do?\nOn those days... you just gotta rest!",
        nullptr, nullptr,
    /* 73 */
        nullptr, nullptr, nullptr,
        "I was on my way to the hunting ground\nwhen I suddenly felt so lonely.\nThat's why I'm taking today off!\n%s won't know!",
        nullptr, nullptr,
    /* 74 */
        nullptr, nullptr, nullptr,
        "I was feeling down,\nso I went to take a walk instead of hunting.\nBut I feel a lot better now.",
        nullptr, nullptr,
}};
// clang-format on
