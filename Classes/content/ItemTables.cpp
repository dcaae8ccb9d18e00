#include "content/ItemTables.h"

// What every item is and is worth, the grade factors, the equipment stats and the recipes. Texts are six
// cells in the order KR, JP, TW, EN, FR, SP; the built-in item table holds the English names, and
// "xml/ItemText.xml" supplies the other names and every description at launch.
// clang-format off

// Per item (row = ItemId - 1): ItemId; name; rarity; description; quest difficulty.
ContentTable<200, 15> g_ItemData = {"g_ItemData", {
    /* 0 */
        1, nullptr, nullptr, nullptr, "Sticky Glue", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 1 */
        2, nullptr, nullptr, nullptr, "Soft Glue", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 2 */
        3, nullptr, nullptr, nullptr, "Liquid Lump", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 3 */
        4, nullptr, nullptr, nullptr, "Sticky Liquid", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 4 */
        5, nullptr, nullptr, nullptr, "Ent's Wood", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 5 */
        6, nullptr, nullptr, nullptr, "Light Handle", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 6 */
        7, nullptr, nullptr, nullptr, "Solid Handle", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 7 */
        8, nullptr, nullptr, nullptr, "Hard Handle", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 8 */
        9, nullptr, nullptr, nullptr, "Iron Ore", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 9 */
        10, nullptr, nullptr, nullptr, "Goblin Ingot", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 10 */
        11, nullptr, nullptr, nullptr, "Iron Ingot", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 11 */
        12, nullptr, nullptr, nullptr, "Mithril Ingot", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 12 */
        13, nullptr, nullptr, nullptr, "LQ Fabric", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 13 */
        14, nullptr, nullptr, nullptr, "HQ Fabric", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 14 */
        15, nullptr, nullptr, nullptr, "Color Thread", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 15 */
        16, nullptr, nullptr, nullptr, "LQ Leather", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 16 */
        17, nullptr, nullptr, nullptr, "Hard Leather", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 17 */
        18, nullptr, nullptr, nullptr, "Succubus Leather", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 18 */
        19, nullptr, nullptr, nullptr, "Cerberus Leather", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 19 */
        20, nullptr, nullptr, nullptr, "Hard Skin Peeloff", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 20 */
        21, nullptr, nullptr, nullptr, "Steel Scale", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 21 */
        22, nullptr, nullptr, nullptr, "Dragon Scale", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 22 */
        23, nullptr, nullptr, nullptr, "Bone", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 23 */
        24, nullptr, nullptr, nullptr, "Solid Bone", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 24 */
        25, nullptr, nullptr, nullptr, "Lich's Bone", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 25 */
        26, nullptr, nullptr, nullptr, "Devil's Horn", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 26 */
        27, nullptr, nullptr, nullptr, "Dragon Claw", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 27 */
        28, nullptr, nullptr, nullptr, "Sharp Thorn", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 28 */
        29, nullptr, nullptr, nullptr, "Piece of Light", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 29 */
        30, nullptr, nullptr, nullptr, "Piece of Darkness", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 30 */
        31, nullptr, nullptr, nullptr, "Slime King's Crown", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 31 */
        32, nullptr, nullptr, nullptr, "Minotaur's Totem", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 32 */
        33, nullptr, nullptr, nullptr, "Wizard's Book", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 33 */
        34, nullptr, nullptr, nullptr, "Shaman's Book", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 34 */
        35, nullptr, nullptr, nullptr, "Blood Crystal", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 35 */
        36, nullptr, nullptr, nullptr, "Ice Crystal", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 36 */
        37, nullptr, nullptr, nullptr, "Fire Crystal", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 37 */
        38, nullptr, nullptr, nullptr, "Shark's Fin", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 38 */
        39, nullptr, nullptr, nullptr, "Dragon Bone", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 39 */
        40, nullptr, nullptr, nullptr, "Wood Sword", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 40 */
        41, nullptr, nullptr, nullptr, "Solid Wood Sword", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 41 */
        42, nullptr, nullptr, nullptr, "Leather Sword", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 42 */
        43, nullptr, nullptr, nullptr, "Solid Leather Sword", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 43 */
        44, nullptr, nullptr, nullptr, "Bone Sword", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 44 */
        45, nullptr, nullptr, nullptr, "Skull Sword", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 45 */
        46, nullptr, nullptr, nullptr, "Cutlass", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 46 */
        47, nullptr, nullptr, nullptr, "Guard's Cutlass", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 47 */
        48, nullptr, nullptr, nullptr, "Bonesaw Blade", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 48 */
        49, nullptr, nullptr, nullptr, "Cursed Bonesaw", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 49 */
        50, nullptr, nullptr, nullptr, "Saw Blade", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 50 */
        51, nullptr, nullptr, nullptr, "Sharp Saw Blade", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 51 */
        52, nullptr, nullptr, nullptr, "Gladius", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 52 */
        53, nullptr, nullptr, nullptr, "Sealed Gladius", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 53 */
        54, nullptr, nullptr, nullptr, "Rapier", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 54 */
        55, nullptr, nullptr, nullptr, "Bloody Rapier", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 55 */
        56, nullptr, nullptr, nullptr, "Claymore", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 56 */
        57, nullptr, nullptr, nullptr, "Frost Claymore", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 57 */
        58, nullptr, nullptr, nullptr, "Dragonslayer", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 58 */
        59, nullptr, nullptr, nullptr, "Black Dragonslayer", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 59 */
        60, nullptr, nullptr, nullptr, "Slime Sword", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 60 */
        61, nullptr, nullptr, nullptr, "Succubus Scythe", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 61 */
        62, nullptr, nullptr, nullptr, "Cerberus Sword", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 62 */
        63, nullptr, nullptr, nullptr, "Wooden Armor", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 63 */
        64, nullptr, nullptr, nullptr, "Solid Wooden Armor", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 64 */
        65, nullptr, nullptr, nullptr, "Leather Shirt", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 65 */
        66, nullptr, nullptr, nullptr, "Heavy Leather Shirt", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 66 */
        67, nullptr, nullptr, nullptr, "Bone Armor", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 67 */
        68, nullptr, nullptr, nullptr, "Skull Armor", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 68 */
        69, nullptr, nullptr, nullptr, "Leather Breastplate", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 69 */
        70, nullptr, nullptr, nullptr,
        "Solid Leather Breastplate",
        nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 70 */
        71, nullptr, nullptr, nullptr, "Bone Breastplate", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 71 */
        72, nullptr, nullptr, nullptr,
        "Leather Bone Breastplate",
        nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 72 */
        73, nullptr, nullptr, nullptr, "Steel Scale Armor", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 73 */
        74, nullptr, nullptr, nullptr, "Shark Scale Armor", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 74 */
        75, nullptr, nullptr, nullptr, "Brigandine", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 75 */
        76, nullptr, nullptr, nullptr, "Solid Brigandine", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 76 */
        77, nullptr, nullptr, nullptr, "Plate Armor", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 77 */
        78, nullptr, nullptr, nullptr, "Steel Plate Armor", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 78 */
        79, nullptr, nullptr, nullptr, "Field Armor", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 79 */
        80, nullptr, nullptr, nullptr, "Frost Field Armor", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 80 */
        81, nullptr, nullptr, nullptr, "Dragon Armor", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 81 */
        82, nullptr, nullptr, nullptr, "Black Dragon Armor", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 82 */
        83, nullptr, nullptr, nullptr, "Slime Armor", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 83 */
        84, nullptr, nullptr, nullptr, "Succubus Wings", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 84 */
        85, nullptr, nullptr, nullptr, "Cerberus Armor", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 85 */
        86, nullptr, nullptr, nullptr, "Leaf Hat", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 86 */
        87, nullptr, nullptr, nullptr, "Tough Leaf Hat", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 87 */
        88, nullptr, nullptr, nullptr, "Leather Hat", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 88 */
        89, nullptr, nullptr, nullptr, "Tough Leather Hat", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
    /* 89 */
        90, nullptr, nullptr, nullptr, "Bone Helmet", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 90 */
        91, nullptr, nullptr, nullptr, "Skull Helmet", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 91 */
        92, nullptr, nullptr, nullptr, "Morion", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 92 */
        93, nullptr, nullptr, nullptr, "Feathered Morion", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 93 */
        94, nullptr, nullptr, nullptr, "Bone Helm", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 94 */
        95, nullptr, nullptr, nullptr, "Solid Bone Helm", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 95 */
        96, nullptr, nullptr, nullptr, "Scale Helm", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 96 */
        97, nullptr, nullptr, nullptr, "Shark Helm", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 97 */
        98, nullptr, nullptr, nullptr, "Corinthian Helmet", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 98 */
        99, nullptr, nullptr, nullptr, "Athenian Helmet", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 99 */
        100, nullptr, nullptr, nullptr, "Shishak", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 100 */
        101, nullptr, nullptr, nullptr, "Red Shishak", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4,
    /* 101 */
        102, nullptr, nullptr, nullptr, "Horn Helm", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 102 */
        103, nullptr, nullptr, nullptr, "Frost Horn Helm", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 103 */
        104, nullptr, nullptr, nullptr, "Dragon Helmet", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 104 */
        105, nullptr, nullptr, nullptr, "Black Dragon Helmet", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 105 */
        106, nullptr, nullptr, nullptr, "Slime Helm", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2,
    /* 106 */
        107, nullptr, nullptr, nullptr, "Horn of Succubus", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
    /* 107 */
        108, nullptr, nullptr, nullptr, "Cerberus Helmet", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 5,
    /* 108 */
        109, nullptr, nullptr, nullptr, "Sticky Lump", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 109 */
        110, nullptr, nullptr, nullptr, "Cursed Skull", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 110 */
        111, nullptr, nullptr, nullptr, "Bone Shield", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 111 */
        112, nullptr, nullptr, nullptr, "Pagan Spellbook", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 112 */
        113, nullptr, nullptr, nullptr, "Shark Oil", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 113 */
        114, nullptr, nullptr, nullptr, "Eye of Cerberus", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 114 */
        115, nullptr, nullptr, nullptr, "Incubus Wings", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 115 */
        116, nullptr, nullptr, nullptr, "Horn of Minotaur", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 116 */
        117, nullptr, nullptr, nullptr, "Ice Crystal", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 117 */
        118, nullptr, nullptr, nullptr, "Dragon Tooth", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 118 */
        119, nullptr, nullptr, nullptr, "Gnome Doll", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 119 */
        120, nullptr, nullptr, nullptr, "Leather Necklace", nullptr, nullptr,
        1,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 120 */
        121, nullptr, nullptr, nullptr, "Ribbon Headband", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 121 */
        122, nullptr, nullptr, nullptr, "Beautiful Brooch", nullptr, nullptr,
        2,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 122 */
        123, nullptr, nullptr, nullptr, "Easter Eggs", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 123 */
        124, nullptr, nullptr, nullptr, "Magic Necklace", nullptr, nullptr,
        3,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 124 */
        125, nullptr, nullptr, nullptr, "Floppy Hat", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 125 */
        126, nullptr, nullptr, nullptr, "Spirit Earring", nullptr, nullptr,
        4,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 126 */
        127, nullptr, nullptr, nullptr, "Bouquet", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    /* 127 */
        128, nullptr, nullptr, nullptr, "Tiara", nullptr, nullptr,
        5,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    // rows 128..199: no item
}};

