/*
 * Places a row of share icons, each of which opens its service's share page for the game through
 * the host.
 */
#include "frontend/share_links.h"

#include <string>

namespace mirefall {
namespace {

constexpr std::string_view store_page = "https://store.example/store/apps/details?id=example.mirefall";
constexpr std::string_view icon_address = "http://mirefall.example/icon.png";

std::string share_link(share_service service) {
  const std::string page{store_page};
  switch (service) {
    case share_vk:
      return "http://vk.com/share.php?url=" + page +
             "&title=Mirefall&description=Roguelike/RPG&image=" + std::string(icon_address) + "&noparse=true";
    case share_facebook:
      return "https://www.facebook.com/sharer/sharer.php?u=" + page;
    case share_google_plus:
      return "https://plus.google.com/share?url=" + page;
    case share_twitter:
      return "https://twitter.com/share?url=" + page + "&text=Mirefall";
  }
  // A service without a case above gets the plain store page.
  return page;
}

}  // namespace

void place_share_icons(game_world& stage) {
  for (const share_service service : {share_vk, share_facebook, share_google_plus, share_twitter}) {
    // The service's number is also its column: number 0 stands at x 48, number 1 at 128.
    stage.spawn<social_icon>(vec2{48, 48} + vec2{80, 0} * service, service);
  }
}

social_icon::social_icon(share_service service) {
  picture = &sprite::social_icon;
  // The frame is the icon's only record of its service, and on_press casts it back, so it must not
  // be animated or changed.
  frame = service;
}

void social_icon::on_press() { stage().host.open_link(share_link(static_cast<share_service>(frame))); }

}  // namespace mirefall
