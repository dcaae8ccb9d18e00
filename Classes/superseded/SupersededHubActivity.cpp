// The earlier activity screen of the smithy's day.
#include "superseded/SupersededHub.h"

#include "runtime/ui/Sprite.h"

void SupersededHub::createSimul(int) {
    rt::Layer* layer = m_SimulLayer.get();
    if (!layer) return;
    layer->removeAllChildren();
    rt::Sprite* bg = rt::Sprite::create("simul/main_shopbg.png");
    bg->setPosition(rt::Vec2(m_VisibleSize.width / 2, m_VisibleSize.height / 2));
    layer->addChild(bg, 0);
}
