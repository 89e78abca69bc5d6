/*
 * Checks the sound system against the shipped sound table: volumes, event and hover sounds, and
 * the change of music between menu and cities. Tests start a game for a kind of city, wait for
 * simulated time to pass, then look at which track plays and how loud it is. A listener collects
 * the effects that are played, and reading the list empties it. Starting a game initializes the
 * sounds again, which also forgets the events already heard.
 */
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "services/SoundSystem.h"
#include "state/GameEvent.h"
#include "state/GameState.h"
#include "support/SandboxTest.h"

namespace halcyon {
namespace {

using testing::ElementsAre;
using enum SoundEffect;

class SoundSystemTest : public SandboxTest {
 protected:
  // Seconds enough for a change of track to finish, fades included.
  static constexpr float WholeSwitch = 2.1f;

  SoundSystemTest() {
    _sounds.Initialize();
    _sounds.Enabled = true;
  }
  // This runs before the members are destroyed, so the current game is dropped while the city and
  // paradigm its profile points to still exist.
  ~SoundSystemTest() override { GameState::SetCurrent(nullptr); }

  void StartGame(CityType type) {
    _city.CityType = type;
    GameState::SetCurrent(std::make_shared<GameState>(PlayerProfile{&_city, &_paradigm, "Solon"}));
    _sounds.Initialize();
    _sounds.PlayGameMusic();
  }

  // An empty name means that the source is silent.
  static std::string Track(const AudioSource& source) { return source.IsPlaying() ? source.Clip()->File().stem() : ""; }
  float Decibels(const char* parameter) const { return _sounds.Mixer().GetVolume(parameter); }
  std::vector<SoundEffect> TakeHeard() { return std::exchange(_heard, {}); }

  // The name must be in the table, because the search result is used without a check.
  static float VolumeOf(std::string_view fileName) {
    const SoundData table = SoundData::Read();
    return std::ranges::find(table.Items, fileName, &SoundItem::FileName)->Volume;
  }

