/*
 * Compares the shipped text tables of all listed languages with the English one. Each table is
 * first checked alone for unreadable lines, repeated keys and unbalanced markup. Then its keys
 * must match the English keys in both directions, and each text must keep the same slots, icons
 * and tags as its English counterpart.
 */
#include <gmock/gmock.h>

#include <map>
#include <ranges>
#include <regex>
#include <set>

#include "platform/DeviceLanguage.h"
#include "platform/Files.h"
#include "services/LocalizationSystem.h"
#include "state/Content.h"

namespace halcyon {
namespace {

std::string TableOf(const LanguageItem& language) {
  // A file that cannot be read counts as an empty table, which then fails as missing texts.
  return Files::Read(Files::DataFolder() / "Localization" / (language.Code + ".txt")).value_or("");
}

// A multiset counts repeats but ignores order, so a translation may move a slot but not drop or
// double it.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::multiset<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
    found.insert(match->str());
  return found;
}

// What a text must keep in every language: the slots for its figures, its icons and its markup.
struct Frame {
  std::multiset<std::string> Slots;
  std::multiset<std::string> Icons;
  std::multiset<std::string> Tags;

  explicit Frame(const std::string& text) {
    static const std::regex doubledBrace(R"(\{\{|\}\})"), slot(R"(\{\d+(:[^}]*)?\})"), icon(R"(\[\w+\])"),
        tag("<[^>]*>");
    // Doubled braces stand for literal ones and are removed first, so {{0}} is no slot, while
    // {{{0}}} still leaves {0}. A slot includes its number format, so {0:0.#} does not match {0}.
    Slots = Matches(std::regex_replace(text, doubledBrace, ""), slot);
    Icons = Matches(text, icon);
    Tags = Matches(text, tag);
  }

  bool operator==(const Frame&) const = default;
};

// Whether every tag that encloses words is closed, in the order it was opened.
bool IsBalanced(const std::string& text) {
  static const std::regex tag("<(/?)([a-z]+)[^>]*>");
  // These tags enclose nothing and have no closing partner.
  static const std::set<std::string> standAlone{"pos", "sprite"};
  std::vector<std::string> open;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), tag); match != std::sregex_iterator(); ++match) {
    const std::string name = (*match)[2];
    if (standAlone.contains(name)) continue;
    if ((*match)[1].length() == 0) {
      open.push_back(name);
    } else if (open.empty() || open.back() != name) {
      // A closing tag must match the latest one still open: in <b><i></b> the open tag is i, so
      // the text fails.
      return false;
    } else {
      open.pop_back();
    }
  }
  return open.empty();
}

// Each table's own faults: a line that holds quotes but not a key and a text is lost without a word.
void ExpectSoundTable(const std::string& table) {
  for (const auto piece : std::views::split(table, '\n')) {
    const std::string_view line(piece.begin(), piece.end());
    if (line.starts_with('#')) continue;
    // A key and a text take exactly four quotes.
    EXPECT_TRUE(std::ranges::count(line, '"') == 0 || std::ranges::count(line, '"') == 4) << "unread: " << line;
  }
  std::set<std::string> keys;
  for (const TextLine& line : LocalizationSystem::ReadTable(table)) {
    EXPECT_TRUE(keys.insert(line.Key).second) << "twice: " << line.Key;
    EXPECT_TRUE(IsBalanced(line.Text)) << line.Key << ": " << line.Text;
  }
}

TEST(TextTables, EveryLanguageTellsEveryTextWithTheSameFiguresIconsAndMarkup) {
  const auto& languages = Records().Languages.Items;
  const auto english = std::ranges::find(languages, DeviceLanguage::English, &LanguageItem::Language);
  // The item is dereferenced below, so the test must stop here if English is not listed.
  ASSERT_NE(english, languages.end());
  std::map<std::string, std::string> englishTexts;
  for (TextLine& line : LocalizationSystem::ReadTable(TableOf(*english)))
    englishTexts.emplace(std::move(line.Key), std::move(line.Text));
  ASSERT_FALSE(englishTexts.empty());

  for (const LanguageItem& language : languages) {
    SCOPED_TRACE(language.Code);
    const std::string table = TableOf(language);
    ExpectSoundTable(table);

    std::map<std::string, std::string> texts;
    for (TextLine& line : LocalizationSystem::ReadTable(table))
      texts.emplace(std::move(line.Key), std::move(line.Text));
    for (const auto& [key, text] : englishTexts) {
      const auto found = texts.find(key);
      if (found == texts.end()) {
        ADD_FAILURE() << "missing: " << key;
      } else {
        EXPECT_TRUE(Frame(found->second) == Frame(text)) << key << ": " << found->second;
      }
    }
    // The loop above finds missing keys; this one finds keys that English does not have.
    for (const auto& key : texts | std::views::keys)
      EXPECT_TRUE(englishTexts.contains(key)) << "not in English: " << key;
  }
}

}  // namespace
}  // namespace halcyon
