// Reference counting for every runtime object, the per-frame autorelease pool, and weak handles.
//
// A new object starts with a count of 1. `create()` factories call `autorelease()`, so an object
// nobody retains is destroyed when the pool drains at the end of the frame. Parents retain their
// children; raw pointers are non-owning.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace rt {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Destroys the object when the count reaches 0.
    void release();
    // Hands one reference to the current autorelease pool; returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

    // Liveness flag shared with weak handles; false once the object is destroyed.
    std::shared_ptr<const bool> aliveFlag() const;

protected:
    Ref();

private:
    unsigned referenceCount_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

// Objects whose release is deferred to the end of the current frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object handed in so far (objects added while draining wait for the next drain).
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// A non-owning handle that reads null once its object has been destroyed.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) { reset(object); }  // NOLINT(google-explicit-constructor)

    void reset(T* object = nullptr) {
        object_ = object;
        alive_ = object ? object->aliveFlag() : nullptr;
    }
    T* get() const { return (alive_ && *alive_) ? object_ : nullptr; }
    T* operator->() const { return get(); }
    // Reads as the object, or null once it is gone, wherever a plain pointer is asked for.
    operator T*() const { return get(); }  // NOLINT(google-explicit-constructor)
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    bool operator!=(const T* other) const { return get() != other; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

// Makes and returns an autoreleased object, or nullptr when `init()` fails (the object is destroyed).
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace rt
