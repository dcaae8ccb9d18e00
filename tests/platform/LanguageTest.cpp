// The device language from locale codes and the desktop's environment.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

#include "runtime/platform/Language.h"

namespace {

using rt::Language;
using rt::LanguageType;

// Checks how locale codes map to a language, first from a code given directly and then from the
// locale variables of the environment. Both tests change state shared by the whole process, the
// Language singleton and the environment, so each case sets all it depends on before reading the
// result.
struct Code {
    const char* code;
    LanguageType expected;
};

class LanguageCodes : public ::testing::TestWithParam<Code> {};

// The static mapping and the shared instance must agree on every code.
TEST_P(LanguageCodes, MapToTheirLanguage) {
    EXPECT_EQ(Language::fromCode(GetParam().code), GetParam().expected);
    Language::getInstance().setFromCode(GetParam().code);
    EXPECT_EQ(Language::getInstance().getCurrentLanguage(), GetParam().expected);
}

// Region, encoding and modifier are ignored, and so is case. The language part must match whole:
// "kok_IN" and "k" are not Korean. Unknown languages give OTHER, but an empty code, "C" and
// "POSIX" give ENGLISH.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageCodes,
    ::testing::Values(Code{"ko", LanguageType::KOREAN}, Code{"ko_KR.UTF-8", LanguageType::KOREAN},
                      Code{"ja", LanguageType::JAPANESE}, Code{"ja_JP.eucJP", LanguageType::JAPANESE},
                      Code{"zh_TW", LanguageType::CHINESE}, Code{"zh_CN.UTF-8", LanguageType::CHINESE},
                      Code{"zh-Hant", LanguageType::CHINESE}, Code{"fr_FR", LanguageType::FRENCH},
                      Code{"fr_FR@euro", LanguageType::FRENCH}, Code{"es", LanguageType::SPANISH},
                      Code{"es_MX.UTF-8", LanguageType::SPANISH}, Code{"de_DE", LanguageType::GERMAN},
                      Code{"en_US", LanguageType::ENGLISH}, Code{"EN_gb", LanguageType::ENGLISH},
                      Code{"C", LanguageType::ENGLISH}, Code{"C.UTF-8", LanguageType::ENGLISH},
                      Code{"POSIX", LanguageType::ENGLISH}, Code{"", LanguageType::ENGLISH},
                      Code{"pt_BR", LanguageType::OTHER}, Code{"kok_IN", LanguageType::OTHER},
                      Code{"k", LanguageType::OTHER}),
    [](const auto& info) {
        // The index keeps names unique and non-empty: the empty code becomes "17_".
        std::string name = std::to_string(info.index) + "_";
        // Test names cannot hold dots or dashes, so "ko_KR.UTF-8" becomes "1_ko_KR_UTF_8".
        for (const char* c = info.param.code; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

struct Environment {
    const char* name;
    // In these three fields null means unset, while "" means set but empty.
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    LanguageType expected;
};

class LanguageEnvironment : public ::testing::TestWithParam<Environment> {
  protected:
    static void put(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
};

TEST_P(LanguageEnvironment, TakesTheFirstVariableThatIsSet) {
    const Environment& c = GetParam();
    put("LC_ALL", c.lcAll);
    put("LC_MESSAGES", c.lcMessages);
    put("LANG", c.lang);
    // No row expects OTHER, so a call that leaves the language unchanged fails.
    Language::getInstance().setCurrentLanguage(LanguageType::OTHER);
    Language::getInstance().setFromEnvironment();
    EXPECT_EQ(Language::getInstance().getCurrentLanguage(), c.expected);
}

// An empty variable is passed over, but "C" counts as set and hides the Korean LANG.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageEnvironment,
    ::testing::Values(Environment{"AllWins", "ja_JP.UTF-8", "fr_FR", "ko_KR", LanguageType::JAPANESE},
                      Environment{"MessagesNext", nullptr, "fr_FR", "ko_KR", LanguageType::FRENCH},
                      Environment{"EmptyIsSkipped", "", "", "ko_KR.UTF-8", LanguageType::KOREAN},
                      Environment{"LangLast", nullptr, nullptr, "es_ES", LanguageType::SPANISH},
                      Environment{"PortableLocale", "C", nullptr, "ko_KR", LanguageType::ENGLISH},
                      Environment{"NothingSet", nullptr, nullptr, nullptr, LanguageType::ENGLISH}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
