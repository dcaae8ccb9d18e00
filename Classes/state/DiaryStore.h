// The hunt diary as the store keeps it between loads: how many entries of the open diary are stored,
// and how much of the current stretch of time away earlier loads have already rolled and charged in
// love, so that a reload, the title's second load or a return from the background rolls only new time.
#pragma once

namespace diary_store {

// The most entries an open hunt diary holds in the store (the diary limit never exceeds it).
constexpr int kMaxEntries = 10;

// Entries of the open hunt diary in the store, within 0..kMaxEntries.
int storedCount();
void setStoredCount(int count);

// What earlier loads took from the stretch of time away that began at "HuntStartTime".
struct RolledStretch {
    int durations = 0;  // ground durations already rolled, or passed over at the diary limit
    int loveLost = 0;   // love already taken for this stretch
};

// The record belongs to the start time it was written for: once "HuntStartTime" moves (a send-off,
// the background, the payout of a diary) it no longer applies and reads as nothing rolled yet.
RolledStretch readRolledStretch();
void writeRolledStretch(const RolledStretch& stretch);

}  // namespace diary_store
