// Where the hub's scrolling lists open and where their rows stand. Every list is a container in a
// vertical scroll view placed at y 120 on the host layer; a fixed start offset, worked out from the
// row count, puts the first row at the top of the view.
#pragma once

namespace hub_lists {

constexpr float kViewY = 120.0f;  // bottom of every list's view on the host layer

constexpr float kEquipRowPitch = 250.0f;
constexpr float kGiftRowPitch = 250.0f;
constexpr float kLeagueRowPitch = 170.0f;
constexpr float kShopRowPitch = 260.0f;

constexpr float kEquipViewHeight = 820.0f;
constexpr float kGiftViewHeight = 873.0f;
constexpr float kLeagueViewHeight = 630.0f;
constexpr float kShopViewHeight = 683.0f;

inline float equipStartOffset(int rows) { return (3 - rows) * kEquipRowPitch + 65.0f; }
inline float giftStartOffset(int rows) { return (3 - rows) * kGiftRowPitch + 65.0f; }
inline float leagueStartOffset(int rows) { return (3 - rows) * kLeagueRowPitch + 67.0f; }
inline float shopStartOffset(int rows) { return (3 - rows) * kShopRowPitch - 173.0f; }

// Row i's centre (equipment, gifts) or plate bottom (leagues, shop) in container coordinates.
inline float equipRowY(int rows, int i) { return (rows - 1 - i) * kEquipRowPitch + 119.0f; }
inline float giftRowY(int rows, int i) { return (rows - 1 - i) * kGiftRowPitch + 172.0f; }
inline float leagueRowBase(int rows, int i) { return (rows - 1 - i) * kLeagueRowPitch; }
inline float shopPlateY(int rows, int i) { return (rows - 1 - i) * kShopRowPitch + 53.0f; }

}  // namespace hub_lists
