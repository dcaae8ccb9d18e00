// One finger on the screen, in design coordinates, with where it started and where it was last.
#pragma once

#include "runtime/base/Types.h"

namespace rt {

class Touch {
public:
    Touch() = default;
    Touch(int id, const Vec2& location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(const Vec2& location) { previous_ = location_; location_ = location; }

private:
    int id_ = 0;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace rt
