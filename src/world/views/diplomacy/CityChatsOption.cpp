/*
 * Fills the four envoy cards and sends their clicks to EnvoyOrders. UpdateState first asks for a
 * refusal; if one has a notice, the cards are hidden and nothing more is worked out. Otherwise
 * each card gets its reward, its coloured conditions and a button that works only if the order is
 * allowed.
 */
#include "world/views/diplomacy/CityChatsOption.h"

#include <fmt/format.h>

#include "economy/StatSystem.h"
#include "services/Colored.h"
#include "services/IconTags.h"
#include "world/EnvoyOrders.h"
#include "world/views/CityTexts.h"

namespace halcyon {
namespace {

std::string_view NoticeKey(EnvoyRefusal refusal) {
  switch (refusal) {
    case EnvoyRefusal::ArabsUnited: return "diplomacy_notification_1";
    case EnvoyRefusal::Huns: return "diplomacy_notification_2";
    case EnvoyRefusal::Unexplored: return "diplomacy_notification_require_exploring";
    // An empty key means no notice, so ShowNotice brings the cards back.
    default: return {};
  }
}

}  // namespace

CityChatsOption::CityChatsOption(Node* parent) : CityTab(parent) {
  // City() is read at the click, so the order goes to the city attached then.
  Wire(_gifts, [this] { EnvoyOrders(City()).SendGifts(); });
  Wire(_changeCulture, [this] { EnvoyOrders(City()).ChangeCulture(); });
  Wire(_alliance, [this] { EnvoyOrders(City()).Alliance(); });
  Wire(_askForHelp, [this] { EnvoyOrders(City()).AskForHelp(); });
}

void CityChatsOption::UpdateState() {
  const EnvoyOrders orders(City());
  if (ShowNotice(NoticeKey(orders.Refusal()))) return;

  // With a bound of 0 the relation turns red only when it is below zero.
  Offer(_gifts, orders.CanSendGift(), Text("diplomacy_gifts_reward", Number(orders.GiftRelation())),
        Condition(0, orders.GiftCost()), "diplomacy_gifts_action");
  Offer(_changeCulture, orders.CanChangeCulture(),
        Text("diplomacy_change_culture_reward", Number(orders.CultureRelation()), Number(orders.CultureReward())),
        Condition(EnvoyOrders::RelationForCulture, orders.CultureCost()), "diplomacy_change_culture_action");
  // The modifier is a fraction, so 0.25 is shown as 25.
  Offer(_alliance, orders.CanAlly(), Text("diplomacy_alliance_reward", Number(Game().AllianceHelpArmyMod * 100)),
        Condition(EnvoyOrders::RelationForAlliance, orders.AllianceCost()), "diplomacy_alliance_action");
  Offer(_askForHelp, orders.CanAskForHelp(),
        Text("diplomacy_ask_for_help_reward", ToIconTag(City().Model().ToSell->Id), Number(orders.HelpBonus())),
        Condition(EnvoyOrders::RelationForHelp) + (orders.HelpExceedsLimit() ? ", " + Text("stat_limit") : ""),
        "diplomacy_ask_for_help_action");
}

// Each part is coloured by its own test, which lets the player see which one is missing.
std::string CityChatsOption::Condition(int relation) const {
  return fmt::format("[stat_relation] <color={}>{}+,</color> [stat_envoy] <color={}>-1</color>",
                     ColorWord(City().RelationToPlayer >= static_cast<float>(relation)), relation,
                     ColorWord(Game().Envoys.Value() > 0));
}

std::string CityChatsOption::Condition(int relation, int cost) const {
  const auto gold = static_cast<float>(cost);
  // The no-break space keeps the gold icon and its price on one line.
  return Condition(relation) + ", [stat_gold]\u00a0" +
         Colored(ColorWord(Stats().Gold().CurValue.Value() >= gold), "-" + Number(gold));
}

}  // namespace halcyon
