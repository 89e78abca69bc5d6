// Feeds the save reader arbitrary bytes, and saves whose values were changed in place. A save that it accepts must
// come back the same through the writer.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string_view>

#include "state/Content.h"
#include "state/SaveData.h"

using namespace halcyon;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// As the reader parses: a float reads back to the bit, and the members keep their order.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Enough for a sanitized game to play in a few minutes.
constexpr std::size_t MostKept = 1000;
constexpr std::size_t MostRemembered = 64;

// Saves that were accepted, for the changes in place to start from when the input is no save at all.
std::vector<std::string>& Remembered() {
  static std::vector<std::string> saves;
  return saves;
}

void Remember(std::string_view input) {
  static std::minstd_rand chance;
  if (Remembered().size() < MostRemembered) {
    Remembered().emplace_back(input);
  } else {
    Remembered()[chance() % MostRemembered] = input;
  }
}

// With HALCYON_FUZZ_ACCEPTED naming a folder, accepted saves are kept there, one for each game that they hold, so
// that a sanitized game can play them.
void Keep(std::string_view input, const std::string& written) {
  static const char* folder = std::getenv("HALCYON_FUZZ_ACCEPTED");
  static std::set<std::size_t> kept;
  const std::size_t game = std::hash<std::string>()(written);
  if (!folder || kept.size() == MostKept || !kept.insert(game).second) return;
  std::ofstream(std::filesystem::path(folder) / (std::to_string(game) + ".bin"), std::ios::binary) << input;
}

// Values that break assumptions, of the kind that the reader takes there: edges of the integer and float types, any
// byte, a count a little off.
Json OddValue(std::minstd_rand& chance, const Json& old) {
  using Int = std::numeric_limits<std::int32_t>;
  constexpr std::int64_t integers[] = {0, 1, -1, 2, 3, 7, 8, 9, 10, 100, 128, 255, 65535, Int::max(), Int::min()};
  constexpr float floats[] = {0.0f, -0.0f, 0.5f, -1.0f, 1e30f, -1e30f, 3e38f, 1e-40f};
  constexpr std::string_view notNumbers[] = {"NaN", "Infinity", "-Infinity"};
  if (old.is_boolean()) return !old.get<bool>();
  if (old.is_number_float()) {
    if (chance() % 4 == 0) return notNumbers[chance() % std::size(notNumbers)];
    return floats[chance() % std::size(floats)];
  }
  switch (chance() % 3) {
    case 0: return integers[chance() % std::size(integers)];
    case 1: return static_cast<std::int64_t>(chance() % 256);
    default: return old.get<std::int64_t>() + static_cast<int>(chance() % 5) - 2;
  }
}

bool IsLeaf(const Json& node) { return node.is_number() || node.is_boolean(); }

// Changes the leaf that the countdown ends on.
bool ChangeOne(Json& node, std::minstd_rand& chance, std::size_t& countdown) {
  if (IsLeaf(node) && countdown-- == 0) {
    node = OddValue(chance, node);
    return true;
  }
  if (node.is_structured()) {
    for (auto& child : node) {
      if (ChangeOne(child, chance, countdown)) return true;
    }
  }
  return false;
}

std::size_t CountLeaves(const Json& node) {
  std::size_t count = IsLeaf(node);
  if (node.is_structured()) {
    for (const auto& child : node) count += CountLeaves(child);
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Content& content = Records();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::optional<SaveData> save = ReadSave(input, content);
  if (!save) return 0;
  const std::string written = WriteSave(*save);
  const std::optional<SaveData> again = ReadSave(written, content);
  if (!again || WriteSave(*again) != written) {
    std::fputs("fuzz-saves: an accepted save does not come back the same through the writer\n", stderr);
    std::abort();
  }
  Keep(input, written);
  Remember(input);
  return 0;
}

// Half the time the bytes change blindly. The other half a save that was accepted gets a few odd numbers, so that the
// game is tried with values that the reader lets pass as often as the parser is tried.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  std::minstd_rand chance(seed);
  if (chance() % 2 || Remembered().empty()) return LLVMFuzzerMutate(data, size, maxSize);
  Json json = Json::parse(Remembered()[chance() % Remembered().size()]);
  const std::size_t leaves = CountLeaves(json);
  for (unsigned changes = 1 + chance() % 3; changes > 0 && leaves > 0; --changes) {
    std::size_t countdown = chance() % leaves;
    ChangeOne(json, chance, countdown);
  }
  const std::string text = json.dump();
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::copy(text.begin(), text.end(), data);
  return text.size();
}
