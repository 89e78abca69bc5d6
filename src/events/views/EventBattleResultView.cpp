#include "events/views/EventBattleResultView.h"

#include "core/Numbers.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"

namespace halcyon {

std::string EventBattleResultView::LossLines(const BattleSide& side, float losses) {
  // Negated as a float: a loss that saturates at the smallest whole number has no whole negative.
  const std::string army = Text("battle_army", Texts().ReplaceNumber(-static_cast<float>(SafeFloorToInt(losses))));
  return LocalizationSystem::ReplaceTags(Colored(ColorWord(side.IsPlayer), Text(side.NameId) + "\n" + army));
}

void EventBattleResultView::Show(GameEventContext& ctx, const EventText& text, const BattleResult& result) {
  Open(ctx, text.Title, {});
  const auto lossesOf = [&](const BattleSide& side) {
    return side.IsPlayer ? result.PlayerCasualty : result.EnemyCasualty;
  };
  _army1.SetText(LossLines(result.Attacker, lossesOf(result.Attacker)));
  _shield1.SetSprite(result.Attacker.Shield);
  _army2.SetText(LossLines(result.Defender, lossesOf(result.Defender)));
  _shield2.SetSprite(result.Defender.Shield);
  _result.SetText(text.Text);
  // Whatever the event says, a fight that is over can be left.
  closeButton()->SetInteractable(true);
  SetActive(true);
}

}  // namespace halcyon
