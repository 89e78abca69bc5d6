/*
 * Checks how the localization system reads text tables, fills and decorates texts, shortens
 * numbers, builds names and switches languages. The fixture starts each of its tests in English by
 * saving that choice and initializing the service. Tests that need particular texts load a small
 * table, which replaces the previous one. Labels are covered too: they must follow a change of
 * table, and without the service they show their key.
 */
#include "platform/DeviceLanguage.h"
#include "platform/Preferences.h"
#include "services/IconTags.h"
#include "services/LocalizationSystem.h"
#include "state/CityContext.h"
#include "state/Languages.h"
#include "support/SandboxTest.h"
#include "ui/RichTextExtension.h"

namespace halcyon {
namespace {

using testing::ElementsAre;
using testing::Pair;

// These numbers belong to the same numbering as DeviceLanguage, so they can be saved as the
// selected language and compared with its results.
constexpr int French = 14;
constexpr int German = 15;
constexpr int Greek = 16;
constexpr int Polish = 27;

class LocalizationSystemTest : public SandboxTest {
 protected:
  LocalizationSystemTest() { StartWith(DeviceLanguage::English); }

  void StartWith(int language) {
    // Initialize picks up the saved choice, so the preference must be set before it runs.
    Preferences::SetInt("SelectedLocalization", language);
    _texts.Initialize();
  }

