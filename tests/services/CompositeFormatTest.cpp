/*
 * Checks a formatter that fills numbered placeholders such as {0} from a list of arguments and
 * gives no value when the format is faulty. Separate tests cover substitution, failure and the way
 * numbers are written.
 */
#include <gmock/gmock.h>

#include <limits>
#include <vector>

#include "services/CompositeFormat.h"

namespace halcyon {
namespace {

std::optional<std::string> Format(std::string_view format, const std::vector<FormatArgument>& arguments) {
  return CompositeFormat(format, arguments);
}

TEST(CompositeFormat, FillsPlaceholdersInAnyOrderAndKeepsDoubledBraces) {
  EXPECT_EQ(Format("{1} of {0}, {1}", {"Athens", 3}), "3 of Athens, 3");
  EXPECT_EQ(Format("{{{0}}} {{0}}", {7}), "{7} {0}");
  // Inserted text is not scanned again, so the argument "{1}" comes out as it stands.
  EXPECT_EQ(Format("{0}", {"{1}", "unused"}), "{1}");
}

TEST(CompositeFormat, FailsOnAMissingArgumentOrAStrayBrace) {
  // With one argument passed, "{0} {1}" fails for want of a second.
  for (const char* format : {"{0} {1}", "{0", "a } b", "{", "{}", "{x}", "{0x}", "{-1}", "{0:{0}}"}) {
    EXPECT_EQ(Format(format, {1}), std::nullopt) << format;
  }
}

// Halves round away from zero, judged on the short decimal form: 1.005f is stored slightly below
// 1.005 yet gives 1.01. A negative that rounds to zero loses its sign.
TEST(CompositeFormat, WritesNumbersAsAPersonWould) {
  const struct {
    const char* Format;
    FormatArgument Number;
    const char* Expected;
  } cases[] = {
      {"{0}", 0.3f * 100, "30"},
      {"{0}", 1.0f / 3, "0.3333333"},
      {"{0}", -0.002f, "-0.002"},
      {"{0}", 2e9f, "2000000000"},
      {"{0}", -0.0f, "0"},
      {"{0}", std::numeric_limits<int>::min(), "-2147483648"},
      {"{0}", std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {"{0:0}", 2.5f, "3"},
      {"{0:0}", -0.5f, "-1"},
      {"{0:0.#}", 0.35f, "0.4"},
      {"{0:0.#}", 0.05f, "0.1"},
      {"{0:0.#}", 99.96f, "100"},
      {"{0:0.#}", 1.96f, "2"},
      {"{0:0.#}", -0.04f, "0"},
      {"{0:0.#}", 0.0006f, "0"},
      {"{0:0.##}", 1.005f, "1.01"},
      {"{0:0.##}", 40, "40"},
      {"{0:00.0}", 7, "07.0"},
  };
  for (const auto& [format, number, expected] : cases) EXPECT_EQ(Format(format, {number}), expected) << format;
}

}  // namespace
}  // namespace halcyon
