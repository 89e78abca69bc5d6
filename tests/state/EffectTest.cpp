/*
 * Checks how effect texts are parsed and how their amounts are scaled. The parser tests need no
 * game and look at the parsed fields or at IsValid. CorrectedAmount is tested with a small city as
 * the current game, since an effect may name a building as its source.
 */
#include "state/Effect.h"
#include "state/EffectScaling.h"
#include "state/GameState.h"
#include "state/SmallContent.h"

namespace halcyon {
namespace {

TEST(Effect, NumbersHaveThreeStyles) {
  constexpr auto No = std::nullopt;
  // Float takes a number within float range, Whole needs one without a fraction that fits an int,
  // and Integer also refuses a point or an exponent, so 4e1 is a whole 40 but no integer. 16777217
  // is 2^24 + 1, which a float rounds to 16777216; the int columns show that it is not read
  // through a float.
  const struct {
    std::string Text;
    std::optional<float> Float;
    std::optional<int> Whole, Integer;
  } cases[] = {
      {"40", 40, 40, 40},    {" +40 ", 40, 40, 40}, {"-3", -3, -3, -3},
      {"40.0", 40, 40, No},  {"4e1", 40, 40, No},   {"2.5", 2.5f, No, No},
      {".5", 0.5f, No, No},  {"3e9", 3e9f, No, No}, {"16777217", 16777216.0f, 16777217, 16777217},
      {"1,000", No, No, No}, {"abc", No, No, No},   {"+-1", No, No, No},
      {"nan", No, No, No},   {"1e99", No, No, No},  {" ", No, No, No},
  };
  const auto read = [](const std::string& text, auto field) {
    const Effect effect = Effect::Parse(text);
    return effect.IsValid() ? std::optional(effect.*field) : std::nullopt;
  };
  for (const auto& [text, asFloat, asWhole, asInteger] : cases) {
    EXPECT_EQ(read("add_bank_modifier=" + text, &Effect::Value), asFloat) << text;
    EXPECT_EQ(read("add_fleet_limit=" + text, &Effect::Amount), asWhole) << text;
    EXPECT_EQ(read("add_free_army_bonus=" + text, &Effect::Amount), asInteger) << text;
  }
}

TEST(Effect, ParametersLandInTheirFieldsAndEmptyOnesVanish) {
  // Empty parts between separators are dropped, so the stray = and | signs shift nothing: "all" is
  // still the first parameter, and the last one names the source.
  const Effect capacity = Effect::Parse("=add_capacity_to_location==all=2=of||farm_1=");
  EXPECT_TRUE(capacity.IsValid());
  EXPECT_EQ(capacity.Key, EffectKey::AddCapacityToLocation);
  EXPECT_EQ(std::tie(capacity.LocationId, capacity.Amount, capacity.SourceId), std::tuple("all", 2, "farm_1"));

  const Effect modifier = Effect::Parse("add_modifier_to_stat=gold=8=0.1");
  EXPECT_EQ(modifier.IndexAs<StatModifierType>(), StatModifierType::FromDefaults);
  EXPECT_EQ(std::tie(modifier.StatId, modifier.Value), std::tuple("gold", 0.1f));

  EXPECT_TRUE(Effect::Parse("add_value_to_stat=army=10=max").RaisesLimit);
  EXPECT_FALSE(Effect::Parse("add_value_to_stat=army=10").RaisesLimit);
  EXPECT_EQ(Effect::Parse("ares_monument=2").Amount, 2);
}

TEST(Effect, WhatTheRulesCouldNotApplyIsInvalid) {
  // Several of these are close to a text that parses: a capital A in the key, index 15 in place of
  // 8, wine in place of gold, monument level 6 in place of 2.
  for (const char* text :
       {"", "Add_bank_modifier=1", "add_bank_modifier", "add_modifier_to_stat=gold=15=1",
        "add_modifier_to_stat=wine=8=1", "add_limit_modifier_to_stat=gold=1", "add_free_stat_every_turns=3=5",
        "special_stat_turn_mod=-1=1", "unlock_special_stat=5", "add_city_raid_stat_modifier=troy=5=1",
        "unlock_location=all", "add_army_limit=5=houses_1", "athens_monument=6"}) {
    EXPECT_FALSE(Effect::Parse(text).IsValid()) << text;
  }
}

using EffectScalingTest = SmallContentTest;

TEST_F(EffectScalingTest, ASourceTagScalesByTalentAndRoundsDown) {
  const Content content = Load();
  GameState::SetCurrent(std::make_shared<GameState>(PlayerProfile{content.Homes[0], content.Paradigms[0]}));

  // With no source the amount stays 7. Below, 7 x 0.8 = 5.6 gives 5, and 7 x 1.2 x 2 = 16.8 gives
  // 16.
  EXPECT_EQ(CorrectedAmount(Effect::Parse("add_population_limit=7")), 7);
  EXPECT_EQ(CorrectedAmount(Effect::Parse("add_population_limit=7=of|houses_1")), 5);  // x 0.8
  EXPECT_EQ(CorrectedAmount(Effect::Parse("add_army_limit=7=of|agoge_1")), 16);        // x 1.2, doubled in slot 20
  // The state refers to records of content, which ends with this test, so the state is dropped
  // first.
  GameState::SetCurrent(nullptr);
}

}  // namespace
}  // namespace halcyon
