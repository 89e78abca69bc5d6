#pragma once

#include "platform/Window.h"
#include "support/GameTest.h"

namespace halcyon {

// Runs the whole game in a real window, off screen, and touches it. Any warning of the toolkit fails the test.
class ScreenTest : public GameTest {
 protected:
  // A window that hovers answers a mouse as a desktop's does.
  explicit ScreenTest(bool hovers = false);
  ~ScreenTest() override;

  // One frame of the game and of the layouts' animations.
  void Step() override;
  // In pixels of the window's screen, which has this many device pixels to one of them.
  void Resize(int width, int height, qreal density = 1);

  // The shown item whose `control` is this one, or nothing. A layout that dresses a whole view names it otherwise.
  QQuickItem* FindItem(const Node& control, const char* property = "control") const;
  // A point of the control's item, given in shares of its width and height.
  Point PointOf(const Node& control, float across = 0.5f, float down = 0.5f) const;

  // Each ends with a frame. Points are in design pixels.
  void Tap(const Node& control);
  void TapAt(Point point);
  void Swipe(Point from, Point to);
  void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Into whatever holds the keyboard's focus.
  void TypeText(const std::string& text);
  // With the mouse, each ending with a frame.
  void Hover(const Node& control);
  void Click(const Node& control);

  // Everything researched and built, and every district well staffed.
  void Flourish();
  // Closes each event window that opens, until none is left.
  void CloseWindows();

  // Writes build/screens/<name>.png, and fails where a text is cut short or lies on another, or where a target is
  // too small for a finger.
  void Screenshot(const std::string& name);
  void ExpectTextsFit(const std::string& where) const;
  // The same, and that no text lies on another, and that every target takes a finger.
  void ExpectLaidOut(const std::string& where) const;

 private:
  class Animations;

  // Of the window as it was last drawn.
  void ReportFaults(const std::string& where) const;
  QPoint ToWindow(Point point) const;
  qreal Scale() const;

  std::unique_ptr<Animations> _animations;
  std::unique_ptr<Window> _window;
};

}  // namespace halcyon
