/*
 * Builds small QML canvases from strings, runs the checks of LayoutFaults on them and compares the
 * faults told in words. Each test sends its items through Canvas, which wraps them in an Item of
 * 1920 by 1080, and hands the result to CutTexts, OverlappingTexts or SmallTargets. Many claims
 * come as a pair, a canvas with the fault and a near twin without it, so that a check must both
 * find and spare.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

#include "platform/controls/Slider.h"
#include "screens/LayoutFaults.h"

namespace halcyon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Small canvases of design pixels, laid out in the test, where each fault stands alone.
class LayoutFaultsTest : public testing::Test {
 protected:
  // The import path lets `import Halcyon.Ui` be found in the resources, and the context property
  // gives layouts the name `volume` to bind a WorkSlider to.
  LayoutFaultsTest() {
    _engine.addImportPath("qrc:/");
    _engine.rootContext()->setContextProperty("volume", &_volume);
  }

  // The reference holds only until the next call, since the reset destroys the item made before; a
  // test must be done with one canvas before it asks for another. A layout with a mistake gives no
  // item, and the engine's own message is thrown.
  const QQuickItem& Canvas(const std::string& items) {
    QQmlComponent component(&_engine);
    const std::string layout =
        "import QtQuick\nimport Halcyon.Ui\nItem {\n width: 1920; height: 1080\n" + items + "\n}";
    component.setData(QByteArray::fromStdString(layout), {});
    _canvas.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!_canvas) throw std::runtime_error(component.errorString().toStdString());
    return *_canvas;
  }

  // Members are destroyed from the last to the first: the canvas goes before the engine that made
  // it, and the engine before the slider that its context points to.
  Slider _volume;
  QQmlEngine _engine;
  std::unique_ptr<QQuickItem> _canvas;
};

constexpr char Walls[] = R"(Text { x: 100; y: 100; text: "Build walls"; font.pixelSize: 30 })";

TEST_F(LayoutFaultsTest, TextsLieOnOneAnotherWhereTheirLettersMeetAndNotWhereTheirBoxesDo) {
  // The second text stands 50 to the right of Walls and 10 lower, so the letters meet. One pair
  // must give a single message.
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(std::string(Walls) + R"(
      Text { x: 150; y: 110; text: "Send envoys"; font.pixelSize: 30 })")),
              ElementsAre(HasSubstr("\"Send envoys\"")));
  // Words side by side run together when nothing stands between them.
  const std::string sideBySide = R"(
      Text { id: first; x: 100; y: 100; text: "Research"; font.pixelSize: 30 }
      Text { x: first.x + first.contentWidth + %1; y: 100; text: "Buildings"; font.pixelSize: 30 })";
  // The second text starts one pixel after the first ends, measured by contentWidth so that the
  // font in use does not matter. A gap of 1 is a fault and a gap of 12 is none.
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(QString::fromStdString(sideBySide).arg(1).toStdString())),
              SizeIs(1));
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(QString::fromStdString(sideBySide).arg(12).toStdString())),
              IsEmpty());
  // A short line at the left of a wide box leaves its right free.
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(R"(
      Text { x: 100; y: 100; width: 800; height: 100; text: "Walls"; font.pixelSize: 30 }
      Text { x: 500; y: 120; text: "Envoys"; font.pixelSize: 30 })")),
              IsEmpty());
  // Boxes of lines stacked tight reach into each other; the letters stay apart.
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(R"(
      Text { x: 100; y: 100; height: 30; text: "one"; font.pixelSize: 30 }
      Text { x: 100; y: 130; height: 30; text: "two"; font.pixelSize: 30 })")),
              IsEmpty());
  // Nor do hidden, empty or ornamental texts count.
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(std::string(Walls) + R"(
      Text { x: 150; y: 110; text: "Hidden"; visible: false }
      Text { x: 150; y: 110; text: "Faded"; opacity: 0 }
      Text { x: 150; y: 110; text: "" }
      Text { x: 102; y: 102; text: "Build walls"; font.pixelSize: 30; readonly property bool decoration: true })")),
              IsEmpty());
}

TEST_F(LayoutFaultsTest, OnlyASurfaceThatCoversPaintedOverATextMayHideIt) {
  const std::string text = R"(Text { x: 50; y: 10; text: "A tooltip"; font.pixelSize: 30 })";
  // The text inside lands at 150, 110 of the canvas (100 + 50, 100 + 10), the spot where two bare
  // texts collide in the test before.
  const auto surface = [&](const std::string& covers, const std::string& z) {
    return std::string(Walls) + "Rectangle { x: 100; y: 100; width: 400; height: 100; z: " + z + "\n" + covers + "\n" +
           text + "}";
  };
  // With z 0 the rectangle is painted over Walls because it is declared later; with -1 it goes
  // beneath in spite of that order.
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(surface("readonly property bool covers: true", "0"))), IsEmpty());
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(surface("", "0"))), SizeIs(1)) << "a plaque that is no window";
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(surface("readonly property bool covers: true", "-1"))), SizeIs(1))
      << "the surface lies beneath the text it would cover";
  // Nor do texts that such a surface hides whole, under a menu.
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(std::string(Walls) + R"(
      Text { x: 150; y: 110; text: "Send envoys"; font.pixelSize: 30 }
      Rectangle { width: 1920; height: 1080; readonly property bool covers: true })")),
              IsEmpty());
  // Texts on one surface crowd each other as anywhere else.
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(R"(
      Rectangle { width: 600; height: 300; readonly property bool covers: true
          Text { x: 100; y: 100; text: "Build walls"; font.pixelSize: 30 }
          Text { x: 150; y: 110; text: "Send envoys"; font.pixelSize: 30 } })")),
              SizeIs(1));
}

TEST_F(LayoutFaultsTest, TextsAreCutByTheWindowsEdgeAndByClipsButNotByScrolling) {
  EXPECT_THAT(LayoutFaults::CutTexts(Canvas(R"(Text { x: 1850; y: 100; text: "Build walls"; font.pixelSize: 30 })")),
              ElementsAre(HasSubstr("is cut")));
  EXPECT_THAT(LayoutFaults::CutTexts(Canvas(R"(
      Item { width: 150; height: 200; clip: true
          Text { x: 100; y: 100; text: "Build walls"; font.pixelSize: 30 } })")),
              ElementsAre(HasSubstr("is cut")));
  // The list shows 200 pixels from contentY on. At 0 the text at 180 is cut by the lower edge and
  // those at 500 and 510 are out of sight; at 400 these two stand at 100 and 110, in view, and
  // their overlap counts.
  const std::string list = R"(
      Flickable { width: 600; height: 200; contentHeight: 1000; contentY: %1; clip: true
          Text { x: 100; y: 180; text: "Build walls"; font.pixelSize: 30 }
          Text { x: 100; y: 500; text: "Build walls"; font.pixelSize: 30 }
          Text { x: 150; y: 510; text: "Send envoys"; font.pixelSize: 30 } })";
  EXPECT_THAT(LayoutFaults::CutTexts(Canvas(QString::fromStdString(list).arg(0).toStdString())), IsEmpty())
      << "half scrolled in, and wholly out of sight";
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(QString::fromStdString(list).arg(0).toStdString())), IsEmpty());
  EXPECT_THAT(LayoutFaults::OverlappingTexts(Canvas(QString::fromStdString(list).arg(400).toStdString())), SizeIs(1));
  // A label that had to shrink and still cut its text says so.
  EXPECT_THAT(LayoutFaults::CutTexts(Canvas(R"(
      Text { width: 50; height: 30; text: "Build walls"; clip: true; readonly property bool overflows: true })")),
              ElementsAre(HasSubstr("too long for its label")));
}

TEST_F(LayoutFaultsTest, ATargetNeedsAFingersBreadthThatNoTargetAboveItTakes) {
  // Both sides count: 88 by 88 passes, while 300 by 60 fails for its height alone.
  EXPECT_THAT(LayoutFaults::SmallTargets(Canvas("MouseArea { x: 100; y: 100; width: 88; height: 88 }")), IsEmpty());
  EXPECT_THAT(LayoutFaults::SmallTargets(Canvas("MouseArea { x: 100; y: 100; width: 300; height: 60 }")),
              ElementsAre(HasSubstr("300x60")));
  EXPECT_THAT(LayoutFaults::SmallTargets(Canvas("MouseArea { x: 100; y: 100; width: 60; height: 60; enabled: false }")),
              IsEmpty());
  EXPECT_THAT(LayoutFaults::SmallTargets(Canvas("MouseArea { x: -20; y: 100; width: 88; height: 88 }")), SizeIs(1))
      << "partly beyond the window's edge";
  // Two side by side, the second over half the first: the first keeps too little.
  EXPECT_THAT(LayoutFaults::SmallTargets(Canvas(R"(
      MouseArea { x: 100; y: 100; width: 120; height: 88 }
      MouseArea { x: 160; y: 100; width: 120; height: 88 })")),
              ElementsAre(HasSubstr("crowded out")));
  // Above, the first area runs from 100 to 220 and the second begins at 160, which leaves 60 free;
  // here 100 stay free, from 100 to 200.
  EXPECT_THAT(LayoutFaults::SmallTargets(Canvas(R"(
      MouseArea { x: 100; y: 100; width: 200; height: 88 }
      MouseArea { x: 200; y: 100; width: 120; height: 88 })")),
              IsEmpty());
}

TEST_F(LayoutFaultsTest, ASlidersHandleTravelsFarEnoughForAFingerToSetIt) {
  // The handle travels less than the slider's width: 200 gives 160, which is too little, while the
  // 300 below is enough.
  EXPECT_THAT(LayoutFaults::SmallTargets(Canvas("WorkSlider { y: 100; width: 200; control: volume }")),
              ElementsAre(HasSubstr("WorkSlider travels 160")));
  EXPECT_THAT(LayoutFaults::SmallTargets(Canvas("WorkSlider { y: 100; width: 300; control: volume }")), IsEmpty());
  // At half scale a width of 400 gives 180, half of the 360 it would travel unscaled. Contains
  // lets other faults of the shrunken slider pass.
  EXPECT_THAT(
      LayoutFaults::SmallTargets(Canvas("Item { scale: 0.5; WorkSlider { y: 100; width: 400; control: volume } }")),
      Contains(HasSubstr("WorkSlider travels 180")))
      << "in design pixels";
}

TEST_F(LayoutFaultsTest, WhatAShieldOrAWindowCoversIsNoFault) {
  const std::string small = "MouseArea { x: 100; y: 100; width: 60; height: 60 }\n";
  // Declared after the small area, the shield fills the canvas above it, and a target out of reach
  // is no fault.
  const std::string shield = "MouseArea { anchors.fill: parent; readonly property bool shields: true }";
  EXPECT_THAT(LayoutFaults::SmallTargets(Canvas(small + shield)), IsEmpty()) << "behind a modal window";
  EXPECT_THAT(
      LayoutFaults::SmallTargets(Canvas("MouseArea { width: 60; height: 60; readonly property bool shields: true }")),
      IsEmpty())
      << "a shield need not take a finger";
  const std::string button = "MouseArea { x: 100; y: 100; width: 200; height: 88 }\n";
  // The button spans 100 to 300 by 100 to 188, and this item 150 to 550 by 0 to 150. What stays
  // free is a strip 50 wide at the left and one 38 high at the bottom, neither broad enough for a
  // finger. Only `covers` decides whether that counts.
  const std::string half = "x: 150; y: 0; width: 400; height: 150; ";
  EXPECT_THAT(LayoutFaults::SmallTargets(
                  Canvas(button + "Item { " + half + "readonly property bool covers: true\n" + shield + " }")),
              IsEmpty())
      << "a window over half of it";
  EXPECT_THAT(LayoutFaults::SmallTargets(Canvas(button + "Item { " + half + shield + " }")), SizeIs(1))
      << "a bar over half of it";
}

}  // namespace
}  // namespace halcyon
