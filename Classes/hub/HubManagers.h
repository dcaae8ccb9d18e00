// What the hub reads and asks of the managers of the story, the leagues and the item popup, in one
// place, so that the screens stay the same while those managers grow.
#pragma once

class TalkManager;
class TourManager;

// The conversation running now (TalkState), 0 with none.
int hubTalkState(const TalkManager* talk);
// The league round 0..2 of the league in progress.
int hubTourRound(const TourManager* tour);
// The league manager's selected league, 0 when none is in progress.
int hubSelectedLeague(const TourManager* tour);
// Gives up the league in progress: no selected league, round 0.
void hubResetTour(TourManager* tour);
