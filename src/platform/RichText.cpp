#include "platform/RichText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/TextColor.h"

namespace halcyon::RichText {
namespace {

constexpr int Whole = 100;
constexpr int LargestSize = 400;
constexpr float SpriteToFont = 1.08f;
// The sprites are drawn dark, for parchment.
constexpr std::string_view SpriteOnInk = "&amp;silhouette=E39A58";

// A number from 0 to `most`, followed by exactly this unit.
std::optional<int> ParseNumber(std::string_view text, std::string_view unit, int most) {
  int number = 0;
  const auto [rest, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || std::string_view(rest, text.end()) != unit) return std::nullopt;
  return number >= 0 && number <= most ? std::optional(number) : std::nullopt;
}

// What lies between the opening and the first closing mark, if the text begins so.
std::optional<std::string_view> Enclosed(std::string_view text, std::string_view opening, char closing) {
  if (!text.starts_with(opening)) return std::nullopt;
  const auto end = text.find(closing);
  if (end == text.npos) return std::nullopt;
  return text.substr(opening.size(), end - opening.size());
}

class Converter {
 public:
  explicit Converter(const Style& style) : _style(style) {}

  std::string Convert(std::string_view markup) {
    while (!markup.empty()) markup.remove_prefix(Read(markup));
    EndLine();
    return _html;
  }

 private:
  static constexpr std::string_view HairSpace = "&#8202;";

  struct Cell {
    int Start = 0;
    std::string Html;
  };

  // Takes the first tag, entity or byte of the text and tells its length.
  std::size_t Read(std::string_view text) {
    constexpr int LastCodePoint = 0x10FFFF;
    if (const auto tag = Enclosed(text, "<", '>'); tag && Apply(*tag)) return tag->size() + 2;
    if (const auto code = Enclosed(text, "&#", ';'); code && ParseNumber(*code, "", LastCodePoint)) {
      Write(fmt::format("&#{};", *code));
      return code->size() + 3;
    }
    switch (text.front()) {
      case '\n': EndLine(); break;
      case '<': Write("&lt;"); break;
      case '>': Write("&gt;"); break;
      case '&': Write("&amp;"); break;
      // A line never breaks between an icon and the figure or icon that it stands for.
      case ' ': Write(_afterPicture ? "&nbsp;" : " "); break;
      default: Write(text.substr(0, 1));
    }
    return 1;
  }

  // False when this is no tag of ours.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (tag == "b") return Open(tag, "font-weight:bold");
    if (tag == "i") return Open(tag, "font-style:italic");

    const auto equals = tag.find('=');
    if (equals == tag.npos) return false;
    const auto name = tag.substr(0, equals);
    const auto value = tag.substr(equals + 1);
    if (name == "color") {
      const auto color = TextColor(value, _style.Ground);
      return color && Open(name, "color:" + color->ToHtml());
    }
    if (name == "size") {
      const auto percent = ParseNumber(value, "%", LargestSize);
      return percent && OpenSize(*percent);
    }
    if (name == "align") return Align(value);
    if (name == "sprite") return WriteSprite(value);
    if (name == "pos") return StartCell(value);
    return false;
  }

  bool Open(std::string_view name, std::string css) {
    _open.push_back({name, std::move(css), FontSize()});
    EndSpan();
    return true;
  }

  bool OpenSize(int percent) {
    const int size = std::max(1, _style.FontSize * percent / Whole);
    Open("size", fmt::format("font-size:{}px", size));
    _open.back().FontSize = size;
    return true;
  }

  // Tags need not nest: each closes the latest of its own kind, if there is one.
  bool Close(std::string_view name) {
    if (name == "align") return _nextAlignment = {}, true;
    if (name != "b" && name != "i" && name != "color" && name != "size") return false;
    const auto latest = std::find_if(_open.rbegin(), _open.rend(), [&](const Tag& tag) { return tag.Name == name; });
    if (latest != _open.rend()) _open.erase(std::next(latest).base());
    EndSpan();
    return true;
  }

