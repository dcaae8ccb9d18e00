/*
 * Checks when reference-counted objects die: by a direct release, by a drain of the autorelease
 * pool, or behind a weak handle. A `Tracked` that was given a log pushes its id from its
 * destructor, so `destroyed` lists deaths in order. The pool is one shared instance, so the tests
 * drain it by hand to see the effect, and the fixture drains it again after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/base/Ref.h"

namespace {

// Records its destruction; optionally hands another object to the pool while being destroyed.
class Tracked : public rt::Ref {
  public:
    Tracked() = default;
    explicit Tracked(std::vector<int>* log, int id) : log_(log), id_(id) {}
    ~Tracked() override {
        if (log_) log_->push_back(id_);
        // Runs inside the release that ended this object, so during a drain it adds to the pool
        // while the pool is being emptied.
        if (autoreleaseOnDeath_) autoreleaseOnDeath_->autorelease();
    }
    // `createAutoreleased` hands its arguments on to here, so a test picks success or failure with
    // the flag.
    bool init(bool ok) { return ok; }
    Tracked* autoreleaseOnDeath_ = nullptr;

  private:
    std::vector<int>* log_ = nullptr;
    int id_ = 0;
};

class Drained : public ::testing::Test {
  protected:
    // Objects still pooled die here, while `destroyed` can still take their ids; a later drain
    // would write to a vector that is gone.
    void TearDown() override { rt::AutoreleasePool::getInstance().clear(); }
    std::vector<int> destroyed;
};

TEST_F(Drained, NewObjectStartsAtOneAndDiesOnLastRelease) {
    auto* a = new Tracked(&destroyed, 1);
    EXPECT_EQ(a->getReferenceCount(), 1u);
    a->retain();
    a->release();
    EXPECT_TRUE(destroyed.empty());
    a->release();
    EXPECT_EQ(destroyed, std::vector<int>{1});
}

TEST_F(Drained, AutoreleasedObjectLivesUntilTheDrainUnlessRetained) {
    auto* kept = new Tracked(&destroyed, 1);
    auto* dropped = new Tracked(&destroyed, 2);
    kept->autorelease();
    dropped->autorelease();
    kept->retain();
    EXPECT_TRUE(rt::AutoreleasePool::getInstance().contains(dropped));
    EXPECT_TRUE(destroyed.empty());

    // The drain gives back one reference per entry: `kept` falls from 2 to 1 and lives, `dropped`
    // from 1 to 0 and dies.
    rt::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(destroyed, std::vector<int>{2});
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, (std::vector<int>{2, 1}));
}

TEST_F(Drained, ObjectsAutoreleasedDuringADrainWaitForTheNext) {
    auto* second = new Tracked(&destroyed, 2);
    auto* first = new Tracked(&destroyed, 1);
    first->autoreleaseOnDeath_ = second;
    first->autorelease();

    rt::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(destroyed, std::vector<int>{1});
    EXPECT_EQ(rt::AutoreleasePool::getInstance().size(), 1u);
    rt::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
}

TEST_F(Drained, CreateGivesAnAutoreleasedObjectOrNothing) {
    Tracked* made = rt::createAutoreleased<Tracked>(true);
    ASSERT_NE(made, nullptr);
    // This one reference belongs to the pool, so the test must not release it.
    EXPECT_EQ(made->getReferenceCount(), 1u);
    EXPECT_TRUE(rt::AutoreleasePool::getInstance().contains(made));

    size_t before = rt::AutoreleasePool::getInstance().size();
    EXPECT_EQ(rt::createAutoreleased<Tracked>(false), nullptr);
    EXPECT_EQ(rt::AutoreleasePool::getInstance().size(), before);
}

TEST_F(Drained, WeakPtrReadsNullOnceTheObjectIsGone) {
    auto* a = new Tracked();
    rt::WeakPtr<Tracked> weak(a);
    rt::WeakPtr<Tracked> copy = weak;
    rt::WeakPtr<Tracked> empty;
    EXPECT_EQ(weak.get(), a);
    EXPECT_TRUE(static_cast<bool>(copy));
    EXPECT_FALSE(static_cast<bool>(empty));

    a->release();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_TRUE(weak == nullptr);

    auto* b = new Tracked();
    weak.reset(b);  // a handle can be pointed at a new object
    EXPECT_EQ(weak.get(), b);
    b->release();
    EXPECT_FALSE(static_cast<bool>(weak));
}

}  // namespace