  GameModel _city;
  Paradigm _paradigm;
  SoundSystem _sounds;
  std::vector<SoundEffect> _heard;
  // This is declared last because it uses both the sound system and the list, and so it is also
  // destroyed first.
  Subscription _ear = _sounds.OnEffect([this](SoundEffect effect) { _heard.push_back(effect); });
};

TEST_F(SoundSystemTest, TheShippedTableHasAFileForEverySound) {
  // The effect numbers must run from 0 to UITech without a gap.
  for (int id = 0; id <= static_cast<int>(UITech); ++id) EXPECT_GT(_sounds.GetSoundLength(SoundEffect{id}), 0) << id;
  for (const SoundItem& item : SoundData::Read().Items) EXPECT_TRUE(Files::Exists(item.Clip->File())) << item.FileName;
}

TEST_F(SoundSystemTest, VolumesReachTheirOwnParametersAndAreSavedAtOnce) {
  // Half volume is 20 * log10(0.5), or -6.02 dB. Zero has no logarithm, so silence is set to -80
  // dB.
  EXPECT_NEAR(Decibels("MusicVolume"), -6.02f, 0.01f);
  _sounds.SetMusicVolume(0);
  EXPECT_FLOAT_EQ(Decibels("MusicVolume"), -80);
  EXPECT_FLOAT_EQ(Decibels("AmbientVolume"), -80);
  EXPECT_NEAR(Decibels("SoundVolume"), -6.02f, 0.01f);
  _sounds.SetSoundVolume(100);
  EXPECT_FLOAT_EQ(Decibels("SoundVolume"), 0);
  EXPECT_FLOAT_EQ(Decibels("MusicVolume"), -80);

  // Reading the preferences again shows that the values were stored and not just held in memory.
  // The default of -1 would give away a missing entry.
  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("MusicVolume", -1), 0);
  EXPECT_EQ(Preferences::GetInt("SoundVolume", -1), 100);
}

TEST_F(SoundSystemTest, EachEventSoundsOnceAGame) {
  GameEvent trial;
  trial.EventType = EventType::Trial;
  trial.EventComplete = true;
  GameEvent mute = trial;
  mute.EventType = EventType::None;

  // The second trial is silent, and so is an event of type None, even though it is complete.
  // Initializing starts a new game, in which the trial sounds again.
  for (const GameEvent* event : {&trial, &mute, &trial}) _sounds.PlayEventSound(*event);
  EXPECT_THAT(TakeHeard(), ElementsAre(EventTrial, EventComplete));
  _sounds.Initialize();
  _sounds.PlayEventSound(trial);
  EXPECT_THAT(TakeHeard(), ElementsAre(EventTrial, EventComplete));
}

TEST_F(SoundSystemTest, AnyEffectThrottlesTheHoverSound) {
  _sounds.PlaySoundThrottleCheck(MouseOn);
  _sounds.PlaySoundThrottleCheck(MouseOn);
  Wait(1);
  // The scripted random value makes the battle sound Battle2, which then blocks the hover sound
  // that follows it at once.
  Random::Decoration().Script({0.5f});
  _sounds.PlayBattleSound();
  _sounds.PlaySoundThrottleCheck(MouseOn);
  Wait(1);
  _sounds.PlaySoundThrottleCheck(MouseOn);
  EXPECT_THAT(TakeHeard(), ElementsAre(MouseOn, Battle2, MouseOn));
}

TEST_F(SoundSystemTest, EachKindOfCityHasItsTracksOnceSoundIsEnabled) {
  _sounds.Enabled = false;
  StartGame(CityType::War);
  Wait(WholeSwitch);
  EXPECT_EQ(Track(_sounds.Background()), "");

  _sounds.Enabled = true;
  for (const auto& [type, name] : {std::pair<CityType, std::string>{CityType::War, "Sparta"},
                                   {CityType::Trade, "Corinth"},
                                   {CityType::Mega, "Athens"}}) {
    StartGame(type);
    Wait(WholeSwitch);
    EXPECT_EQ(Track(_sounds.Background()), name);
    EXPECT_EQ(Track(_sounds.Ambient()), name + "Ambient");
  }

  // Culture shares the Athens track that the Mega city left playing. Half a second in, a fade
  // would still be under way, so full volume proves that none began.
  StartGame(CityType::Culture);
  Wait(0.5f);
  EXPECT_EQ(_sounds.Background().Volume(), VolumeOf("Athens")) << "The same track plays on without a fade";
}

TEST_F(SoundSystemTest, TheMenuSilencesTheCityForGood) {
  StartGame(CityType::War);
  Wait(WholeSwitch);
  _sounds.PlayMenuMusic();
  Wait(WholeSwitch);
  EXPECT_EQ(Track(_sounds.Background()), "Menu");
  EXPECT_EQ(Decibels("AmbientVolume"), -80);
  // The music volume also drives the ambience, so raising it must not bring the city back.
  _sounds.SetMusicVolume(80);
  EXPECT_EQ(Track(_sounds.Ambient()), "");
}

TEST_F(SoundSystemTest, ALaterSwitchTakesOverFromTheFadesUnderWay) {
  // Each pass breaks off the switch to the menu after half a second, first to return to the same
  // city and then to go to another.
  for (const auto& [type, name] : {std::pair{CityType::War, "Sparta"}, {CityType::Trade, "Corinth"}}) {
    StartGame(CityType::War);
    Wait(WholeSwitch);
    _sounds.PlayMenuMusic();
    Wait(0.5f);
    StartGame(type);
    Wait(WholeSwitch);
    EXPECT_EQ(Track(_sounds.Background()), name);
    EXPECT_EQ(_sounds.Background().Volume(), VolumeOf(name));
    EXPECT_TRUE(_sounds.Ambient().IsPlaying());
    EXPECT_NEAR(Decibels("AmbientVolume"), -6.02f, 0.01f);
  }
}

TEST_F(SoundSystemTest, TheMusicWaitsOutAnEarthquakeEvenInTheMiddleOfASwitch) {
  StartGame(CityType::War);
  // The switch is still under way at this point. The music must stay silent until just after the
  // earthquake ends, then come back at full volume.
  Wait(1.5f);
  _sounds.PlaySoundAndMuteMusic(EarthQuake);
  Wait(0.2f + _sounds.GetSoundLength(EarthQuake));
  EXPECT_EQ(Track(_sounds.Background()), "");
  Wait(2.2f);
  EXPECT_EQ(Track(_sounds.Background()), "Sparta");
  EXPECT_EQ(_sounds.Background().Volume(), VolumeOf("Sparta"));
}

TEST_F(SoundSystemTest, ABrokenTableIsReportedAndCanBeReloaded) {
  // The item has no FileName, so the table is reported and the system has no effect to play, not
  // even EndTurn, which is number 8.
  SoundSystem sounds(SoundData::Parse(R"({"Items": [{"Id": 0}]})"));
  EXPECT_TRUE(TakeLog(LogType::Error, "FileName"));
  StartGame(CityType::War);
  sounds.Initialize();
  sounds.Enabled = true;
  sounds.PlaySound(EndTurn);
  EXPECT_TRUE(TakeLog(LogType::Warning, "no effect 8"));

  // This second system was never told to play a track. After the reload it takes up the music of
  // the current game's city by itself.
  sounds.ReloadSounds();
  Wait(WholeSwitch);
  EXPECT_EQ(Track(sounds.Background()), "Sparta");
}

}  // namespace
}  // namespace halcyon