// Per ItemGrade: name; price factor; stat factor; quest difficulty.
ContentTable<5, 9> g_GradeData = {"g_GradeData", {
    /* 0 */ "5등급", "ランク5", "5等級", "Tier 5", "Rang 5", "Nivel 5", 0.5, 0.6, 1,
    /* 1 */ "4등급", "ランク4", "4等級", "Tier 4", "Rang 4", "Nivel 4", 0.8, 0.8, 2,
    /* 2 */ "3등급", "ランク3", "3等級", "Tier 3", "Rang 3", "Nivel 3", 1.0, 1.0, 3,
    /* 3 */ "2등급", "ランク2", "2等級", "Tier 2", "Rang 2", "Nivel 2", 1.3, 1.2, 4,
    /* 4 */ "1등급", "ランク1", "1等級", "Tier 1", "Rang 1", "Nivel 1", 2.0, 1.5, 5,
}};

// Per sword: ItemId; ATK; SPD; value; mini-game type (1 sewing, 2 leather-cutting, 3 hammering).
ContentTable<23, 5> g_WeaponData = {"g_WeaponData", {
    /* 0 */ 40, 18, 13, 1600, 1,  // Wood Sword
    /* 1 */ 41, 49, 15, 4350, 1,  // Solid Wood Sword
    /* 2 */ 42, 32, 15, 3025, 2,  // Leather Sword
    /* 3 */ 43, 80, 17, 6713, 2,  // Solid Leather Sword
    /* 4 */ 44, 54, 18, 6100, 3,  // Bone Sword
    /* 5 */ 45, 110, 20, 13475, 3,  // Skull Sword
    /* 6 */ 46, 47, 53, 10275, 2,  // Cutlass
    /* 7 */ 47, 119, 55, 22613, 2,  // Guard's Cutlass
    /* 8 */ 48, 112, 33, 15113, 1,  // Bonesaw Blade
    /* 9 */ 49, 201, 35, 36694, 1,  // Cursed Bonesaw
    /* 10 */ 50, 142, 50, 24750, 3,  // Saw Blade
    /* 11 */ 51, 248, 52, 54225, 3,  // Sharp Saw Blade
    /* 12 */ 52, 182, 65, 40350, 1,  // Gladius
    /* 13 */ 53, 305, 67, 81675, 1,  // Sealed Gladius
    /* 14 */ 54, 242, 71, 59850, 3,  // Rapier
    /* 15 */ 55, 382, 73, 130575, 3,  // Bloody Rapier
    /* 16 */ 56, 292, 93, 90100, 3,  // Claymore
    /* 17 */ 57, 422, 95, 251100, 3,  // Frost Claymore
    /* 18 */ 58, 421, 53, 148500, 2,  // Dragonslayer
    /* 19 */ 59, 602, 55, 300375, 2,  // Black Dragonslayer
    /* 20 */ 60, 18, 139, 16200, 1,  // Slime Sword
    /* 21 */ 61, 32, 233, 42900, 3,  // Succubus Scythe
    /* 22 */ 62, 54, 404, 150900, 2,  // Cerberus Sword
}};

