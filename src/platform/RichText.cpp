#include "platform/RichText.h"

namespace halcyon::RichText {

std::string Escape(std::string_view text) {
  constexpr std::string_view Meaningful = "<>[]{}=&";
  std::string escaped;
  for (const char letter : text) {
    if (Meaningful.find(letter) == Meaningful.npos) {
      escaped += letter;
    } else {
      escaped += "&#" + std::to_string(letter) + ';';
    }
  }
  return escaped;
}

}  // namespace halcyon::RichText
