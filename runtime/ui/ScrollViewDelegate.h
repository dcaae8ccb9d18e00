// What a ScrollView tells its owner: every change of the content offset, by a drag, a bounce or
// a call of setContentOffset.
#pragma once

namespace rt {

class ScrollView;

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    // Zooming is not supported; kept so delegates written for it compile.
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

}  // namespace rt
