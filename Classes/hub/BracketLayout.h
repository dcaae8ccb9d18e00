// The league bracket's geometry and who advanced, apart from its pictures: the left column holds
// the entrants of the current round, the right column the places of the next, and an entrant has
// advanced when its identity number appears in the next group of slots.
#pragma once

namespace bracket {

constexpr int kSlotCount = 15;
constexpr int kQuarterFirst = 0;  // slots 0-7
constexpr int kSemiFirst = 8;     // slots 8-11
constexpr int kFinalFirst = 12;   // slots 12-13
constexpr int kChampion = 14;

// Bottoms of the eight quarterfinal boxes (rounds 0 and 1, left column).
inline float quarterBoxY(int i) { return 728.0f - 83.0f * i - 10.0f * (i / 2) - 20.0f * (i / 4); }
// Centres of the four semifinal boxes and the joins of the quarterfinal pairs (right column).
inline float semiJoinY(int j) { return 730.0f - 176.0f * j - 20.0f * (j / 2); }
// Centres of the semifinalists when the final is next (round 2, left column).
inline float semiBoxY(int k) { return 730.0f - 163.0f * k - 20.0f * (k / 2); }
// Centres of the two finalists and the joins of the semifinal pairs (round 2, right column).
inline float finalJoinY(int m) { return 648.5f - 346.0f * m; }

// Whether the entrant with `identity` (0 for an empty slot) is among `count` slots from `first`.
inline bool advanced(const int identities[kSlotCount], int identity, int first, int count) {
    if (identity <= 0) return false;
    for (int s = first; s < first + count && s < kSlotCount; ++s)
        if (identities[s] == identity) return true;
    return false;
}

}  // namespace bracket
