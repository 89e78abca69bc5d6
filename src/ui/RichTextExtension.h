#pragma once

#include <QVariant>

#include <string>

#include "platform/controls/Label.h"
#include "services/LocalizationSystem.h"

namespace halcyon::RichTextExtension {

// Fills a label with the text of a key and keeps it in the player's language. Without the service it warns and shows
// the key.
template <typename... Args>
void Translate(Label& label, std::string key, const Args&... arguments) {
  auto* texts = GameSystem::Get<LocalizationSystem>();
  if (!texts) return label.SetText(std::move(key));

  const Subscription registration = texts->Register(std::move(key), {FormatArgument(arguments)...},
                                                    [&label](std::string text) { label.SetText(std::move(text)); });
  // Kept by the label, it ends with the label or with the label's next translation.
  label.setProperty("translation", QVariant::fromValue(registration));
}

}  // namespace halcyon::RichTextExtension
