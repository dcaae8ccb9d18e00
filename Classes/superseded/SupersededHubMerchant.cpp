// The earlier merchant list.
#include "superseded/SupersededHub.h"

void SupersededHub::createShop() {
    if (rt::Layer* layer = m_ShopLayer.get()) layer->removeAllChildren();
}
