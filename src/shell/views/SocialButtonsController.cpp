/*
 * Builds the main menu's links from one table that pairs each caption key with the Config function
 * giving its address.
 */
#include "shell/views/SocialButtonsController.h"

#include "platform/Application.h"
#include "state/Config.h"

namespace halcyon {

SocialButtonsController::SocialButtonsController(Node* parent) : Node(parent) {
  const std::pair<const char*, std::string (*)()> links[] = {{"menu_link_website", Config::Website},
                                                             {"menu_link_support", Config::Support},
                                                             {"menu_link_facebook", Config::Facebook},
                                                             {"menu_link_twitter", Config::Twitter},
                                                             {"menu_link_vk", Config::Vk},
                                                             {"menu_link_weibo", Config::Weibo},
                                                             {"menu_link_discord", Config::Discord},
                                                             {"menu_link_youtube", Config::Youtube}};
  for (const auto& [caption, address] : links) {
    CommandView& link = _links.Add();
    // The function is captured, not its result, so the address is read anew at each click.
    link.Setup(caption, [address] { Application::OpenUrl(address()); });
    // Visibility is settled once, here; an address that changes later does not show or hide its
    // button.
    link.SetActive(!address().empty());
  }
}

}  // namespace halcyon
