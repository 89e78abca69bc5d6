/*
 * Gives the autosave interval from the player's preferences and the public addresses from
 * settings.toml. The file is loaded again at each request, so nothing is cached between calls, and
 * a fault in it ends as a warning and an empty address.
 */
#include "state/Config.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "state/ContentError.h"
#include "state/loading/TomlValue.h"

namespace halcyon {
namespace {

constexpr const char* AutosaveKey = "Autosave";
// Used while the preferences hold no value.
constexpr int DefaultAutosave = 3;
// Begins the query itself, so an address in the file has to come without one.
constexpr std::string_view CampaignQuery = "?utm_source=ke_halcyon&utm_medium=button";

// Asked for on a click or while an error is reported, where a faulty file must not throw.
std::string Address(std::string_view key) {
  try {
    // A fault anywhere in the file affects each address, since the whole file is loaded for one
    // key.
    return TomlValue::Load(Files::DataFolder() / "settings.toml")[key].Text();
  } catch (const ContentError& error) {
    Log::Warning(error.what());
    return {};
  }
}

std::string CampaignLink(std::string_view key) {
  std::string address = Address(key);
  // An unset address stays empty, so the caller can still tell that there is no link.
  if (!address.empty()) address += CampaignQuery;
  return address;
}

}  // namespace

int Config::Autosave() { return Preferences::GetInt(AutosaveKey, DefaultAutosave); }

void Config::SetAutosave(int turns) {
  Preferences::SetInt(AutosaveKey, turns);
  Preferences::Save();
}

std::string Config::Website() { return CampaignLink("Website"); }
std::string Config::Vantrel() { return Address("Vantrel"); }
std::string Config::Support() { return Address("Support"); }
std::string Config::Facebook() { return CampaignLink("Facebook"); }
std::string Config::Twitter() { return CampaignLink("Twitter"); }
std::string Config::Vk() { return CampaignLink("Vk"); }
std::string Config::Weibo() { return CampaignLink("Weibo"); }
std::string Config::Discord() { return CampaignLink("Discord"); }
std::string Config::Youtube() { return CampaignLink("Youtube"); }
std::string Config::ReportAddress() { return Address("ReportAddress"); }

}  // namespace halcyon
