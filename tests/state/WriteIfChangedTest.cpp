// Operations that rewrite many keys write only what changed; a key the store lacks is always
// written, even with the value a missing key reads as (the diary's reload tells the two apart).
#include <climits>
#include <functional>
#include <optional>
#include <string>

#include "StateFixture.h"
#include "state/StoreAccess.h"

using WriteIfChangedTest = StateFixture;

TEST_F(WriteIfChangedTest, MissingKeysAreWrittenAndOnlyChangedValuesReplaced) {
    struct Case {
        const char* name;
        std::function<void()> before;  // what the store holds first
        std::function<void()> write;
        std::function<bool()> holds;  // what it must hold after
        bool written;                 // whether the write reached the store
    };
    const Case cases[] = {
        {"missing integer 0", [] {}, [] { store_access::setIntegerIfChanged("K", 0); },
         [] { return store().hasKey("K") && store().getIntegerForKey("K") == 0; }, true},
        {"missing bool false", [] {}, [] { store_access::setBoolIfChanged("K", false); },
         [] { return store().hasKey("K") && !store().getBoolForKey("K"); }, true},
        {"missing empty text", [] {}, [] { store_access::setStringIfChanged("K", ""); },
         [] { return store().hasKey("K") && store().getStringForKey("K").empty(); }, true},
        {"changed integer", [] { store().setIntegerForKey("K", 4); },
         [] { store_access::setIntegerIfChanged("K", 5); }, [] { return store().getIntegerForKey("K") == 5; },
         true},
        {"changed bool", [] { store().setBoolForKey("K", true); }, [] { store_access::setBoolIfChanged("K", false); },
         [] { return !store().getBoolForKey("K"); }, true},
        {"changed text", [] { store().setStringForKey("K", "a"); },
         [] { store_access::setStringIfChanged("K", "b"); }, [] { return store().getStringForKey("K") == "b"; },
         true},
        {"same integer", [] { store().setIntegerForKey("K", 5); }, [] { store_access::setIntegerIfChanged("K", 5); },
         [] { return store().getIntegerForKey("K") == 5; }, false},
        {"same text", [] { store().setStringForKey("K", "b"); }, [] { store_access::setStringIfChanged("K", "b"); },
         [] { return store().getStringForKey("K") == "b"; }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        c.before();
        // A read-only store logs the first set it drops: that tells whether the write was tried.
        store().setReadOnly(true);
        rt::LogSink::getInstance().clear();
        c.write();
        EXPECT_EQ(rt::LogSink::getInstance().contains("read-only"), c.written) << c.name;
        store().setReadOnly(false);
        c.write();
        EXPECT_TRUE(c.holds()) << c.name;
    }
}

TEST_F(WriteIfChangedTest, AStoredIntegerIsToldFromAMissingKey) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"missing", [] {}, std::nullopt},
        {"zero", [] { store().setIntegerForKey("K", 0); }, 0},
        {"the lowest integer", [] { store().setIntegerForKey("K", INT_MIN); }, INT_MIN},
        {"a number kept as text", [] { store().setStringForKey("K", "7"); }, 7},
    };
    for (const Case& c : cases) {
        SetUp();
        c.before();
        EXPECT_EQ(store_access::storedInteger("K"), c.expected) << c.name;
    }
}
