#pragma once

#include <string>

namespace halcyon {

enum class NoticeKind { Done, Failed };

// Tells the player what became of a save or a load.
class INotices {
 public:
  virtual ~INotices() = default;

  virtual void Show(NoticeKind kind, std::string text) = 0;
};

}  // namespace halcyon