// Per armour: ItemId; DEF; HP; value; mini-game type.
ContentTable<23, 5> g_ArmorData = {"g_ArmorData", {
    /* 0 */ 63, 10, 65, 1900, 1,  // Wooden Armor
    /* 1 */ 64, 18, 137, 4350, 1,  // Solid Wooden Armor
    /* 2 */ 65, 7, 126, 2925, 2,  // Leather Shirt
    /* 3 */ 66, 14, 251, 6675, 2,  // Heavy Leather Shirt
    /* 4 */ 67, 23, 145, 6025, 3,  // Bone Armor
    /* 5 */ 68, 39, 264, 13650, 3,  // Skull Armor
    /* 6 */ 69, 14, 276, 9900, 2,  // Leather Breastplate
    /* 7 */ 70, 23, 470, 22350, 2,  // Solid Leather Breastplate
    /* 8 */ 71, 51, 272, 15475, 1,  // Bone Breastplate
    /* 9 */ 72, 91, 407, 35113, 1,  // Leather Bone Breastplate
    /* 10 */ 73, 45, 443, 25275, 3,  // Steel Scale Armor
    /* 11 */ 74, 87, 621, 53963, 3,  // Shark Scale Armor
    /* 12 */ 75, 71, 527, 40200, 1,  // Brigandine
    /* 13 */ 76, 134, 681, 83850, 1,  // Solid Brigandine
    /* 14 */ 77, 62, 758, 60150, 3,  // Plate Armor
    /* 15 */ 78, 111, 1012, 135225, 3,  // Steel Plate Armor
    /* 16 */ 79, 91, 882, 90300, 3,  // Field Armor
    /* 17 */ 80, 171, 1002, 250725, 3,  // Frost Field Armor
    /* 18 */ 81, 83, 1160, 149400, 2,  // Dragon Armor
    /* 19 */ 82, 153, 1465, 302100, 2,  // Black Dragon Armor
    /* 20 */ 83, 10, 505, 16200, 2,  // Slime Armor
    /* 21 */ 84, 7, 886, 43500, 1,  // Succubus Wings
    /* 22 */ 85, 23, 1495, 150625, 2,  // Cerberus Armor
}};

