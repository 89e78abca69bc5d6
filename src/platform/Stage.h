#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Broadcast.h"

namespace halcyon {

class Node;
class Scene;

// Puts views on a screen. A layout is named by its module and file: "Shell/GameScreen".
class IPresenter {
 public:
  virtual ~IPresenter() = default;

  // Loads a layout in the background, if that has not begun yet, and tells how far it has come, from 0 to 1.
  virtual float Prepare(const std::string& layout) = 0;
  virtual void Present(Node& view, const std::string& layout) = 0;
  virtual void Withdraw(Node& view) = 0;
};

// Runs one scene at a time, beneath the views that outlive every scene. Without a presenter it runs them unseen.
class Stage {
 public:
  explicit Stage(IPresenter* presenter);
  ~Stage();

  void AddScene(const std::string& name, std::string layout, std::function<std::unique_ptr<Scene>()> make);
  // The view must outlive the stage.
  void KeepAcrossScenes(Node& view, const std::string& layout);

  // Loads a scene in the background, to be activated later by LoadScene. Tells the progress, from 0 to 1.
  float PrepareScene(const std::string& name);
  void LoadScene(const std::string& name);
  void UnloadScene();

  Scene* ActiveScene() const { return _scene.get(); }

 private:
  struct Recipe {
    std::string Layout;
    std::function<std::unique_ptr<Scene>()> Make;
  };

  IPresenter* _presenter;
  std::map<std::string, Recipe> _recipes;
  std::vector<Node*> _kept;
  std::unique_ptr<Scene> _scene;
  Subscription _update;
};

}  // namespace halcyon
