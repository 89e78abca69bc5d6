#pragma once

#include <optional>
#include <string_view>

#include "platform/Color.h"
#include "platform/RichText.h"

namespace halcyon::RichText {

// The colour in which a text that asks for this one, by name or by code, is legible on its ground.
std::optional<Color> TextColor(std::string_view asked, Ground ground);

}  // namespace halcyon::RichText
