#pragma once

#include "platform/controls/Image.h"

namespace halcyon {

// The maker's picture, which flashes up with its sound on the first start of a run and fades away.
class SplashView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Image, image);
  Q_PROPERTY(float alpha READ Alpha NOTIFY changed)

 public:
  // Before the sound, and for the panel's own fade at the end.
  static constexpr float Lead = 0.5f;
  static constexpr float PanelFade = 0.1f;

  explicit SplashView(Node* parent);

  // Calls `done` once the splash is gone: at once, when it has been shown in this run before.
  void Play(std::function<void()> done);
  float Alpha() const { return _alpha; }

  // A run begins, and the next menu shows the splash again.
  static void ResetRun() { _splashShown = false; }
  static bool Shown() { return _splashShown; }

 private:
  Routine Run(std::function<void()> done);
  void SetAlpha(float alpha) { Assign(_alpha, alpha); }

  float _alpha = 1;
  static inline bool _splashShown = false;
};

}  // namespace halcyon
