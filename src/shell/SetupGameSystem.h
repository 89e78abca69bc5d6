#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/GameSystem.h"
#include "state/PlayerProfile.h"

namespace halcyon {

class CitySetupView;
class ParadigmIconView;
class SetupView;
struct Sprite;

// What the setup screen asks of the main menu around it.
class IMainMenu {
 public:
  virtual ~IMainMenu() = default;

  virtual void ConfirmRunGame() = 0;
  virtual void ShowSaveLoad() = 0;
  virtual void HideSetupScreen() = 0;
  virtual void ShowMenu() = 0;
};

// The choices of a new game: the setup screen of the main menu collects them, a restart rewrites them, and the game
// scene begins with them. It lives for the whole run; the screen only while the main menu does.
class SetupGameSystem final : public GameSystem {
 public:
  static constexpr char DifficultyKey[] = "Difficulty";
  // How far the chosen difficulty's frame and paradigm's ring swell as they blink.
  static constexpr float BlinkScale = 1.03f;
  // A tap's own touch must not close the tooltip that it opened.
  static constexpr float TooltipGrace = 0.1f;

  SetupGameSystem();
  ~SetupGameSystem() override;

  void Initialize() override { Add(*this); }
  // The main menu's start: wires the screen's controls, registers, and deals the first cards.
  void Initialize(SetupView& screen, IMainMenu& menu);
  // The main menu is going, and its screen with it.
  void Release(const SetupView& screen);

  // A city with its default paradigm and ruler, on Normal.
  static PlayerProfile DefaultProfile(const GameModel& city);
  // Goes through the loading screen to a new game, which replaces the one in memory.
  void BeginGame(PlayerProfile profile);

  // A new setup, which forgets the game in memory.
  void Show();
  // Each frame of the main menu.
  void Update() override;
  void SelectLevel(int index);
  void ScrollCities(bool right);
  void ShowCityDetails(CitySetupView& card);
  void SelectParadigm(ParadigmIconView& icon);
  void OnParadigmClick(ParadigmIconView& icon);
  void ShowParadigmTooltip(ParadigmIconView& icon);
  void OnRulerNameEntered(const std::string& value);
  void OnBackClick();

  CitySetupView& CentralCity() const;
  // The name typed, or else the city's own ruler.
  std::string GetRulerName(const GameModel& model) const;
  // The cities of the three cards after a scroll, as places in the list; it wraps around at both ends.
  std::array<int, 3> GetCitiesIndexes(bool right) const;
  int CheckCityIndex(int index) const;

  // For the rows of the save window: nothing when there is no such city or paradigm.
  const Sprite* GetCityBannerIcon(std::string_view cityId) const;
  const Paradigm* GetParadigmIcon(std::string_view cityId, std::string_view paradigmId) const;

  std::optional<PlayerProfile> Profile;

 private:
  void ShowCards(std::array<int, 3> indexes);
  int IndexOf(const GameModel* model) const;

  std::vector<const GameModel*> _cities;
  SetupView* _screen = nullptr;
  IMainMenu* _menu = nullptr;
  ParadigmIconView* _activeParadigmTooltip = nullptr;
  double _showTooltipTime = 0;
  bool _pressOnOpenTooltip = false;
  std::string _enteredRulerName;
};

// A name of nothing but blanks is no name.
inline bool IsBlank(std::string_view name) { return name.find_first_not_of(" \t") == std::string_view::npos; }

inline SetupGameSystem& GameSetup() { return GameSystem::Require<SetupGameSystem>(); }

}  // namespace halcyon
