// Settings of the game that the host may change: the address of the what's-new page. The page is
// remote content, so only an https address is ever used.
#pragma once

#include <string>

class GameSettings {
  public:
    static constexpr const char* kDefaultWhatsNewUrl = "https://www.velmora.example/popup/andwhatsnew.html";
    // The environment variable that overrides the default address.
    static constexpr const char* kWhatsNewUrlVariable = "TARNWICK_WHATSNEW_URL";

    // The address the host set, else the environment's, else the default.
    static std::string whatsNewUrl();
    // Sets the address for this run; an empty text goes back to the environment or the default.
    // An address that is not a plain https address is refused (logged): false, nothing changes.
    static bool setWhatsNewUrl(const std::string& url);

    // An "https://" address with a host and no spaces or control characters.
    static bool isAcceptableUrl(const std::string& url);

  private:
    static std::string& hostUrl();
};
