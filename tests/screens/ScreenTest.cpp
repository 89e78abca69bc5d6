/*
 * Carries out the touches, keys, frames and pictures that the screen tests are written in. A
 * test's point is in design pixels: PointOf finds the item drawn for a control and divides by
 * Scale, and ToWindow multiplies by it again when an event is sent. Input methods end in Step,
 * which runs the game's frame, then the layouts' animations, then the toolkit's queued calls.
 * Animations ties the toolkit's clock to the game's, so waiting costs no real time except while
 * layouts load.
 */
#include "screens/ScreenTest.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVariantAnimation>

#include "events/views/EventScreens.h"
#include "platform/Files.h"
#include "platform/FrameClock.h"
#include "screens/LayoutFaults.h"

namespace halcyon {
namespace {

// Made at the first touch, when the application already exists, and then shared by all tests of
// the process.
QPointingDevice* Finger() {
  static QPointingDevice* const finger = QTest::createTouchDevice();
  return finger;
}

// Searches depth first and gives the first match. A hidden item ends the search of its whole
// branch, so a control on a closed panel isn't found. An item without the property yields null,
// which never equals a control.
QQuickItem* FindShown(QQuickItem* item, const QObject* control, const char* property) {
  if (!item->isVisible()) return nullptr;
  if (item->property(property).value<QObject*>() == control) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = FindShown(child, control, property)) return found;
  }
  return nullptr;
}

// Adds a failure without stopping the test, so several warnings can be reported in one run. Debug
// and info messages are dropped.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) ADD_FAILURE() << message.toStdString();
}

}  // namespace

// Runs the layouts' animations and timers on the game's clock.
class ScreenTest::Animations final : public QAnimationDriver {
 public:
  Animations() {
    install();
    // Timers follow the driver only while some animation runs.
    _endless.setStartValue(0);
    // An animation from 0 to 1 that loops without end; its value is never read.
    _endless.setEndValue(1);
    _endless.setLoopCount(-1);
    _endless.start();
  }

  // In milliseconds since this driver was made, as the toolkit expects: begun at 10 s, a clock at
  // 10.25 s gives 250.
  qint64 elapsed() const override { return static_cast<qint64>((FrameClock::Time() - _began) * 1000); }

 private:
  // Set before the constructor's body runs, so elapsed already has its starting point when the
  // driver is installed.
  double _began = FrameClock::Time();
  QVariantAnimation _endless;
};

ScreenTest::ScreenTest(bool hovers) {
  // Installed first, so that warnings raised while the window is being built count too.
  qInstallMessageHandler(FailOnWarning);
  _window = std::make_unique<Window>(hovers);
  _animations = std::make_unique<Animations>();
  // A plain pointer; _window keeps the ownership.
  _presenter = _window.get();
  _window->resize(1920, 1080);
  _window->show();
}

ScreenTest::~ScreenTest() {
  // The order is set by hand. Left to themselves, the window would go before the animations, and
  // the run, which belongs to the base, last of all. The run goes first, while the window it draws
  // in still exists. Deferred deletions are then carried out before the handler is removed, so
  // warnings from them still fail the test.
  _run.reset();
  _animations.reset();
  _window.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  qInstallMessageHandler(nullptr);
}

