// The device language, as the host reports it, settable for tests and the --lang option.
#pragma once

#include <string>

namespace rt {

enum class LanguageType { ENGLISH, KOREAN, JAPANESE, CHINESE, FRENCH, SPANISH, GERMAN, OTHER };

class Language {
public:
    static Language& getInstance();

    LanguageType getCurrentLanguage() const;
    void setCurrentLanguage(LanguageType language);
    // Codes as in LANG: "ko", "ja", "zh", "en", "fr", "es", ... Unknown codes read as OTHER.
    void setFromCode(const std::string& code);
    // Reads LC_ALL, LC_MESSAGES, LANG (the first set) as the desktop's device language.
    void setFromEnvironment();
    static LanguageType fromCode(const std::string& code);

private:
    LanguageType current_ = LanguageType::ENGLISH;
};

}  // namespace rt
