// The dialogue manager: one process-wide object that fills a queue of lines for a numbered
// conversation from the talk tables and shows them, one per touch, in a dialogue box on a host
// layer. A quest offer (conversation 8) ends in an accept/decline choice.
#pragma once

#include <deque>
#include <string>

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"

namespace rt {
class Layer;
class Node;
class Sprite;
class Label;
class Menu;
}  // namespace rt
class DataManager;

// One queued line.
struct TalkInfo {
    int speaker = 0;  // SpeakerId
    std::string name;
    std::string text;
};

class TalkManager {
  public:
    static TalkManager* getInstance();
    static void releaseInstance();
    // The instance if there is one, without making it.
    static TalkManager* peekInstance() { return instance; }

    // Fills the line queue for conversation n; touches no node.
    void TalkSetting(int n);
    // Builds the box on `layer` at z and shows the first queued line.
    void CreateUI(rt::Layer* layer, int z);
    // Shows the next line; with an empty queue closes the box (or opens the quest choice after 8).
    void Next();
    void QuestOK();
    void QuestNO();
    void doEmpty();
    // The display name of a speaker.
    std::string SettingName(int speaker);

    // The host's scene is leaving: forget every node of the box and the choice.
    void releaseNodes();
    // The box's scene is leaving: when the box stands on `host`, its nodes are forgotten and the
    // conversation ends with it, so that no later tap goes to lines nobody can see. The number of
    // the conversation ended; 0 when the box stood elsewhere (the next scene may have built its own).
    int endWithHost(rt::Layer* host);
    // Lines still queued.
    int queuedCount() const { return static_cast<int>(talkQueue.size()); }
    bool isBoxOpen() const { return bubble_.get() != nullptr; }
    bool isChoiceOpen() const { return choiceMenu_.get() != nullptr; }

    // ---- Values hosts set or read ----

    int questVariant = 0;  // 1 or 2, drawn by conversation 8
    int TalkState = 0;     // the conversation shown; 0 none
    int questAnswer = 0;   // 2 accepted, 3 declined
    // Sword, armour and helmet numbers, then their grades, as the hub last saw them.
    int equipSnapshot[6] = {};
    int giftGiven = 0;
    int shopCount = 0;
    int shopGold = 0;
    std::string visitorName;   // speakers 3 and 5
    std::string shopItemName;  // goods or item a visitor asks for
    std::string questText;     // set before conversation 10
    std::string knightName;    // copied at every TalkSetting
    std::string smithName;     // copied at every TalkSetting
    // The smith's opening line of each talk-menu entry: 0 equipment, 1 tournament, 2 quest,
    // 3 giving up a quest, 4 gift, 5 farewell.
    std::string menuLines[6];
    std::string acceptCaption;
    std::string declineCaption;
    std::string questTarget;
    std::deque<TalkInfo> talkQueue;

    // Box placement of the line last shown (read by tests and screenshots).
    rt::Sprite* bubbleNode() const;
    rt::Label* nameLabelNode() const;
    rt::Label* textLabelNode() const;
    rt::Menu* choiceMenuNode() const;

  private:
    TalkManager();
    static TalkManager* instance;

    void showLine(const TalkInfo& line);
    void closeBox();
    void openChoice();
    void removeChoice();
    void answer(int value);
    void fillChoiceCaptions();

    rt::WeakPtr<rt::Layer> layer_;
    // The game-state manager of now (a reset or a restore may have made a new one).
    static DataManager* data();
    rt::Size visible_;
    rt::WeakPtr<rt::Menu> choiceMenu_;
    rt::WeakPtr<rt::Node> choiceDimmer_;
    rt::WeakPtr<rt::Node> acceptBar_;
    rt::WeakPtr<rt::Node> declineBar_;
    rt::WeakPtr<rt::Label> acceptLabel_;
    rt::WeakPtr<rt::Label> declineLabel_;
    rt::WeakPtr<rt::Sprite> bubble_;
    rt::WeakPtr<rt::Sprite> bar_;
    rt::WeakPtr<rt::Label> nameLabel_;
    rt::WeakPtr<rt::Label> textLabel_;
};
