// The what's-new address: an https address from the host's setter, else the environment, else the
// maker's default; anything that is not a plain https address is never used.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "application/GameSettings.h"
#include "runtime/platform/Log.h"

namespace {

// The environment variable and the host's address outlive a single test in the process, so both
// are cleared before and after each one.
class GameSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        unsetenv(GameSettings::kWhatsNewUrlVariable);
        // An empty address withdraws the one set by the host, so the lookup falls through to the
        // next source.
        GameSettings::setWhatsNewUrl("");
    }
    void TearDown() override { SetUp(); }
    // The last argument makes setenv replace a value that is already there.
    static void environment(const char* value) { setenv(GameSettings::kWhatsNewUrlVariable, value, 1); }
};

TEST_F(GameSettingsTest, OnlyPlainHttpsAddressesAreAccepted) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The accepted rows show that the scheme's case does not matter and that a port may follow the
    // host. The refused ones cover other schemes, a missing host (the address ends, or a slash or
    // question mark comes straight after the two slashes), and a space or line break anywhere,
    // even in front.
    const Case cases[] = {
        {"https://www.velmora.example/popup/andwhatsnew.html", true},
        {"HTTPS://News.Example.org/x", true},
        {"https://localhost:8443/", true},
        {"http://www.velmora.example/popup/andwhatsnew.html", false},
        {"https://", false},
        {"https:///popup/andwhatsnew.html", false},
        {"https://?q", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://a.example/with space", false},
        {"https://a.example/\nSet-Cookie:x", false},
        {" https://a.example/", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(GameSettings::isAcceptableUrl(c.url), c.accepted) << c.url;
}

// Walks down and back up the order of sources: nothing set gives the default, then the
// environment, then the host. Clearing the host's address must bring the environment's back, which
// shows that it was hidden and not overwritten.
TEST_F(GameSettingsTest, TheSetterWinsOverTheEnvironmentWhichWinsOverTheDefault) {
    EXPECT_EQ(GameSettings::whatsNewUrl(), GameSettings::kDefaultWhatsNewUrl);
    environment("https://env.example/popup/andwhatsnew.html");
    EXPECT_EQ(GameSettings::whatsNewUrl(), "https://env.example/popup/andwhatsnew.html");
    EXPECT_TRUE(GameSettings::setWhatsNewUrl("https://host.example/popup/andwhatsnew.html"));
    EXPECT_EQ(GameSettings::whatsNewUrl(), "https://host.example/popup/andwhatsnew.html");
    EXPECT_TRUE(GameSettings::setWhatsNewUrl(""));
    EXPECT_EQ(GameSettings::whatsNewUrl(), "https://env.example/popup/andwhatsnew.html");
}

// The two sources refuse differently: a bad environment value is passed over when the address is
// read, with a log line naming the variable, while the setter returns false and keeps the address
// it had.
TEST_F(GameSettingsTest, ARefusedAddressChangesNothing) {
    environment("http://plain.example/page.html");
    EXPECT_EQ(GameSettings::whatsNewUrl(), GameSettings::kDefaultWhatsNewUrl);
    EXPECT_TRUE(rt::LogSink::getInstance().contains(GameSettings::kWhatsNewUrlVariable));

    ASSERT_TRUE(GameSettings::setWhatsNewUrl("https://host.example/a.html"));
    EXPECT_FALSE(GameSettings::setWhatsNewUrl("javascript:alert(1)"));
    EXPECT_EQ(GameSettings::whatsNewUrl(), "https://host.example/a.html");
}

}  // namespace
