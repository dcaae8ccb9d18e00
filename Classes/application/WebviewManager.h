// The what's-new page: a full-screen overlay (a top bar, a close button and a web view) that the
// hub's interface builds, hidden, on the layer it is set up on, shows from the options popup and
// hides again with its close button or the back key. One process-wide manager holds the parts.
#pragma once

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"
#include "runtime/scene/Layer.h"

namespace rt {
class Menu;
class MenuItemImage;
class Sprite;
class WebView;
}  // namespace rt

class WebviewManager : public rt::Layer {
  public:
    static constexpr const char* kTopBarPicture = "webview/blackbar_logover.png";
    static constexpr const char* kClosePicture = "webview/button_x.png";
    static constexpr const char* kClosePressedPicture = "webview/button_x_pushed.png";

    static WebviewManager* get_instance();
    // Destroys the manager (its overlay's host loses every child) and forgets it.
    static void releaseinstance();
    ~WebviewManager() override;

    // Builds the hidden overlay on `parent` at z-order `z`, unless it already stands there. The
    // page is loaded from its address now.
    void createWebview(rt::Node* parent, int z);
    // Shows the overlay and reloads the page.
    void openWebview();
    // Hides a shown overlay and loads the page from its address again, so that the next opening
    // starts at the top; does nothing while hidden.
    void CloseWebview();
    // Takes the reward marker away and stores the next reward time; nothing sets the reward.
    void RemoveReward();

    // True while the overlay is shown.
    bool open = false;
    // 1 while the overlay is hidden (or not built), 0 while shown: the hub's back key reads it.
    int hidden = 1;

    // The parts of the overlay while they stand, else nullptr.
    rt::Node* getParentLayer() const { return parent_.get(); }
    rt::WebView* getWebView() const { return webView_.get(); }
    rt::Sprite* getTopBar() const { return topBar_.get(); }
    rt::Menu* getCloseMenu() const { return menu_.get(); }
    rt::MenuItemImage* getCloseButton() const { return closeButton_.get(); }

  private:
    WebviewManager();
    // True when every part still stands on the remembered parent.
    bool overlayStands() const;
    void showParts(bool shown);
    // The overlay went with its host: the open state goes with it.
    void forgetOverlay();

    // Held weakly: the host layer and the parts it owns can go away at any scene change, and a
    // new layer may later be made at the same address.
    rt::WeakPtr<rt::Node> parent_;
    rt::Size visibleSize_;
    rt::WeakPtr<rt::WebView> webView_;
    rt::WeakPtr<rt::Sprite> topBar_;
    rt::WeakPtr<rt::Node> rewardMarker_;
    rt::WeakPtr<rt::MenuItemImage> closeButton_;
    rt::WeakPtr<rt::Menu> menu_;
    bool reward_ = false;

    static WebviewManager* instance;
};