void ScreenTest::Step() {
  // Layouts compile on a thread of their own, in real time.
  const bool isLoading = _run && SceneLoader().IsActive() && _run->LoadingScreen().progressBar()->Fill() < 1;
  // The game's clock doesn't wait for that thread, so real time is given to it here, five
  // milliseconds a frame, and the events posted for the application are delivered.
  if (isLoading) {
    QTest::qSleep(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
  }
  // The game's frame comes before advance, so the animations read the clock as that frame left it.
  GameTest::Step();
  _animations->advance();
  // Drawing each frame of a long wait would be most of a test's time, so only queued calls are kept up.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  // No event loop runs between the steps, so objects marked for later deletion would pile up
  // without this.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Density must match a screen's ratio exactly; with no such screen it throws before the window is
// touched. Events are processed before the frame, so the views have the new size when it runs.
void ScreenTest::Resize(int width, int height, qreal density) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  const auto screen =
      std::ranges::find_if(screens, [&](const QScreen* screen) { return screen->devicePixelRatio() == density; });
  if (screen == screens.end()) throw std::runtime_error("No screen has that density");
  // Where on the desktop the window stands tells which screen's pixels its points are in.
  if (_window->screen() != *screen) {
    _window->setScreen(*screen);
    _window->setPosition((*screen)->geometry().topLeft());
  }
  _window->resize(width, height);
  QCoreApplication::processEvents();
  Step();
}

QQuickItem* ScreenTest::FindItem(const Node& control, const char* property) const {
  return FindShown(_window->contentItem(), &control, property);
}

// Throws when the control isn't shown, which makes each tap a check that its target is there. At a
// scale of 0.5, an item 200 wide that starts at 100 in the window has its middle at 200, which is
// returned as 400.
Point ScreenTest::PointOf(const Node& control, float across, float down) const {
  // Rows and columns are laid out as the window draws.
  _window->grabWindow();
  const QQuickItem* item = FindItem(control);
  if (!item) throw std::runtime_error("The control is not on the screen");
  const QPointF point = item->mapToScene({item->width() * across, item->height() * down}) / Scale();
  return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

void ScreenTest::Tap(const Node& control) { TapAt(PointOf(control)); }

// A swipe that goes nowhere: with equal ends no move is sent, only press and release.
void ScreenTest::TapAt(Point point) { Swipe(point, point); }

// A frame runs between press and release, so the game sees the finger down. Each touch sequence is
// sent when its temporary ends with the statement. The move is split in two: from 100 to 300, the
// finger is reported at 200 and then at 300.
void ScreenTest::Swipe(Point from, Point to) {
  QTest::touchEvent(_window.get(), Finger()).press(0, ToWindow(from));
  Step();
  if (to != from) {
    QTest::touchEvent(_window.get(), Finger()).move(0, (ToWindow(from) + ToWindow(to)) / 2);
    QTest::touchEvent(_window.get(), Finger()).move(0, ToWindow(to));
  }
  QTest::touchEvent(_window.get(), Finger()).release(0, ToWindow(to));
  Step();
}

void ScreenTest::Type(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(_window.get(), key, modifiers);
  Step();
}

// Sends one key for each byte, so it suits plain ASCII text only. All letters arrive within a
// single frame.
void ScreenTest::TypeText(const std::string& text) {
  for (const char letter : text) QTest::keyClick(_window.get(), letter);
  Step();
}

void ScreenTest::Hover(const Node& control) {
  QTest::mouseMove(_window.get(), ToWindow(PointOf(control)));
  Step();
}

// The point is taken once, before the press, so the release falls on the same place even if the
// control moves in between.
void ScreenTest::Click(const Node& control) {
  const QPoint point = ToWindow(PointOf(control));
  QTest::mouseMove(_window.get(), point);
  QTest::mousePress(_window.get(), Qt::LeftButton, {}, point);
  Step();
  QTest::mouseRelease(_window.get(), Qt::LeftButton, {}, point);
  Step();
}

void ScreenTest::Flourish() {
  for (TechContext& tech : State().Techs) {
    if (!IsDone(tech)) Techs().ResearchTech(tech, /*forCost=*/false);
  }
  // Researching everything logs this warning, which is taken out of the log here.
  TakeLog(LogType::Warning, "Unsupported effect: philosopher_stone");
  for (const ConstructionContext& level : State().Constructions) {
    if (!IsDone(level)) Constructions().BuildConstruction(level.Model().Id, /*forCost=*/false);
  }
  Stats().AddPopulation(static_cast<float>(Stats().Population().MaxValue.Value()));
  // A treasury that keeps up all of it for a turn.
  Stats().AddGold(1e9f);
  for (const LocationContext& district : State().Locations) {
    // At most four fifths of the district's limit and a third of the people still free, so early
    // districts don't take everyone. With a limit of 50 and 90 free, that is the lesser of 40 and
    // 30, so 30. The free people are read anew for each district.
    const int workers = std::min(district.PopulationLimit() * 4 / 5, Stats().FreePopulation() / 3);
    if (district.Editable()) Locations().SetPopulation(district.Model().Id, workers);
  }
  Stats().UpdateCenterPopulation();
}

// Asks again after each tap, since closing one window may bring up the next. When both kinds are
// open, the ordinary dialog is closed first.
void ScreenTest::CloseWindows() {
  EventScreens& events = *Playing().eventScreens();
  while (events.dialog()->IsActive() || events.bigDialog()->IsActive()) {
    Tap(events.dialog()->IsActive() ? *events.dialog()->closeButton() : *events.bigDialog()->closeButton());
  }
}

void ScreenTest::Screenshot(const std::string& name) {
  // Sizes that the layouts report reach the views, and pictures take their final size, a frame or two late.
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    QCoreApplication::processEvents();
  }
  // Also the drawing that ReportFaults relies on. Faults are reported before the file is written,
  // so trouble with the folder doesn't hide them.
  const QImage picture = _window->grabWindow();
  ReportFaults(name);
  const auto folder = Files::DataFolder().parent_path().parent_path() / "screens";
  ASSERT_FALSE(Files::CreateFolder(folder));
  // PNG loses nothing at any setting; here a higher number means less compression, so a larger
  // file that is written faster.
  constexpr int QuickCompression = 85;
  EXPECT_TRUE(picture.save((folder / (name + ".png")).c_str(), nullptr, QuickCompression));
}

void ScreenTest::ExpectTextsFit(const std::string& where) const {
  // Rows and columns are laid out as the window draws.
  _window->grabWindow();
  for (const std::string& fault : LayoutFaults::CutTexts(_window->Canvas())) ADD_FAILURE() << where << ": " << fault;
}

void ScreenTest::ExpectLaidOut(const std::string& where) const {
  _window->grabWindow();
  ReportFaults(where);
}

// Goes through all three kinds of fault and reports each one, as ADD_FAILURE doesn't end the test.
void ScreenTest::ReportFaults(const std::string& where) const {
  const QQuickItem& canvas = _window->Canvas();
  for (const auto& faults :
       {LayoutFaults::CutTexts(canvas), LayoutFaults::OverlappingTexts(canvas), LayoutFaults::SmallTargets(canvas)}) {
    for (const std::string& fault : faults) ADD_FAILURE() << where << ": " << fault;
  }
}

// The lesser ratio, so the whole design fits. For a design of 1920 by 1080, a window of 1024 by
// 768 gives 0.533 across and 0.711 down, and 0.533 is used.
qreal ScreenTest::Scale() const {
  return std::min(_window->width() / qreal{DesignSize.Width}, _window->height() / qreal{DesignSize.Height});
}

// Adds no margin, so the design's origin is the window's top left corner; the result is rounded to
// whole pixels.
QPoint ScreenTest::ToWindow(Point point) const { return (QPointF(point.X, point.Y) * Scale()).toPoint(); }

}  // namespace halcyon
