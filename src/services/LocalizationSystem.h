#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/GameSystem.h"
#include "platform/Broadcast.h"
#include "services/CompositeFormat.h"

namespace halcyon {

class CityContext;
struct Effect;
struct LanguageItem;
struct Languages;

enum class TextFault { MissingKey, BadFormat };

struct TextLine {
  std::string Key;
  std::string Text;
};

// The one source of every text that the player reads.
class LocalizationSystem final : public GameSystem {
 public:
  // The preference that holds the chosen language's number.
  static constexpr char LocalizationKey[] = "SelectedLocalization";

  // The record must outlive the service and hold an item for English.
  explicit LocalizationSystem(const Languages& languages);

  void Initialize() override;

  // Falls back on English. Labels keep their texts until UpdatedTranslation.
  const LanguageItem& LoadLanguage(int language);
  // Replaces the texts with those of a table: lines of a quoted key and a quoted text.
  void LoadTable(std::string_view table);
  // A table's lines in their order, escapes undone; lines without exactly two quoted fields are left out.
  static std::vector<TextLine> ReadTable(std::string_view table);
  int SelectedLanguage() const { return _selectedLanguage; }
  const LanguageItem* GetSelectedLanguageItem() const;
  const LanguageItem& GetNextLanguage(bool forward) const;

  // The text with its arguments filled in and its tags replaced. An unknown key yields itself.
  template <typename... Args>
  std::string Get(std::string_view key, const Args&... arguments) const {
    return GetWith(key, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
  }
  std::string GetWith(std::string_view key, std::span<const FormatArgument> arguments) const;
  bool HasText(std::string_view key) const { return _keys.contains(key); }

  // Hands the text to `show` now, and again at every UpdatedTranslation for as long as the subscription is kept.
  [[nodiscard]] Subscription Register(std::string key, std::vector<FormatArgument> arguments,
                                      std::function<void(std::string)> show);
  void UpdatedTranslation() { _localizedItems.Notify(); }

  // The game shows a faulty text without complaint; this tells whoever wants to know, with the key.
  [[nodiscard]] static Subscription OnFault(std::function<void(TextFault, std::string_view)> listener);

  // Turns "[stat_gold]" into its inline sprite, and the colour green into the game's own.
  static std::string ReplaceTags(std::string_view input);

  // 1234 reads "1.2K", rounded.
  std::string ReplaceNumber(float input) const;
  // The same cut off, so that it never shows more than there is, and with two decimals below 100.
  std::string ReplaceNumberTruncated(float input) const;
  static double TruncateNumber(float input, float precision);
  // With its sign: "+0", "-3".
  std::string ToModifier(float value) const;

  std::string GetCityName(std::string_view id) const;
  std::string GetRegionName(std::string_view id) const;
  std::string GetLandscapeName(std::string_view id) const;
  std::string GetStatName(std::string_view id) const;
  std::string GetTechName(std::string_view id, int level) const;
  std::string GetConstructionName(std::string_view id, int level) const;
  std::string CityTypeToText(const CityContext& city) const;
  // The suffix of the keys that name a district's workers.
  static std::string ModifyWorkerNameByCity(std::string_view location);

  // What a building, technology or city does, in words.
  std::string ConvertEffects(std::span<const Effect> effects) const;
  // One effect of a paradigm, worded by the caller's key.
  std::string ConvertEffect(std::string_view key, const Effect& value) const;

 private:
  const LanguageItem* FindLanguage(int language) const;

  const Languages& _languages;
  int _selectedLanguage;
  // Looked up for every text of every redrawn view, so by hash rather than by comparing keys down a tree.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };
  std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> _keys;
  Broadcast<> _localizedItems;
};

inline LocalizationSystem& Texts() { return GameSystem::Require<LocalizationSystem>(); }

template <typename... Args>
std::string Text(std::string_view key, const Args&... arguments) {
  return Texts().Get(key, arguments...);
}

}  // namespace halcyon