// Per helmet: ItemId; HP; CRI; value; mini-game type.
ContentTable<23, 5> g_HelmetData = {"g_HelmetData", {
    /* 0 */ 86, 10, 12, 1900, 1,  // Leaf Hat
    /* 1 */ 87, 88, 15, 4275, 1,  // Tough Leaf Hat
    /* 2 */ 88, 113, 5, 3038, 2,  // Leather Hat
    /* 3 */ 89, 240, 8, 6581, 2,  // Tough Leather Hat
    /* 4 */ 90, 98, 17, 6113, 3,  // Bone Helmet
    /* 5 */ 91, 250, 20, 13556, 3,  // Skull Helmet
    /* 6 */ 92, 250, 10, 10125, 2,  // Morion
    /* 7 */ 93, 453, 13, 22688, 2,  // Feathered Morion
    /* 8 */ 94, 263, 25, 14913, 1,  // Bone Helm
    /* 9 */ 95, 515, 28, 36969, 1,  // Solid Bone Helm
    /* 10 */ 96, 480, 16, 25325, 3,  // Scale Helm
    /* 11 */ 97, 783, 19, 55088, 3,  // Shark Helm
    /* 12 */ 98, 535, 32, 40725, 1,  // Corinthian Helmet
    /* 13 */ 99, 888, 35, 81488, 1,  // Athenian Helmet
    /* 14 */ 100, 870, 14, 60700, 3,  // Shishak
    /* 15 */ 101, 1273, 17, 135750, 3,  // Red Shishak
    /* 16 */ 102, 893, 41, 90075, 3,  // Horn Helm
    /* 17 */ 103, 1270, 44, 252113, 3,  // Frost Horn Helm
    /* 18 */ 104, 1180, 36, 150300, 2,  // Dragon Helmet
    /* 19 */ 105, 1708, 39, 300825, 2,  // Black Dragon Helmet
    /* 20 */ 106, 405, 18, 16275, 2,  // Slime Helm
    /* 21 */ 107, 700, 28, 43650, 1,  // Horn of Succubus
    /* 22 */ 108, 1170, 54, 149700, 1,  // Cerberus Helmet
}};