  // GetNextLanguage steps through the items in this order. The list is declared before the service
  // because members are built in order and the service takes it in its constructor.
  const Languages _languages{{{"en", DeviceLanguage::English, {}}, {"", French, {}}, {"en", Greek, {}}}};
  LocalizationSystem _texts{_languages};
};

TEST_F(LocalizationSystemTest, ReadsOnlyLinesOfTwoQuotedFields) {
  _texts.LoadTable(R"(# A comment
"comma", "text";
"one"
"three" "a" "b"
"a\nb" "c\nd\te"
"empty" "")");
  EXPECT_EQ(Text("comma"), "text");
  // Escapes are decoded in the text but not in the key: the key keeps its backslash and n, while
  // the text gets a real line break and tab.
  EXPECT_EQ(Text(R"(a\nb)"), "c\nd\te");
  EXPECT_EQ(Text("empty"), "");
  // The lines with one or three fields are skipped. The key common_million came with the English
  // table and is gone, since a load replaces everything.
  for (const char* key : {"one", "three", "common_million"}) EXPECT_FALSE(_texts.HasText(key)) << key;

  _texts.LoadTable("\"twice\" \"a\"\r\n\"twice\" \"b\"\r\n");
  EXPECT_TRUE(TakeLog(LogType::Error, "twice"));
}

TEST_F(LocalizationSystemTest, ShowsFaultyTextsSilentlyAndTellsOnlyItsWatchers) {
  _texts.LoadTable(R"("pair" "{0} and {1}")");
  std::vector<std::pair<TextFault, std::string>> faults;
  const auto watch = _texts.OnFault([&](TextFault fault, std::string_view key) { faults.emplace_back(fault, key); });

  // Tags inside an argument become sprites as well.
  EXPECT_EQ(Text("pair", 1, "[stat_popl]"), "1 and <sprite=0>");
  // A missing argument gives an error text naming the key, while a missing key is shown as it
  // stands, with neither slots nor tags replaced.
  EXPECT_EQ(Text("pair", 1), "Error at string: 'pair'");
  EXPECT_EQ(Text("[stat_gold] {0}", 1), "[stat_gold] {0}");
  EXPECT_THAT(faults, ElementsAre(Pair(TextFault::BadFormat, "pair"), Pair(TextFault::MissingKey, "[stat_gold] {0}")));
}

TEST_F(LocalizationSystemTest, TurnsTagWordsIntoSprites) {
  // In the doubled brackets only the inner pair belongs to the tag, so the outer pair remains.
  // Unknown words and tags that are not closed directly after the word stay unchanged.
  EXPECT_EQ(_texts.ReplaceTags("a[stat_gold]b [[stat_power]] [other] [stat_gold x] [stat_gold <color=green>"),
            "a<sprite=5>b [<sprite=13>] [other] [stat_gold x] [stat_gold <color=#348608>");

  // The position in this list is the sprite number, from population at 0 to power at 13.
  std::string tags;
  for (const char* id : {"population", "production", "culture", "army", "fleet", "gold", "settlers", "scouts",
                         "generals", "traders", "envoys", "defense", "relation", "power"}) {
    tags += ToIconTag(id);
  }
  EXPECT_EQ(_texts.ReplaceTags(tags),
            "<sprite=0><sprite=1><sprite=2><sprite=3><sprite=4><sprite=5><sprite=6><sprite=7><sprite=8><sprite=9>"
            "<sprite=10><sprite=11><sprite=12><sprite=13>");
  EXPECT_EQ(ToIconTag("general"), "[stat_general]");
  EXPECT_EQ(ToIconTag("scout"), "");
}

TEST_F(LocalizationSystemTest, ShortensNumbers) {
  const struct {
    float Number;
    const char* Rounded;
    const char* Truncated;
  } cases[] = {
      {0, "0", "0"},
      {-0.004f, "0", "0"},
      {12.345f, "12.3", "12.34"},
      {150.7f, "150", "150"},
      {-150.7f, "-150.7", "-150.7"},
      {999.4f, "999", "999"},
      {1234, "1.2K", "1.2K"},
      {1290, "1.3K", "1.2K"},
      {-2500, "-2.5K", "-2.5K"},
      {123'456, "123K", "123.4K"},
      {124'500, "124K", "124.5K"},
      {2.5e6f, "2.5M", "2.5M"},
      {123.46e6f, "123.5M", "123.4M"},
      {5e9f, "5B", "5B"},
  };
  for (const auto& [number, rounded, truncated] : cases) {
    EXPECT_EQ(_texts.ReplaceNumber(number), rounded);
    EXPECT_EQ(_texts.ReplaceNumberTruncated(number), truncated);
  }
  EXPECT_EQ(_texts.ToModifier(0), "+0");
  EXPECT_EQ(_texts.ToModifier(-3), "-3");
  EXPECT_EQ(_texts.ToModifier(1500), "+1.5K");
}

TEST_F(LocalizationSystemTest, NamesBothLevelsOfALineByTheFirst) {
  _texts.LoadTable(R"("construction_title_walls_1" "Walls {0}")");
  // The name walls_2 is looked up as walls_1, and the level fills the slot. The two lookups below
  // find no text, so they return the key that was asked for.
  EXPECT_EQ(_texts.GetConstructionName("walls_2", 2), "Walls 2");
  EXPECT_EQ(_texts.GetConstructionName("walls_1_1", 1), "construction_title_walls_1_1");
  EXPECT_EQ(_texts.GetTechName("crops_2", 2), "tech_title_crops_1");
}

TEST_F(LocalizationSystemTest, AColonyGoesByTheTypeItWasGiven) {
  City record;
  record.CityType = CityType::War;
  CityContext city(record);
  EXPECT_EQ(_texts.CityTypeToText(city), "Warlike");
  city.Status = CityStatus::Colony;
  // The record still says War, but a colony ignores it and has no type text until it is given one.
  EXPECT_EQ(_texts.CityTypeToText(city), "");
  city.ColonyType = CityType::Trade;
  EXPECT_EQ(_texts.CityTypeToText(city), "Mercantile");
}

TEST_F(LocalizationSystemTest, CyclesThroughLanguagesAndFallsBackOnEnglish) {
  EXPECT_EQ(_texts.GetNextLanguage(true).Language, French);
  // Going back from the first language wraps round to the last.
  EXPECT_EQ(_texts.GetNextLanguage(false).Language, Greek);
  StartWith(Greek);
  EXPECT_EQ(_texts.GetNextLanguage(true).Language, DeviceLanguage::English);
  EXPECT_EQ(_texts.GetNextLanguage(false).Language, French);

  // The warning uses the language's name if it has one, otherwise its number, as with -7.
  for (const auto& [language, name] : {std::pair{French, "French"}, {Polish, "Polish"}, {-7, "-7"}}) {
    StartWith(language);
    EXPECT_TRUE(TakeLog(LogType::Warning, std::string("Unsupported language: ") + name));
    EXPECT_EQ(_texts.SelectedLanguage(), DeviceLanguage::English);
    EXPECT_EQ(Text("common_million"), "M");
  }
}

TEST(DeviceLanguage, IsFoundFromTheLocale) {
  EXPECT_EQ(DeviceLanguage::OfLocale("de_AT"), German);
  EXPECT_EQ(DeviceLanguage::OfLocale("en_GB"), DeviceLanguage::English);
  EXPECT_EQ(DeviceLanguage::OfLocale("zh_TW"), 41);
  EXPECT_EQ(DeviceLanguage::OfLocale("cy_GB"), DeviceLanguage::Unknown);
}

TEST_F(LocalizationSystemTest, RetranslatesLivingLabelsFromTheirLatestKey) {
  _texts.LoadTable(R"("turn" "Turn {0}")");
  Label label;
  RichTextExtension::Translate(label, "year");
  RichTextExtension::Translate(label, "turn", 4);
  auto dead = std::make_unique<Label>();
  RichTextExtension::Translate(*dead, "dead");
  dead.reset();
  EXPECT_EQ(label.Text(), "Turn 4");

  _texts.LoadTable(R"("turn" "Tour {0}")");
  // Neither "year" nor "dead" has a text, so asking for either would raise a fault. The watcher
  // starts only now because the first translations above did ask for them.
  const auto watch =
      _texts.OnFault([](TextFault, std::string_view key) { ADD_FAILURE() << "Still asked for " << key; });
  _texts.UpdatedTranslation();
  EXPECT_EQ(label.Text(), "Tour 4");
}

// This test does not use the fixture, so no service exists and the argument is ignored.
TEST(RichTextExtension, ShowsTheKeyWithoutTheService) {
  Label label;
  RichTextExtension::Translate(label, "turn", 4);
  EXPECT_EQ(label.Text(), "turn");
}

}  // namespace
}  // namespace halcyon
