/*
 * Words a paradigm for the player. Its id picks a row of text keys from a fixed table, and each
 * key is paired by position with one of the record's effect strings. Every line gets a sign and a
 * colour, and the joined text has its tag words replaced at the end.
 */
#include "ui/ParadigmView.h"

#include <array>
#include <map>

#include "platform/Log.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"

namespace halcyon {
namespace {

constexpr char GoodColor[] = "#01A70D";
// Wordings has a member of the same name, which hides this one there, hence the qualified name in
// its default.
constexpr char BadColor[] = "#FF0608";

// The keys that word a paradigm's effects, in the order of its effect strings. The last is its drawback.
struct Wordings {
  // Views of string literals, which last as long as the program. Text built at run time would have
  // to be stored elsewhere.
  std::vector<std::string_view> Keys;
  // Sages name their drawback's colour instead of giving it.
  std::string_view BadColor = halcyon::BadColor;
};

const std::map<std::string, Wordings, std::less<>>& AllWordings() {
  // Built on the first call and then shared. The order of the keys in a row matters: it must match
  // the record's effect strings, and moving the last key changes which line counts as the
  // drawback.
  static const std::map<std::string, Wordings, std::less<>> wordings{
      {"shipbuilding",
       {{"effect_paradigm_shipbuilding_0", "effect_paradigm_shipbuilding_1", "effect_paradigm_shipbuilding_2"}}},
      {"freedom", {{"effect_paradigm_freedom_0", "effect_paradigm_freedom_1", "effect_modify_player_war_power"}}},
      {"marble_craft",
       {{"effect_paradigm_marble_craft_0", "effect_paradigm_marble_craft_1", "effect_paradigm_marble_craft_2"}}},
      {"sacrifices",
       {{"effect_paradigm_sacrifices_0", "effect_paradigm_sacrifices_1", "effect_add_modifier_to_stat_population"}}},
      {"copper_mine",
       {{"effect_modify_player_war_power", "effect_paradigm_marble_craft_0", "effect_modify_population_limit"}}},
      {"carpentery",
       {{"effect_paradigm_carpentery_1", "effect_paradigm_carpentery_0", "effect_paradigm_shipbuilding_0"}}},
      {"fertile_grounds", {{"effect_paradigm_fertile_grounds_0", "effect_paradigm_marble_craft_0"}}},
      {"militia", {{"effect_modify_player_war_power", "effect_paradigm_marble_craft_2"}}},
      {"meadowy", {{"effect_paradigm_meadowy_0", "effect_paradigm_marble_craft_0"}}},
      {"national_guard", {{"effect_modify_player_war_power", "effect_add_modifier_to_stat_culture"}}},
      {"fishery", {{"effect_paradigm_shipbuilding_2", "effect_paradigm_shipbuilding_1"}}},
      {"dyarchy", {{"effect_paradigm_freedom_0", "effect_paradigm_marble_craft_0"}}},
      {"house_wine", {{"effect_paradigm_fertile_grounds_0", "effect_paradigm_carpentery_0"}}},
      {"mercenary", {{"effect_add_army_from_buy_mod", "effect_modify_player_war_power"}}},
      {"trade_fleet", {{"effect_paradigm_trade_fleet_0", "effect_paradigm_shipbuilding_0"}}},
      {"lending", {{"effect_add_bank_modifier", "effect_modify_population_limit"}}},
      {"feasts", {{"effect_add_modifier_to_stat_culture", "effect_paradigm_carpentery_0"}}},
      {"sages", {{"effect_add_modifier_to_stat_culture", "effect_modify_player_war_power"}, "red"}},
  };
  return wordings;
}

}  // namespace

// The id is part of the key: "militia" gives "paradigm_name_militia".
std::string ParadigmView::GetParadigmTitle(const Paradigm& model) { return Text("paradigm_name_" + model.Id); }

std::string ParadigmView::GetParadigmEffects(const Paradigm& model) {
  const auto found = AllWordings().find(model.Id);
  // An id without a row is logged and gives an empty text, so a new paradigm needs its row in the
  // table too.
  if (found == AllWordings().end()) {
    Log::Error("No effect text for " + model.Id);
    return {};
  }
  const Wordings& wordings = found->second;
  std::string text;
  // Stops at the shorter of the two lists, so neither is read past its end.
  for (std::size_t line = 0; line < wordings.Keys.size() && line < model.Effects.size(); ++line) {
    const bool drawback = line + 1 == wordings.Keys.size();
    if (!text.empty()) text += '\n';
    text += Colored(drawback ? wordings.BadColor : GoodColor,
                    (drawback ? "- " : "+ ") + Texts().ConvertEffect(wordings.Keys[line], model.Effects[line]));
  }
  // Done once over the joined text, so that tag words brought in by the converted effects are
  // replaced as well.
  return LocalizationSystem::ReplaceTags(text);
}

}  // namespace halcyon
