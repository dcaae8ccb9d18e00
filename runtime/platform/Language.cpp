#include "runtime/platform/Language.h"

#include <cctype>
#include <cstdlib>

namespace rt {

Language& Language::getInstance() {
    static Language language;
    return language;
}

LanguageType Language::getCurrentLanguage() const {
    return current_;
}

void Language::setCurrentLanguage(LanguageType language) {
    current_ = language;
}

void Language::setFromCode(const std::string& code) {
    current_ = fromCode(code);
}

void Language::setFromEnvironment() {
    // The same precedence the C library gives these variables for messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            setFromCode(value);
            return;
        }
    }
    current_ = LanguageType::ENGLISH;
}

LanguageType Language::fromCode(const std::string& code) {
    // "ko_KR.UTF-8", "zh-Hant", "fr_FR@euro": only the language part before the territory,
    // codeset or modifier matters.
    std::string language;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // No locale at all, or the portable one, is the default English.
    if (language.empty() || language == "c" || language == "posix") return LanguageType::ENGLISH;
    struct Entry {
        const char* code;
        LanguageType type;
    };
    static const Entry kLanguages[] = {
        {"en", LanguageType::ENGLISH}, {"ko", LanguageType::KOREAN}, {"ja", LanguageType::JAPANESE},
        {"zh", LanguageType::CHINESE}, {"fr", LanguageType::FRENCH}, {"es", LanguageType::SPANISH},
        {"de", LanguageType::GERMAN},
    };
    for (const Entry& entry : kLanguages)
        if (language == entry.code) return entry.type;
    return LanguageType::OTHER;
}

}  // namespace rt
