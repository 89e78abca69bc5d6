#pragma once

#include "platform/controls/ViewList.h"
#include "shell/views/CommandView.h"

namespace halcyon {

// The links of the main menu: the web site, the support page and the networks. One without an address is hidden.
class SocialButtonsController : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_LIST(CommandView, links);

 public:
  explicit SocialButtonsController(Node* parent);
};

}  // namespace halcyon
