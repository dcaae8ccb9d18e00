// The root of a screen: a node the size of the visible area whose position names its bottom-left
// corner. The director runs one scene at a time.
#pragma once

#include "runtime/scene/Node.h"

namespace rt {

class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;
    const char* kindName() const override { return "Scene"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    Scene() = default;
};

}  // namespace rt
