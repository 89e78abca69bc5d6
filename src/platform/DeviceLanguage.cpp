/*
 * Maps locale names to language numbers and those to English names, all through one table in which
 * a language's number is its position. Current takes the system's locale and hands it to OfLocale,
 * which looks for the whole name first and then for the language alone. Entries must therefore
 * keep their places, or numbers already stored would change their meaning.
 */
#include "platform/DeviceLanguage.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace halcyon::DeviceLanguage {
namespace {

// Locales holds one or more locale names, separated by single spaces.
struct Language {
  const char* Name;
  const char* Locales;
};

// By number.
constexpr std::array<Language, Unknown + 1> Languages{{
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "nb nn no"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sr hr bs"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh_CN zh_SG"},
    {"ChineseTraditional", "zh_TW zh_HK zh_MO"},
    {"Hindi", "hi"},
    {"Unknown", ""},
}};

int Find(std::string_view locale) {
  const auto* const found = std::ranges::find_if(Languages, [&](const Language& language) {
    // Whole names are compared, so "zh" does not match the entry "zh_CN zh_SG".
    return QString(language.Locales).split(' ').contains(QString::fromUtf8(locale));
  });
  // A failed search ends one past the table, at 44, and is brought back to Unknown, 43.
  return std::min(static_cast<int>(found - Languages.begin()), Unknown);
}

}  // namespace

int Current() {
  const QLocale locale = QLocale::system();
  // A device on which nobody has chosen a language speaks English.
  return locale.language() == QLocale::C ? English : OfLocale(locale.name().toStdString());
}

int OfLocale(std::string_view locale) {
  const int regional = Find(locale);
  // "el_GR" is not listed, so "el" is tried and gives 16. "zh_TW" is found at once as 41; cut down
  // first, it would give the general Chinese, 6.
  return regional != Unknown ? regional : Find(locale.substr(0, locale.find('_')));
}

std::string Name(int language) {
  return language >= 0 && language <= Unknown ? Languages[language].Name : std::to_string(language);
}

}  // namespace halcyon::DeviceLanguage