// Per other item (row = ItemId - 109): ItemId; love value; gold value; mini-game type.
ContentTable<20, 4> g_EtcItemData = {"g_EtcItemData", {
    /* 0 */ 109, 1, 2475, 1,  // Sticky Lump
    /* 1 */ 110, 1, 5663, 3,  // Cursed Skull
    /* 2 */ 111, 2, 11250, 1,  // Bone Shield
    /* 3 */ 112, 2, 22000, 1,  // Pagan Spellbook
    /* 4 */ 113, 3, 34400, 1,  // Shark Oil
    /* 5 */ 114, 3, 50250, 2,  // Eye of Cerberus
    /* 6 */ 115, 4, 65813, 2,  // Incubus Wings
    /* 7 */ 116, 4, 100500, 3,  // Horn of Minotaur
    /* 8 */ 117, 5, 144000, 2,  // Ice Crystal
    /* 9 */ 118, 5, 137000, 3,  // Dragon Tooth
    /* 10 */ 119, 10, 2500, 1,  // Gnome Doll
    /* 11 */ 120, 10, 3038, 2,  // Leather Necklace
    /* 12 */ 121, 20, 9000, 1,  // Ribbon Headband
    /* 13 */ 122, 20, 14400, 2,  // Beautiful Brooch
    /* 14 */ 123, 30, 23250, 1,  // Easter Eggs
    /* 15 */ 124, 30, 40200, 3,  // Magic Necklace
    /* 16 */ 125, 40, 54750, 3,  // Floppy Hat
    /* 17 */ 126, 40, 81000, 2,  // Spirit Earring
    /* 18 */ 127, 50, 165000, 3,  // Bouquet
    /* 19 */ 128, 50, 1380000, 1,  // Tiara
}};

