/*
 * Checks how the game's markup turns into HTML, and how names, capitals and colours are prepared
 * for display. Line and Span build the expected HTML, so a case spells out only what differs.
 */
#include <gmock/gmock.h>

#include "platform/Markup.h"
#include "platform/RichText.h"
#include "platform/TextColor.h"

namespace halcyon::RichText {
namespace {

using testing::HasSubstr;
using testing::Not;

// One line of output. Without an alignment the attribute is left out altogether.
std::string Line(const std::string& html, const std::string& alignment = "") {
  const auto attribute = alignment.empty() ? "" : " align=\"" + alignment + '"';
  return "<div" + attribute + " style=\"white-space:pre-wrap\">" + html + "</div>";
}

std::string Span(const std::string& css, const std::string& html) {
  return "<span style=\"" + css + "\">" + html + "</span>";
}

TEST(RichText, ConvertsMarkup) {
  const std::string bold = "font-weight:bold;";
  const std::string italic = "font-style:italic;";
  // An empty line gets a non-breaking space. A tag left open at a line's end opens again on the
  // next one, and tags that overlap are split into separate spans. A closing tag without a partner
  // vanishes, half of 26 makes 13 pixels, and an alignment set in mid-line waits for the next
  // line. Tags that are not understood come out as escaped text.
  const std::pair<std::string, std::string> cases[] = {
      {"a\n\n\tb", Line("a") + Line("&nbsp;") + Line("\tb")},
      {"<b>a\nb", Line(Span(bold, "a")) + Line(Span(bold, "b"))},
      {"<b>a<i>b</b>c", Line(Span(bold, "a") + Span(bold + italic, "b") + Span(italic, "c"))},
      {"<color=#102030>a</color></color>b", Line(Span("color:#102030;", "a") + "b")},
      {"<size=50%>a</size>b", Line(Span("font-size:13px;", "a") + "b")},
      {"<align=center>a<align=left>b\nc", Line("ab", "center") + Line("c", "left")},
      {"<img src=x> & 1<2", Line("&lt;img src=x&gt; &amp; 1&lt;2")},
      {"<sprite=14><color=\"x><pos=-1%>", Line("&lt;sprite=14&gt;&lt;color=\"x&gt;&lt;pos=-1%&gt;")},
  };
  for (const auto& [markup, html] : cases) EXPECT_EQ(ToHtml(markup, {.FontSize = 26}), html) << markup;
}

TEST(RichText, PositionsBecomeCellsAndSpritesPictures) {
  // Positions become widths by subtraction: 10 per cent before the first, 65 - 10 = 55 for "a",
  // and 100 - 65 = 35 for the picture.
  const auto html = ToHtml("<pos=10%>a<pos=65%><sprite=13>", {.FontSize = 26, .Density = 2});
  EXPECT_THAT(html, testing::ContainsRegex(R"(td width="10%".*td width="55%".*>a<.*td width="35%".*<img)"));
  EXPECT_THAT(html, HasSubstr("tags/stat_power?width=56&"));
}

TEST(RichText, APictureThatOpensALineStandsWhereTheLineIsAligned) {
  const auto html = ToHtml("<sprite=0> -40\n<color=red><sprite=1> -100\na <sprite=2>", {});
  // A hair space comes before a picture that opens a line, even inside a coloured span. A picture
  // in mid-line gets none, as the second check makes sure.
  EXPECT_THAT(html, testing::ContainsRegex(R"(^<div[^>]*>&#8202;<img.*<span[^>]*>&#8202;<img.*>a <img)"));
  EXPECT_THAT(html, Not(HasSubstr("a &#8202;")));
}

TEST(RichText, AnIconKeepsToWhatFollowsIt) {
  const auto html = ToHtml("a b <sprite=1> <sprite=2> -40, c", {});
  // The spaces after the icons become non-breaking, so a line cannot end between an icon and its
  // figure. The others stay as they are.
  EXPECT_THAT(html, testing::ContainsRegex(R"(>a b <img[^>]*>&nbsp;<img[^>]*>&nbsp;-40, c<)"));
}

TEST(Markup, GreekDropsItsAccentsInCapitalsAndOtherLanguagesKeepTheirs) {
  const Markup markup;
  // The result keeps the case of the letters: it is text made ready for capitals, not yet turned
  // into them.
  const auto capitals = [&](const char* text) { return markup.forCapitals(QString::fromUtf8(text)).toStdString(); };
  EXPECT_EQ(capitals("Αθήνα, Κόρινθος"), "Αθηνα, Κορινθος");
  EXPECT_EQ(capitals("ΐ, Ϊ, ΰ"), "ϊ, Ϊ, ϋ") << "the diaeresis stays";
  EXPECT_EQ(capitals("Élysée, Köln"), "Élysée, Köln");
}

TEST(RichText, AnEscapedNameHoldsNoMarkup) {
  const auto name = Escape("<b>[stat_gold]&#60;");
  EXPECT_THAT(name, Not(HasSubstr("[stat_gold]")));
  EXPECT_FALSE(IsPlain(name));
  // The ampersand of the typed "&#60;" is escaped itself, so the reader sees those characters and
  // not a bracket. ToHtml passes the references on unchanged.
  EXPECT_EQ(ToHtml(name, {}), Line("&#60;b&#62;&#91;stat_gold&#93;&#38;#60;"));
  EXPECT_TRUE(IsPlain(Escape("Περικλῆς II")));
}

TEST(RichText, ColoursKeepTheirHueButSuitTheGround) {
  // Darkened for a light ground, with green still more than twice as strong as red.
  const Color green = TextColor("#01A70D", Ground::Parchment).value();
  EXPECT_LT(green.Green, 0x80);
  EXPECT_GT(green.Green, 2 * green.Red);
  // Lightened for a dark ground: the green part rises from 0x19 to above 0x60, and red still
  // leads.
  const Color red = TextColor("#991919", Ground::Ink).value();
  EXPECT_GT(red.Green, 0x60);
  EXPECT_GT(red.Red, red.Green);
}

}  // namespace
}  // namespace halcyon::RichText
