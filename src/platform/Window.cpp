/*
 * Joins Qt Quick to the game: a timer steps the frame clock, window events become calls on Input,
 * and views get layout items on one scaled canvas. Components are cached by layout name, so
 * Prepare can begin in the background what Present later uses. A presented item lives in a map
 * keyed by its view until Withdraw erases it.
 */
#include "platform/Window.h"

#include <QDir>
#include <QGuiApplication>
#include <QStyleHints>

#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PictureProvider.h"

namespace halcyon {
namespace {

constexpr int MillisecondsPerSecond = 1000;
// After a stall the game goes on from where it was, instead of skipping its fades.
constexpr float LongestFrame = 0.1f;

Key ToKey(const QKeyEvent& event) {
  // Qt gives the number pad's digits the same key codes as the main row, so only the modifier
  // tells them apart: a 1 on the pad becomes Other, not Digit1.
  if (event.modifiers() & Qt::KeypadModifier) return Key::Other;
  switch (event.key()) {
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_F5: return Key::F5;
    case Qt::Key_F6: return Key::F6;
    case Qt::Key_1: return Key::Digit1;
    case Qt::Key_2: return Key::Digit2;
    case Qt::Key_3: return Key::Digit3;
    case Qt::Key_4: return Key::Digit4;
    case Qt::Key_5: return Key::Digit5;
    case Qt::Key_QuoteLeft: return Key::Backquote;
    default: return Key::Other;
  }
}

}  // namespace

void Window::ChooseRenderer() {
  // Emulated OpenGL costs several cores where the software renderer costs next to nothing.
  const bool hasGpu = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
  if (!hasGpu && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) setGraphicsApi(QSGRendererInterface::Software);
}

Window::Window(bool hovers) : _canvas(contentItem()) {
  _engine.addImportPath("qrc:/");
  _engine.addImageProvider("pictures", new PictureProvider);
  // A module's types are unknown until something has imported it.
  QQmlComponent(&_engine).setData("import QtQml; import Halcyon.Platform; QtObject {}", {});
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): the engine must have imported the module first
  _viewport = _engine.singletonInstance<Viewport*>(qmlTypeId("Halcyon.Platform", 1, 0, "Viewport"));
  _viewport->SetHovers(hovers);

  // The views time their own double taps, and the toolkit loses the second release of those that it sees.
  QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);

  setColor(Qt::black);
  // Scaling about the default centre would pull the canvas away from the window's corner.
  _canvas.setTransformOrigin(QQuickItem::TopLeft);
  for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged}) {
    connect(this, resized, &_canvas, [this] { FitCanvas(); });
  }
  // Another screen may have another pixel ratio, which changes the density even if the size stays.
  connect(this, &QWindow::screenChanged, &_canvas, [this] { FitCanvas(); });
}

void Window::RunClock(int framesPerSecond) {
  connect(&_frames, &QTimer::timeout, [this] {
    // The step is measured, not assumed: 20 ms gives 0.02, while a stall of 250 ms is cut to 0.1.
    FrameClock::Step(std::min(static_cast<float>(_sinceFrame.restart()) / MillisecondsPerSecond, LongestFrame));
  });
  _sinceFrame.start();
  // Whole milliseconds, so 60 frames per second becomes a 16 ms interval. The rate must be above
  // zero.
  _frames.start(MillisecondsPerSecond / framesPerSecond);
}

float Window::Prepare(const std::string& layout) {
  const QQmlComponent& component = Component(layout, QQmlComponent::Asynchronous);
  constexpr float AlmostDone = 0.99f;
  // Held below 1 while loading, so that 1 means loading is over. A layout that failed also tells
  // 1, and Present then logs the error.
  return component.isLoading() ? std::min(static_cast<float>(component.progress()), AlmostDone) : 1;
}

void Window::Present(Node& view, const std::string& layout) {
  // The mode counts only if the component is new. One that Prepare began and that is still loading
  // is not ready, and its view would not be shown.
  QQmlComponent& component = Component(layout, QQmlComponent::PreferSynchronous);
  QQmlEngine::setObjectOwnership(&view, QQmlEngine::CppOwnership);
  const QVariantMap properties{
      {"view", QVariant::fromValue(&view)}, {"parent", QVariant::fromValue(&_canvas)}, {"z", view.property("depth")}};
  // Qt crashes if asked to create a layout that did not compile.
  QObject* item = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
  if (!item) return Log::Error("Layout " + layout + " failed: " + component.errorString().toStdString());
  _presented[&view].reset(qobject_cast<QQuickItem*>(item));
}

void Window::Withdraw(Node& view) { _presented.erase(&view); }

QQmlComponent& Window::Component(const std::string& layout, QQmlComponent::CompilationMode mode) {
  auto& component = _components[layout];
  if (!component) {
    const QUrl url(QString::fromStdString("qrc:/Halcyon/" + layout + ".qml"));
    component = std::make_unique<QQmlComponent>(&_engine, url, mode);
  }
  return *component;
}

void Window::FitCanvas() {
  // The tighter side sets the scale and the other gains room: with a design of 1000 by 500, a
  // window of 2000 by 2000 scales by 2 and the canvas becomes 1000 by 1000.
  const qreal scale = std::min(width() / qreal{DesignSize.Width}, height() / qreal{DesignSize.Height});
  if (scale <= 0) return;
  _canvas.setScale(scale);
  _canvas.setSize(QSizeF(size()) / scale);
  _viewport->SetDensity(scale * devicePixelRatio());
}

bool Window::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    TrackKey(static_cast<const QKeyEvent&>(*event));
  } else if (event->isPointerEvent()) {
    TrackPointer(static_cast<const QPointerEvent&>(*event));
  } else if (event->type() == QEvent::FocusOut) {
    // Keys let go while another window has the focus send no release here.
    Input::DropAll();
  }
  return QQuickWindow::event(event);
}

bool Window::IsTyping() const {
  const QQuickItem* focused = activeFocusItem();
  // Qt keeps this class private, so it is recognised by its name.
  return focused && focused->inherits("QQuickTextInput");
}

void Window::TrackKey(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return;
  if (event.type() == QEvent::KeyPress) {
    // What is typed into a line is the line's, and none of it is a command to the game.
    Input::PressKey(_pressedKeys[event.nativeScanCode()] = IsTyping() ? Key::Other : ToKey(event));
  } else if (const auto pressed = _pressedKeys.extract(event.nativeScanCode())) {
    // Releases the key recorded at its press, even if the focus has since moved into or out of a
    // text line. A release without a recorded press is ignored.
    Input::ReleaseKey(pressed.mapped());
  }
}

void Window::TrackPointer(const QPointerEvent& event) {
  if (event.type() == QEvent::TouchCancel) Input::DropAll();
  if (event.points().isEmpty()) return;
  const QPointF position = _canvas.mapFromScene(event.points().first().position());
  Input::MovePointer({static_cast<float>(position.x()), static_cast<float>(position.y())});
  // Mouse moves carry no button and end here, after the pointer has moved, as do presses of other
  // buttons. Touch events are not single-point events and go on.
  if (event.isSinglePointEvent() && static_cast<const QSinglePointEvent&>(event).button() != Qt::LeftButton) return;
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: return Input::PressPointer();
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd: return Input::ReleasePointer();
    default: return;
  }
}

}  // namespace halcyon
