#pragma once

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "platform/Input.h"
#include "platform/Stage.h"
#include "platform/Viewport.h"
#include "platform/controls/Node.h"

namespace halcyon {

// The game's window: it scales the design canvas to its size, dresses views in their layouts and feeds the input.
class Window final : public QQuickWindow, public IPresenter {
 public:
  // Must be called before the first window exists.
  static void ChooseRenderer();

  explicit Window(bool hovers);

  // Steps the frame clock in real time from now on.
  void RunClock(int framesPerSecond);

  float Prepare(const std::string& layout) override;
  void Present(Node& view, const std::string& layout) override;
  void Withdraw(Node& view) override;

  // Holds every layout, in design pixels.
  const QQuickItem& Canvas() const { return _canvas; }

 protected:
  bool event(QEvent* event) override;

 private:
  QQmlComponent& Component(const std::string& layout, QQmlComponent::CompilationMode mode);
  void FitCanvas();
  bool IsTyping() const;
  void TrackKey(const QKeyEvent& event);
  void TrackPointer(const QPointerEvent& event);

  QQmlEngine _engine;
  Viewport* _viewport;
  QQuickItem _canvas;
  std::map<std::string, std::unique_ptr<QQmlComponent>> _components;
  std::map<const Node*, std::unique_ptr<QQuickItem>> _presented;
  // By scan code, since Shift may rename a key between its press and its release.
  std::map<quint32, Key> _pressedKeys;
  QTimer _frames;
  QElapsedTimer _sinceFrame;
};

}  // namespace halcyon
