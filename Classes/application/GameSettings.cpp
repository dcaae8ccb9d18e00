/*
 * Chooses one web address in the order host, environment variable, built-in default, checking the
 * host's text once when it is set and the environment's again at each lookup that reaches it.
 */
#include "application/GameSettings.h"

#include <cctype>
#include <cstdlib>

#include "runtime/platform/Log.h"

std::string& GameSettings::hostUrl() {
    static std::string url;
    return url;
}

bool GameSettings::isAcceptableUrl(const std::string& url) {
    static const std::string scheme = "https://";
    // The bare scheme fails here too, so the index just past the scheme is valid below.
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    // A host must follow the scheme: "https:///x" and "https://?x" name none.
    const char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#';
}

std::string GameSettings::whatsNewUrl() {
    if (!hostUrl().empty()) return hostUrl();
    const char* fromEnvironment = std::getenv(kWhatsNewUrlVariable);
    if (fromEnvironment && *fromEnvironment) {
        if (isAcceptableUrl(fromEnvironment)) return fromEnvironment;
        // The value is part of the key, so a different bad value gets a key of its own.
        rt::warnOnce(
            std::string("whatsnew:env:") + fromEnvironment,
            std::string(kWhatsNewUrlVariable) + " is not an https address; the default page is used");
    }
    return kDefaultWhatsNewUrl;
}

bool GameSettings::setWhatsNewUrl(const std::string& url) {
    if (url.empty()) {
        hostUrl().clear();
        return true;
    }
    if (!isAcceptableUrl(url)) {
        rt::warn("GameSettings: the what's-new address is not an https address; it stays %s",
                 whatsNewUrl().c_str());
        return false;
    }
    hostUrl() = url;
    return true;
}
