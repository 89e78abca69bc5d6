/*
 * Loads one language's table of keys and texts and answers lookups from it. Initialize picks the
 * language, LoadLanguage reads its file and LoadTable swaps the map; views that used Register
 * change only when UpdatedTranslation is called afterwards. A lookup goes through GetWith, which
 * fills in the arguments, replaces the tags and reports faults to listeners shared by the whole
 * program. The names of cities, stats and the like are lookups under a prefix.
 */
#include "services/LocalizationSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "platform/DeviceLanguage.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/RichText.h"
#include "state/GameState.h"
#include "state/Languages.h"

namespace halcyon {
namespace {

// Stands for a preference that was not set, so the device's language is used.
constexpr int LanguageOfDevice = -1;

Broadcast<TextFault, std::string_view> faults;

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that contains `from` is not
  // replaced again. An empty `from` would match everywhere and must not be passed.
  for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

// What stands between each pair of double quotes.
std::vector<std::string> QuotedFields(std::string_view line) {
  std::vector<std::string> fields;
  while (true) {
    const std::size_t open = line.find('"');
    // With no opening quote, open + 1 wraps round to 0 and this search finds nothing either, so
    // one test ends the loop for a missing quote of either kind.
    const std::size_t close = line.find('"', open + 1);
    if (close == line.npos) return fields;
    fields.emplace_back(line.substr(open + 1, close - open - 1));
    line.remove_prefix(close + 1);
  }
}

// Joins without a separator: the prefix brings its own underscore.
std::string Key(std::string_view prefix, std::string_view id) { return std::string(prefix).append(id); }

// Both levels of a line go by the title of the first.
std::string TitleKey(std::string_view prefix, std::string_view id) { return ReplaceAll(Key(prefix, id), "_2", "_1"); }

}  // namespace

LocalizationSystem::LocalizationSystem(const Languages& languages)
    : _languages(languages), _selectedLanguage(DeviceLanguage::English) {}

void LocalizationSystem::Initialize() {
  GameSystem::Add(*this);
  const int chosen = Preferences::GetInt(LocalizationKey, LanguageOfDevice);
  LoadLanguage(chosen == LanguageOfDevice ? DeviceLanguage::Current() : chosen);
}

const LanguageItem& LocalizationSystem::LoadLanguage(int language) {
  const LanguageItem* item = FindLanguage(language);
  // An item without a code has no file to load, so it counts as unsupported.
  if (!item || item->Code.empty()) {
    Log::Warning("Unsupported language: " + DeviceLanguage::Name(language));
    // Used below without a null test, which is why the record must hold English.
    item = FindLanguage(DeviceLanguage::English);
  }
  _selectedLanguage = item->Language;

  const auto file = Files::DataFolder() / "Localization" / (item->Code + ".txt");
  const auto table = Files::Read(file);
  if (!table) Log::Error("Cannot read the texts in " + file.string());
  // An unreadable file still empties the table, so texts show as their keys instead of staying in
  // the previous language.
  LoadTable(table.value_or(""));
  return *item;
}

void LocalizationSystem::LoadTable(std::string_view table) {
  _keys.clear();
  for (TextLine& line : ReadTable(table)) {
    // The first of two equal keys wins. The key is copied, not moved, because the message still
    // needs it.
    if (!_keys.emplace(line.Key, std::move(line.Text)).second) Log::Error("Duplicate text key: " + line.Key);
  }
}

std::vector<TextLine> LocalizationSystem::ReadTable(std::string_view table) {
  std::vector<TextLine> lines;
  for (const auto line : std::views::split(table, '\n')) {
    // Only what is quoted counts, so a carriage return at the line's end does no harm.
    auto fields = QuotedFields({line.begin(), line.end()});
    if (fields.size() != 2) continue;
    // The table writes a line break as a backslash and an "n"; those two characters become one
    // real break, and likewise for tabs.
    lines.push_back({std::move(fields[0]), ReplaceAll(ReplaceAll(fields[1], "\\n", "\n"), "\\t", "\t")});
  }
  return lines;
}

// Points into the languages record, or is null for a number that is not in it.
const LanguageItem* LocalizationSystem::FindLanguage(int language) const {
  const auto found = std::ranges::find(_languages.Items, language, &LanguageItem::Language);
  return found != _languages.Items.end() ? &*found : nullptr;
}

const LanguageItem* LocalizationSystem::GetSelectedLanguageItem() const { return FindLanguage(_selectedLanguage); }

// Steps through the record in its order and wraps at both ends; an unknown selection starts from
// the first or the last item. Nothing is loaded until the caller passes the result to
// LoadLanguage.
const LanguageItem& LocalizationSystem::GetNextLanguage(bool forward) const {
  const auto& items = _languages.Items;
  const LanguageItem* selected = GetSelectedLanguageItem();
  if (forward) return !selected || selected == &items.back() ? items.front() : *std::next(selected);
  return !selected || selected == &items.front() ? items.back() : *std::prev(selected);
}

std::string LocalizationSystem::GetWith(std::string_view key, std::span<const FormatArgument> arguments) const {
  const auto found = _keys.find(key);
  if (found == _keys.end()) {
    faults.Notify(TextFault::MissingKey, key);
    return std::string(key);
  }
  const auto text = CompositeFormat(found->second, arguments);
  if (!text) {
    faults.Notify(TextFault::BadFormat, key);
    return fmt::format("Error at string: '{}'", key);
  }
  // Tags are replaced after the arguments are filled in, so a tag that arrives as an argument,
  // such as "[stat_gold]" from ToIconTag, becomes a sprite too.
  return ReplaceTags(*text);
}

// The arguments are fixed at registration: a later translation changes the words but not the
// figures. A view whose figures change has to register again.
Subscription LocalizationSystem::Register(std::string key, std::vector<FormatArgument> arguments,
                                          std::function<void(std::string)> show) {
  auto translate = [this, key = std::move(key), arguments = std::move(arguments), show = std::move(show)] {
    show(GetWith(key, arguments));
  };
  // Must come before the move below, which empties the function.
  translate();
  return _localizedItems.Subscribe(std::move(translate));
}

Subscription LocalizationSystem::OnFault(std::function<void(TextFault, std::string_view)> listener) {
  return faults.Subscribe(std::move(listener));
}

std::string LocalizationSystem::ReplaceTags(std::string_view input) {
  std::string text(input);
  for (std::size_t open = 0; (open = text.find('[', open)) != text.npos; ++open) {
    const std::size_t close = text.find(']', open);
    if (close == text.npos) break;

    const auto* const tag = std::ranges::find(InlineSprites, std::string_view(text).substr(open + 1, close - open - 1));
    // An unknown tag stays as written and the search resumes one character on, so in
    // "[a[stat_gold]" the inner tag is still found.
    if (tag == InlineSprites.end()) continue;
    // The sprite's number is its place in InlineSprites, so reordering that list changes the icons
    // shown.
    text.replace(open, close - open + 1, fmt::format("<sprite={}>", tag - InlineSprites.begin()));
  }
  // Matches the markup that Colored writes for a good result; red is left alone.
  return ReplaceAll(std::move(text), "color=green", "color=#348608");
}

std::string LocalizationSystem::GetCityName(std::string_view id) const { return Get(Key("city_name_", id)); }
std::string LocalizationSystem::GetRegionName(std::string_view id) const { return Get(Key("region_name_", id)); }
std::string LocalizationSystem::GetLandscapeName(std::string_view id) const { return Get(Key("region_type_", id)); }
std::string LocalizationSystem::GetStatName(std::string_view id) const { return Get(Key("stat_name_", id)); }

std::string LocalizationSystem::GetTechName(std::string_view id, int level) const {
  // The title is shared by both levels, so an id ending in "_2" is looked up with "_1" and the
  // level goes in as {0}.
  return Get(TitleKey("tech_title_", id), level);
}

std::string LocalizationSystem::GetConstructionName(std::string_view id, int level) const {
  return Get(TitleKey("construction_title_", id), level);
}

std::string LocalizationSystem::CityTypeToText(const CityContext& city) const {
  // A colony goes by the type held in its own context, any other city by its model's.
  switch (city.IsColony() ? city.ColonyType : city.Model().CityType) {
    case CityType::War: return Get("city_type_war");
    case CityType::Culture: return Get("city_type_culture");
    case CityType::Trade: return Get("city_type_trade");
    case CityType::Mega: return Get("city_type_mega");
    case CityType::Production: return Get("city_type_production");
    case CityType::None: break;
  }
  return {};
}

std::string LocalizationSystem::ModifyWorkerNameByCity(std::string_view location) {
  // The current game is tested first, so Home() is not asked before a game exists.
  return location == "temple" && GameState::Current() && Home().Id == "sparta" ? "_sparta" : "";
}

}  // namespace halcyon
