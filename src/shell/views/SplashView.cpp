/*
 * Plays the splash once per run as a single timed routine and then hands control on through a
 * callback.
 */
#include "shell/views/SplashView.h"

#include <QLoggingCategory>

#include "platform/Tween.h"
#include "services/SoundSystem.h"

namespace halcyon {
namespace {

// Off unless asked for: the bench times the start up to the first frame after this line.
Q_LOGGING_CATEGORY(SplashLog, "halcyon.splash", QtWarningMsg)

}  // namespace

SplashView::SplashView(Node* parent) : Node(parent) {
  MakeModal(Layer::Lock);
  _image.SetSprite({"ui/splash"});
}

void SplashView::Play(std::function<void()> done) {
  if (_splashShown) {
    SetActive(false);
    return done();
  }
  // Set before the routine starts, so Shown is already true while the splash plays.
  _splashShown = true;
  StartRoutine(Run(std::move(done)));
}

Routine SplashView::Run(std::function<void()> done) {
  const float length = Sounds().GetSoundLength(SoundEffect::Splash);
  SetActive(true);
  SetAlpha(1);
  _image.SetAlpha(0);
  co_await Seconds(Lead);
  Sounds().PlaySound(SoundEffect::Splash);
  // The picture's timing follows the sound: with one of 4 seconds it rises for 0.2 and fades for
  // 3.8.
  co_await Tween(0, 1, 0.05f * length, Ease::InQuad, [this](float alpha) {
    if (_image.Alpha() == 0 && alpha > 0) qCDebug(SplashLog) << "Splash in sight";
    _image.SetAlpha(alpha);
  });
  co_await Tween(1, 0, 0.95f * length, Ease::InQuad, [this](float alpha) { _image.SetAlpha(alpha); });
  co_await Tween(1, 0, PanelFade, Ease::InQuad, [this](float alpha) { SetAlpha(alpha); });
  // The callback runs while this modal panel is still active, though already faded out.
  done();
  SetActive(false);
}

}  // namespace halcyon
