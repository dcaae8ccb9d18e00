/*
 * Actions that do their whole work in a single update and ignore the fraction they are given:
 * calling a function, switching visibility or removing the node. Visibility actions reverse into
 * each other, while the function calls and the removal have no opposite and reverse into a clone.
 * The node actions do nothing without a target.
 */
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/CallFuncN.h"
#include "runtime/actions/Hide.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Show.h"
#include "runtime/scene/Node.h"

namespace rt {

CallFunc* CallFunc::create(const std::function<void()>& function) {
    return createAutoreleased<CallFunc>(function);
}

bool CallFunc::init(const std::function<void()>& function) {
    function_ = function;
    return true;
}

CallFunc* CallFunc::clone() const {
    // The clone stores its own copy of the function, including values captured by copy; whatever
    // is captured by reference stays shared.
    CallFunc* copy = create(function_);
    copy->copyBaseFrom(*this);
    return copy;
}

CallFunc* CallFunc::reverse() const {
    return clone();
}

void CallFunc::update(float t) {
    // A copy, so the function may stop or release this very action while it runs.
    std::function<void()> function = function_;
    // An empty function is accepted by init and simply skipped here, where calling it would throw.
    if (function) function();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    return createAutoreleased<CallFuncN>(function);
}

bool CallFuncN::init(const std::function<void(Node*)>& function) {
    function_ = function;
    return true;
}

CallFuncN* CallFuncN::clone() const {
    CallFuncN* copy = create(function_);
    copy->copyBaseFrom(*this);
    return copy;
}

CallFuncN* CallFuncN::reverse() const {
    return clone();
}

void CallFuncN::update(float t) {
    // Copied for the same reason as in CallFunc::update: the call may end this action.
    std::function<void(Node*)> function = function_;
    // The target is handed over unchecked, so the function receives null if there is none.
    if (function) function(target_);
}

Show* Show::create() {
    return createAutoreleased<Show>();
}

Show* Show::clone() const {
    Show* copy = create();
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Show::update(float t) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}

Hide* Hide::clone() const {
    Hide* copy = create();
    copy->copyBaseFrom(*this);
    return copy;
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

void Hide::update(float t) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAutoreleased<RemoveSelf>(cleanup);
}

RemoveSelf* RemoveSelf::clone() const {
    RemoveSelf* copy = create(cleanup_);
    copy->copyBaseFrom(*this);
    return copy;
}

RemoveSelf* RemoveSelf::reverse() const {
    return clone();
}

void RemoveSelf::update(float t) {
    // Kept as the last step, since a removal with clean-up stops the node's actions, this one
    // included.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace rt
