/*
 * Builds scenes from named recipes and runs one at a time: each frame-clock update goes to the
 * active scene, and loading withdraws and destroys the old scene before the next is made, started
 * and presented.
 */
#include "platform/Stage.h"

#include "platform/FrameClock.h"
#include "platform/Scene.h"

namespace halcyon {

Stage::Stage(IPresenter* presenter) : _presenter(presenter) {
  _update = FrameClock::OnUpdate([this] {
    if (_scene) _scene->Update();
  });
}

Stage::~Stage() {
  UnloadScene();
  // Needs no null check: without a presenter KeepAcrossScenes returns before adding anything, so
  // the list is empty.
  for (Node* view : _kept) _presenter->Withdraw(*view);
}

void Stage::AddScene(const std::string& name, std::string layout, std::function<std::unique_ptr<Scene>()> make) {
  _recipes[name] = {std::move(layout), std::move(make)};
}

void Stage::KeepAcrossScenes(Node& view, const std::string& layout) {
  if (!_presenter) return;
  _presenter->Present(view, layout);
  _kept.push_back(&view);
}

float Stage::PrepareScene(const std::string& name) {
  return _presenter ? _presenter->Prepare(_recipes.at(name).Layout) : 1;
}

void Stage::LoadScene(const std::string& name) {
  UnloadScene();
  const Recipe& recipe = _recipes.at(name);
  _scene = recipe.Make();
  _scene->Start();
  if (_presenter) _presenter->Present(*_scene, recipe.Layout);
}

void Stage::UnloadScene() {
  if (_scene && _presenter) _presenter->Withdraw(*_scene);
  _scene.reset();
}

}  // namespace halcyon
