// The fades the earlier hub interface runs on whole layers: a layer's children (and, deep, their
// children) fade in, fade out, or fade out and leave their parent.
#pragma once

namespace rt {
class Node;
}

namespace old_fades {

constexpr float kFadeSeconds = 0.5f;

// Every child fades out over 0.5 s, then leaves its parent.
void dismiss(rt::Node* layer, bool deep);
// Every child fades in over 0.5 s.
void reveal(rt::Node* layer, bool deep);
// Every child fades out over 0.5 s and stays.
void fadeOut(rt::Node* layer, bool deep);
// Every child (and each of theirs) set to an opacity at once.
void setOpacity(rt::Node* layer, bool deep, int opacity);
// One node fades in or out; nothing when null.
void fadeNode(rt::Node* node, bool in, float seconds = kFadeSeconds);

}  // namespace old_fades