// Per recipe (row = RecipeIndex): result ItemId; four slots of ItemId and count (0, 0 = empty);
// unlock price; mastery value; required mastery.
ContentTable<89, 12> g_RecipeData = {"g_RecipeData", {
    /* 0 */ 40, 0, 0, 0, 0, 5, 2, 4, 2, 1600, 2, 0,
    /* 1 */ 41, 0, 0, 40, 1, 6, 3, 9, 2, 4400, 2, 0,
    /* 2 */ 42, 0, 0, 6, 5, 5, 2, 9, 1, 3000, 2, 0,
    /* 3 */ 43, 0, 0, 42, 1, 16, 2, 9, 2, 10000, 2, 0,
    /* 4 */ 44, 0, 0, 6, 6, 9, 2, 23, 5, 6400, 5, 202,
    /* 5 */ 45, 44, 1, 23, 1, 24, 2, 10, 2, 15300, 11, 202,
    /* 6 */ 46, 7, 5, 5, 9, 9, 3, 4, 4, 13800, 7, 202,
    /* 7 */ 47, 0, 0, 46, 1, 10, 6, 2, 3, 42000, 10, 202,
    /* 8 */ 48, 0, 0, 24, 7, 11, 3, 26, 2, 23000, 24, 758,
    /* 9 */ 49, 48, 1, 24, 6, 25, 2, 11, 3, 75200, 34, 758,
    /* 10 */ 50, 0, 0, 24, 8, 28, 3, 2, 9, 51000, 24, 758,
    /* 11 */ 51, 50, 1, 38, 2, 2, 8, 11, 4, 180000, 34, 758,
    /* 12 */ 52, 7, 10, 26, 12, 11, 10, 9, 10, 100000, 31, 2680,
    /* 13 */ 53, 52, 1, 29, 4, 11, 10, 37, 2, 320000, 59, 2680,
    /* 14 */ 54, 0, 0, 8, 13, 17, 11, 11, 15, 218000, 45, 2680,
    /* 15 */ 55, 0, 0, 54, 1, 35, 10, 30, 16, 514000, 58, 2680,
    /* 16 */ 56, 8, 20, 11, 20, 20, 12, 1, 10, 425000, 70, 4958,
    /* 17 */ 57, 56, 1, 12, 26, 36, 15, 32, 15, 1336000, 134, 4958,
    /* 18 */ 58, 8, 30, 12, 16, 26, 16, 34, 30, 685000, 85, 4958,
    /* 19 */ 59, 58, 1, 12, 15, 27, 10, 37, 15, 1617000, 118, 4958,
    /* 20 */ 60, 0, 0, 3, 8, 20, 5, 15, 5, 28000, 10, 202,
    /* 21 */ 61, 28, 10, 7, 10, 11, 10, 30, 8, 122000, 30, 758,
    /* 22 */ 62, 8, 22, 28, 20, 32, 20, 19, 20, 1100000, 109, 4958,
    /* 23 */ 63, 0, 0, 0, 0, 13, 2, 5, 2, 1900, 2, 0,
    /* 24 */ 64, 0, 0, 63, 1, 13, 2, 4, 2, 5000, 2, 0,
    /* 25 */ 65, 0, 0, 0, 0, 13, 4, 16, 2, 2600, 2, 0,
    /* 26 */ 66, 0, 0, 65, 1, 16, 3, 4, 2, 9000, 2, 0,
    /* 27 */ 67, 0, 0, 16, 6, 13, 3, 23, 2, 5700, 5, 202,
    /* 28 */ 68, 0, 0, 67, 1, 24, 3, 4, 3, 18800, 10, 202,
    /* 29 */ 69, 0, 0, 16, 12, 4, 7, 9, 2, 11000, 5, 202,
    /* 30 */ 70, 0, 0, 69, 1, 20, 6, 4, 4, 38000, 10, 202,
    /* 31 */ 71, 0, 0, 23, 5, 24, 6, 2, 4, 25500, 16, 758,
    /* 32 */ 72, 71, 1, 13, 5, 15, 5, 1, 2, 68500, 30, 758,
    /* 33 */ 73, 21, 5, 16, 6, 2, 7, 15, 5, 56000, 26, 758,
    /* 34 */ 74, 0, 0, 73, 1, 38, 3, 17, 8, 163000, 32, 758,
    /* 35 */ 75, 0, 0, 11, 15, 26, 6, 20, 13, 92000, 31, 2680,
    /* 36 */ 76, 75, 1, 18, 4, 19, 4, 15, 7, 350000, 71, 2680,
    /* 37 */ 77, 0, 0, 17, 16, 11, 17, 9, 30, 239000, 28, 2680,
    /* 38 */ 78, 77, 1, 11, 14, 19, 8, 18, 8, 566000, 71, 2680,
    /* 39 */ 79, 11, 19, 10, 20, 9, 20, 17, 30, 468000, 41, 4958,
    /* 40 */ 80, 79, 1, 36, 25, 12, 16, 18, 18, 1215000, 126, 4958,
    /* 41 */ 81, 12, 40, 25, 16, 14, 18, 1, 15, 753000, 93, 4958,
    /* 42 */ 82, 81, 1, 12, 25, 22, 5, 35, 10, 1950000, 126, 4958,
    /* 43 */ 83, 0, 0, 3, 8, 4, 8, 2, 8, 31000, 7, 202,
    /* 44 */ 84, 18, 6, 15, 8, 17, 8, 28, 8, 134500, 59, 2680,
    /* 45 */ 85, 19, 30, 20, 25, 1, 22, 37, 21, 1000000, 59, 2680,
    /* 46 */ 86, 0, 0, 0, 0, 13, 2, 5, 2, 2200, 2, 0,
    /* 47 */ 87, 0, 0, 86, 1, 13, 2, 31, 1, 3900, 2, 0,
    /* 48 */ 88, 0, 0, 0, 0, 13, 3, 16, 3, 3400, 2, 0,
    /* 49 */ 89, 0, 0, 88, 1, 16, 2, 4, 3, 8000, 2, 0,
    /* 50 */ 90, 0, 0, 16, 5, 13, 3, 23, 3, 7200, 5, 202,
    /* 51 */ 91, 0, 0, 90, 1, 16, 3, 15, 2, 17000, 10, 202,
    /* 52 */ 92, 0, 0, 9, 8, 10, 8, 16, 2, 12500, 5, 202,
    /* 53 */ 93, 0, 0, 92, 1, 13, 6, 10, 8, 46200, 7, 202,
    /* 54 */ 94, 0, 0, 23, 8, 24, 7, 31, 2, 20800, 12, 758,
    /* 55 */ 95, 94, 1, 24, 4, 1, 5, 10, 4, 83000, 30, 758,
    /* 56 */ 96, 0, 0, 21, 6, 16, 10, 1, 8, 62000, 24, 758,
    /* 57 */ 97, 96, 1, 17, 6, 38, 3, 15, 3, 197500, 38, 758,
    /* 58 */ 98, 11, 12, 9, 15, 10, 15, 20, 9, 110000, 26, 2680,
    /* 59 */ 99, 98, 1, 19, 2, 37, 2, 11, 11, 290000, 65, 2680,
    /* 60 */ 100, 17, 13, 11, 11, 15, 10, 1, 10, 263000, 48, 2680,
    /* 61 */ 101, 100, 1, 35, 4, 20, 19, 15, 13, 622500, 59, 2680,
    /* 62 */ 102, 11, 10, 26, 25, 28, 25, 1, 6, 386000, 70, 4958,
    /* 63 */ 103, 0, 0, 102, 1, 26, 40, 25, 40, 1470000, 75, 4958,
    /* 64 */ 104, 19, 20, 12, 30, 15, 23, 33, 15, 912000, 85, 4958,
    /* 65 */ 105, 104, 1, 39, 5, 30, 20, 29, 25, 1778000, 109, 4958,
    /* 66 */ 106, 0, 0, 3, 8, 31, 7, 11, 7, 34500, 7, 202,
    /* 67 */ 107, 26, 8, 20, 9, 25, 8, 38, 8, 148000, 38, 758,
    /* 68 */ 108, 19, 20, 35, 19, 36, 20, 37, 20, 830000, 109, 4958,
    /* 69 */ 109, 0, 0, 0, 0, 3, 3, 4, 3, 8000, 2, 0,
    /* 70 */ 110, 0, 0, 0, 0, 23, 3, 24, 3, 11000, 3, 0,
    /* 71 */ 111, 0, 0, 24, 4, 20, 4, 9, 4, 67000, 10, 202,
    /* 72 */ 112, 0, 0, 0, 0, 34, 8, 33, 8, 75000, 11, 202,
    /* 73 */ 113, 0, 0, 38, 8, 17, 8, 1, 8, 270000, 32, 758,
    /* 74 */ 114, 0, 0, 19, 10, 37, 10, 26, 10, 300000, 36, 758,
    /* 75 */ 115, 18, 13, 17, 13, 16, 13, 15, 13, 500000, 48, 2680,
    /* 76 */ 116, 0, 0, 32, 20, 26, 20, 30, 20, 587000, 58, 2680,
    /* 77 */ 117, 0, 0, 0, 0, 36, 40, 29, 40, 750000, 59, 4958,
    /* 78 */ 118, 27, 20, 35, 20, 1, 20, 28, 20, 1172000, 101, 4958,
    /* 79 */ 119, 0, 0, 0, 0, 0, 0, 5, 10, 5000, 1, 0,
    /* 80 */ 120, 0, 0, 0, 0, 16, 5, 13, 5, 8000, 2, 0,
    /* 81 */ 121, 0, 0, 0, 0, 13, 10, 15, 10, 45000, 6, 202,
    /* 82 */ 122, 13, 8, 15, 8, 2, 8, 10, 8, 75000, 11, 202,
    /* 83 */ 123, 0, 0, 9, 20, 12, 20, 11, 20, 120000, 12, 758,
    /* 84 */ 124, 0, 0, 34, 24, 33, 24, 10, 24, 180000, 20, 758,
    /* 85 */ 125, 17, 20, 15, 20, 29, 20, 2, 20, 500000, 48, 2680,
    /* 86 */ 126, 0, 0, 11, 40, 30, 40, 29, 40, 427000, 39, 2680,
    /* 87 */ 127, 0, 0, 0, 0, 12, 80, 36, 80, 844000, 68, 4958,
    /* 88 */ 128, 36, 50, 35, 50, 37, 50, 127, 10, 1328000, 118, 4958,
}};
// clang-format on
