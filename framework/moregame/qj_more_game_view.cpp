/*
 * Fills a tile made from a template and handles its clicks. The world's state remembers the latest
 * tile: Awake registers it and OnDestroy removes it, which is how the service knows whether one is
 * showing. SetInformation finds the template's children by name, and its click handlers lead to
 * OnClick, which opens the stored address.
 */
#include "framework/moregame/qj_more_game_view.hpp"

#include <filesystem>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/ui/gif_player.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/custom_button.hpp"

namespace {

struct MoreGameViewState {
  engine::Handle<QJMoreGameView> last;
};

// A missing child or one without a Text is passed over silently, so a template may leave out a
// label.
void SetText(engine::Transform& root, const char* name, const std::string& text) {
  if (engine::Transform* child = root.FindDeep(name))
    if (auto* label = child->gameObject()->GetComponent<engine::Text>()) label->text = text;
}

}  // namespace

QJMoreGameView* QJMoreGameView::LastMoreGameView() {
  engine::World* world = engine::World::Active();
  return world ? world->Get<MoreGameViewState>().last.get() : nullptr;
}

void QJMoreGameView::Awake() { world().Get<MoreGameViewState>().last = this; }

void QJMoreGameView::OnDestroy() {
  MoreGameViewState& state = world().Get<MoreGameViewState>();
  // Clears the entry only if it is still this tile, so destroying an older one does not forget a
  // newer one.
  if (state.last.get() == this) state.last.reset();
}

void QJMoreGameView::SetInformation(const std::string& gifPath, const std::string& name, const std::string& title,
                                    const std::string& buttonText, const std::string& url) {
  engine::Transform& root = *transform();
  if (engine::Transform* gif = root.FindDeep("GifPlay")) {
    engine::GameObject* object = gif->gameObject();
    auto* player = object->GetComponent<engine::GifPlayer>();
    if (!player) player = object->AddComponent<engine::GifPlayer>();
    player->autoPlay = true;
    const std::filesystem::path persistent = world().resources().paths().persistent;
    // Strips the persistent folder: "/data/QJMoreGame/a.gif" under "/data" becomes
    // "QJMoreGame/a.gif", with forward slashes on every platform.
    const std::string relative = std::filesystem::path(gifPath).lexically_relative(persistent).generic_string();
    player->LoadPersistent(relative);
    if (auto* image = object->GetComponent<engine::Image>()) image->color = engine::Color::white();
  }
  mUrl = url;
  // The buttons keep the handler, so it holds a handle and does nothing once the view is gone.
  engine::Handle<QJMoreGameView> self(this);
  auto click = [self] {
    if (QJMoreGameView* view = self.get()) view->OnClick();
  };
  if (engine::Transform* play = root.FindDeep("Play")) {
    auto* button = play->gameObject()->GetComponent<CustomButton>();
    if (!button) button = play->gameObject()->AddComponent<CustomButton>();
    // Handlers are added, not replaced, so SetInformation is meant to be called once per tile, as
    // Show does.
    button->onClick += click;
  }
  auto* own = gameObject()->GetComponent<CustomButton>();
  if (!own) own = gameObject()->AddComponent<CustomButton>();
  own->onClick += click;
  SetText(root, "Name", name);
  SetText(root, "Title", title);
  SetText(root, "PlayText", buttonText);
  mMoregameName = name;
}

void QJMoreGameView::OnClick() { world().Get<engine::UrlOpener>().Open(mUrl); }
