/*
 * Puts a single line of text, in the Latin font at size 40, at the middle of the director's
 * visible size and hands it to the given layer.
 */
#include "shell/StandInCaption.h"

#include "runtime/app/Director.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"

void addStandInCaption(rt::Layer* layer, const char* caption) {
    const rt::Size visible = rt::Director::getInstance()->getVisibleSize();
    rt::Label* label = rt::Label::createWithTTF(caption, rt::FontRegistry::kLatinFont, 40.0f);
    label->setPosition(rt::Vec2(visible.width / 2.0f, visible.height / 2.0f));
    layer->addChild(label, 0);
}
