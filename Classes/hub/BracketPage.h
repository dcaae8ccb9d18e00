// The league bracket page, built the same way for the live hub and the earlier interface: the
// paper, the league's emblem, Give Up and Engage, the round's title, the entrants of the round and
// the places of the next with their joins, the losers greyed, the next names revealed late, and
// the winners' lines lit. What the two builders differ in is given by the caller.
#pragma once

#include <functional>
#include <string>

class TourManager;
struct stKnightInfo;
namespace rt {
class Label;
class Layer;
}  // namespace rt

namespace bracket {

struct PageLook {
    // A new label for a text of the page (title, captions) or, with `entrant`, of a plate (a name,
    // a level).
    std::function<rt::Label*(const std::string& text, bool entrant)> makeText;
    std::string giveUpCaption;
    std::string engageCaption;
    std::function<void()> giveUp;
    std::function<void()> engage;
    // Pressed on a full-screen button behind the page that takes every touch the page does not;
    // none without it.
    std::function<void()> cover;
};

// Clears `layer`, seats the knight (nullptr: as she was) in slot 0 and builds the page of the
// league manager's current round on it; w and h are the visible size.
void buildPage(rt::Layer* layer, float w, float h, TourManager& tour, const stKnightInfo* knight,
               const PageLook& look);

// The lit lines of round 1 or 2 just reached, growing on `layer`; any other round draws nothing.
void lightAdvance(rt::Layer* layer, float w, const TourManager& tour, int round);

}  // namespace bracket