  bool Align(std::string_view side) {
    if (side != "left" && side != "center" && side != "right") return false;
    _nextAlignment = side;
    return true;
  }

  bool WriteSprite(std::string_view number) {
    const auto index = ParseNumber(number, "", InlineSprites.size() - 1);
    if (!index) return false;
    const float side = std::round(static_cast<float>(FontSize()) * SpriteToFont);
    // Qt lays out a picture that opens a line as if the line were aligned left; a hair space before it keeps it
    // where the line's alignment puts it.
    if (_line.back().Html.empty()) Write(HairSpace);
    Write(fmt::format(R"(<img src="image://pictures/tags/{0}?width={1}&amp;height={1}{2}" width="{3}" height="{3}")"
                      R"( style="vertical-align:middle">)",
                      InlineSprites[*index], std::round(side * _style.Density),
                      _style.Ground == Ground::Ink ? SpriteOnInk : "", side));
    _afterPicture = true;
    return true;
  }

  bool StartCell(std::string_view position) {
    const auto start = ParseNumber(position, "%", Whole - 1);
    if (!start) return false;
    EndSpan();
    if (*start > _line.back().Start) _line.push_back({*start, {}});
    return true;
  }

  int FontSize() const {
    int size = _style.FontSize;
    for (const Tag& tag : _open) {
      if (tag.Name == "size") size = tag.FontSize;
    }
    return size;
  }

  void Write(std::string_view html) {
    _afterPicture = false;
    // A line keeps the alignment under which its first letter was written.
    if (!_alignment) _alignment = _nextAlignment;
    std::string& cell = _line.back().Html;
    if (!_inSpan && !_open.empty()) {
      cell += "<span style=\"";
      for (const Tag& tag : _open) cell += tag.Css + ';';
      cell += "\">";
      _inSpan = true;
    }
    cell += html;
  }

  void EndSpan() {
    if (std::exchange(_inSpan, false)) _line.back().Html += "</span>";
  }

  void EndLine() {
    // Qt drops a block with nothing in it.
    if (!_alignment) Write("&nbsp;");
    EndSpan();
    _html += _line.size() == 1 ? Block(_line.front().Html, *_alignment) : Row();
    _line = {Cell{}};
    _alignment.reset();
  }

  static std::string Block(std::string_view html, std::string_view alignment) {
    const auto attribute = alignment.empty() ? "" : fmt::format(R"( align="{}")", alignment);
    return fmt::format(R"(<div{} style="white-space:pre-wrap">{}</div>)", attribute, html);
  }

  std::string Row() const {
    std::string row = R"(<table width="100%" cellspacing="0" cellpadding="0"><tr>)";
    for (auto cell = _line.begin(); cell != _line.end(); ++cell) {
      const int end = std::next(cell) == _line.end() ? Whole : std::next(cell)->Start;
      row += fmt::format(R"(<td width="{}%">{}</td>)", end - cell->Start, Block(cell->Html, "left"));
    }
    return row + "</tr></table>";
  }

  struct Tag {
    std::string_view Name;
    std::string Css;
    int FontSize;
  };

  Style _style;
  std::string _html;
  std::vector<Cell> _line{Cell{}};
  std::vector<Tag> _open;
  bool _inSpan = false;
  bool _afterPicture = false;
  // Empty for the label's own alignment.
  std::string_view _nextAlignment;
  std::optional<std::string_view> _alignment;
};

}  // namespace

std::string Escape(std::string_view text) {
  constexpr std::string_view Meaningful = "<>[]{}=&";
  std::string escaped;
  for (const char letter : text) {
    if (Meaningful.find(letter) == Meaningful.npos) {
      escaped += letter;
    } else {
      escaped += fmt::format("&#{};", int{letter});
    }
  }
  return escaped;
}

bool IsPlain(std::string_view markup) { return markup.find('<') == markup.npos && markup.find("&#") == markup.npos; }

bool HasColumns(std::string_view markup) { return markup.find("<pos=") != markup.npos; }

std::string ToHtml(std::string_view markup, const Style& style) { return Converter(style).Convert(markup); }

}  // namespace halcyon::RichText
