#include "runtime/base/Ref.h"

#include <algorithm>

#include "runtime/platform/Log.h"

namespace rt {

Ref::Ref() = default;

Ref::~Ref() {
    if (alive_) *alive_ = false;
}

void Ref::retain() {
    ++referenceCount_;
}

void Ref::release() {
    if (referenceCount_ == 0) {
        // Only reachable while the object is being destroyed; deleting again would corrupt memory.
        warnOnce("Ref::release", "Ref: release() on an object whose count is already 0 (ignored)");
        return;
    }
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

std::shared_ptr<const bool> Ref::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::clear() {
    // Swap first: a destructor may autorelease more objects, and those wait for the next drain.
    std::vector<Ref*> draining;
    draining.swap(objects_);
    for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace rt
