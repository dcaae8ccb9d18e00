// A stand-in for the device's web page view. It never opens a network connection: it keeps what
// it is told (the address, reloads, page fitting, showing and hiding) for the game and tests to
// read back, and draws a panel with the address and a close area in its top-right corner.
#pragma once

#include <string>
#include <vector>

#include "runtime/scene/Node.h"
#include "runtime/ui/PanelPicture.h"

namespace rt {

class WebView : public Node {
  public:
    static WebView* create();
    bool init() override;

    void loadURL(const std::string& url);
    void reload();
    void setScalesPageToFit(bool fit);
    void setVisible(bool visible) override;

    const std::string& getURL() const { return url_; }
    int getLoadCount() const { return loadCount_; }
    int getReloadCount() const { return reloadCount_; }
    bool getScalesPageToFit() const { return scalesPageToFit_; }
    // Every call in order: "loadURL <address>", "reload", "setScalesPageToFit 1", "setVisible 0".
    const std::vector<std::string>& getCalls() const { return calls_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* kindName() const override { return "WebView"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    WebView() = default;

  private:
    std::string url_;
    int loadCount_ = 0;
    int reloadCount_ = 0;
    bool scalesPageToFit_ = false;
    std::vector<std::string> calls_;
    PanelPicture page_;
    PanelPicture closeArea_;
};

}  // namespace rt
