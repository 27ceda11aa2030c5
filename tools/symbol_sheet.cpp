// Draws every symbol shape at the cell sizes 8, 20 and 60 pixels into a PNG sheet, so that a
// person can look at all of them.
//   symbol_sheet [<png file>]    (default: symbol_sheet.png in the build folder)
// Each item shows one shape in a panel of 4 by 3 cells per size, with the grid dots; the
// last items repeat a few at lineThickness 2 and in printed highlight form.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/symbols.h"
#include "platform/qt/qt_surface.h"
#include "render/canvas.h"
#include "render/highlight_strokes.h"
#include "render/symbol_shapes.h"
#include "render/view_marks.h"

namespace {

using render::Canvas;
using render::ShapeFrame;

// Cell sizes in pixels, one panel each, left to right. ItemHeight takes the third entry as the
// tallest, so keep the largest size last and adjust that index if the count changes.
constexpr int kSizes[] = {8, 20, 60};
// Shape coordinates in Items must fit this panel: columns 1 to 4 and rows 1 to 3, counted from 1.
constexpr int kPanelColumns = 4;
constexpr int kPanelRows = 3;
constexpr int kGap = 12;
constexpr int kLabelHeight = 16;
constexpr int kItemsPerRow = 3;

// One entry of the sheet. DrawItem calls `draw` once per cell size, with the origin at the panel's
// top left corner, so the callback must take its scale from the frame and keep no state between
// calls.
struct Item {
  std::string name;
  std::function<void(Canvas&, const ShapeFrame&)> draw;
  int lineThickness = 0;
  bool highlight = false;  // printed with line colours as highlights, in palette colour 3
};

// Each panel is followed by a gap, and one more gap leads the item: (32 + 12) + (80 + 12) + (240 +
// 12) + 12 = 400 pixels.
int ItemWidth() {
  int width = 0;
  for (int size : kSizes) width += kPanelColumns * size + kGap;
  return width + kGap;
}

// Panels share a top edge, so only the 60-pixel one counts: 16 + 180 + 12 = 208 pixels.
int ItemHeight() { return kLabelHeight + kPanelRows * kSizes[2] + kGap; }

// Builds the items in sheet order. The order matters at the end: the thickness and highlight
// settings are applied to index ranges that start at the list's size at that moment, so a new
// plain item belongs before the first range.
std::vector<Item> Items() {
  using namespace model;
  std::vector<Item> items;
  // The helpers refer to the local list, but the stored callbacks copy their coordinates and kind,
  // because they run after this function has returned.
  const auto type1 = [&](std::string name, int kind) {
    items.push_back({std::move(name), [kind](Canvas& c, const ShapeFrame& f) {
                       render::DrawType1Symbol(c, kind, 2, 2, f);
                     }});
  };
  const auto type2 = [&](std::string name, int kind, int c1, int r1, int c2, int r2) {
    items.push_back({std::move(name), [=](Canvas& c, const ShapeFrame& f) {
                       render::DrawType2Symbol(c, kind, c1, r1, c2, r2, f);
                     }});
  };
  const auto type3 = [&](std::string name, int kind, int column, int top, int bottom) {
    items.push_back({std::move(name), [=](Canvas& c, const ShapeFrame& f) {
                       render::DrawType3Symbol(c, kind, column, 2, top, bottom, f);
                     }});
  };
  const auto legend = [&](std::string name, int kind) {
    items.push_back({std::move(name), [kind](Canvas& c, const ShapeFrame& f) {
                       // The position is in pixels, not cell numbers: 1.5 cells is the middle of
                       // the second cell, so 30,30 at cell size 20.
                       render::DrawLegendIcon(c, kind, 1.5 * f.cell, 1.5 * f.cell, f.cell, 1, 1);
                     }});
  };
  type1("1 Originate", kOriginate);
  type1("2 Add/Alter", kAddAlter);
  type1("3 Handle", kHandle);
  type1("4 Transport", kTransport);
  type1("5 Inspect", kInspect);
  type1("6 Store/Delay", kStoreDelay);
  type1("8 Destroy", kDestroy);
  type1("18 Period", kPeriod);
  type1("20 Left Bypass", kLeftBypass);
  type1("21 Right Bypass", kRightBypass);
  type1("22 Do Operation", kDoOperation);
  type1("46 Free text anchor", kFreeText);
  type1("49 Inspect with Add/Alter", kInspectAddAlter);
  type2("9 Effect, second row below", kEffect, 2, 1, 2, 3);
  type2("9 Effect, second row above", kEffect, 2, 3, 2, 1);
  type2("10 Alternative", kAlternative, 2, 1, 2, 3);
  type2("11 Correction", kCorrection, 2, 3, 2, 1);
  type2("12 Solid Line", kSolidLine, 1, 2, 4, 2);
  type2("12 Solid Line, one cell", kSolidLine, 2, 2, 2, 2);
  type2("13 Dotted Line", kDottedLine, 1, 2, 4, 2);
  type2("14 Rejoin", kRejoin, 2, 3, 2, 1);
  type2("15 Dotted Rejoin", kDottedRejoin, 2, 1, 2, 3);
  type3("0 Label", kLabel, 1, 2, 2);
  type3("7 Stop/Start", kStopStart, 1, 2, 2);
  type3("16 Opening Bracket", kOpeningBracket, 2, 1, 3);
  type3("17 Closing Bracket", kClosingBracket, 3, 1, 3);
  type3("19 Connector", kConnector, 1, 2, 2);
  for (int kind : {kOriginate, kAddAlter, kHandle, kTransport, kInspect, kStoreDelay, kDestroy,
                   kDoOperation}) {
    legend("legend " + std::to_string(kind), kind);
  }
  items.push_back({"line start mark", [](Canvas& c, const ShapeFrame& f) {
                     render::DrawLineStartMark(c, 2, 2, f);
                   }});
  items.push_back({"Effect preview", [](Canvas& c, const ShapeFrame& f) {
                     render::DrawPlacementPreview(c, kEffect, 2, 2, std::nullopt, f);
                   }});
  items.push_back({"Opening Bracket preview", [](Canvas& c, const ShapeFrame& f) {
                     render::DrawPlacementPreview(c, kOpeningBracket, 2, 1, 3, f);
                   }});
  items.push_back({"Closing Bracket preview", [](Canvas& c, const ShapeFrame& f) {
                     render::DrawPlacementPreview(c, kClosingBracket, 3, 1, 3, f);
                   }});
  items.push_back({"target arrow", [](Canvas& c, const ShapeFrame& f) {
                     render::DrawTargetArrow(c, 2, 3, f);
                   }});
  // Thickness rings and printed highlights.
  const std::size_t plain = items.size();
  type1("3 Handle, thickness 2", kHandle);
  type1("20 Left Bypass, thickness 2", kLeftBypass);
  type3("19 Connector, thickness 2", kConnector, 1, 2, 2);
  // Runs before the highlight items are added, so it reaches only the thickness entries, and the
  // later ones keep thickness 0.
  for (std::size_t i = plain; i < items.size(); ++i) items[i].lineThickness = 2;
  const std::size_t thick = items.size();
  // The trailing 3 is the palette colour, the same entry DrawItem selects for the pen and brush of
  // highlight items.
  items.push_back({"6 Store/Delay, highlight", [](Canvas& c, const ShapeFrame& f) {
                     render::DrawType1Symbol(c, kStoreDelay, 2, 2, f, 3);
                   }});
  items.push_back({"12 Solid Line, highlight", [](Canvas& c, const ShapeFrame& f) {
                     render::DrawType2Symbol(c, kSolidLine, 1, 2, 4, 2, f, 3);
                   }});
  items.push_back({"11 Correction, highlight", [](Canvas& c, const ShapeFrame& f) {
                     render::DrawType2Symbol(c, kCorrection, 2, 3, 2, 1, f, 3);
                   }});
  type3("16 Opening Bracket, highlight", kOpeningBracket, 2, 1, 3);
  for (std::size_t i = thick; i < items.size(); ++i) items[i].highlight = true;
  return items;
}

// Marks cell centres, relative to the painter's current origin. At size 8 the columns fall at x =
// 4, 12, 20 and 28.
void DrawGridDots(QPainter& painter, int size) {
  painter.setPen(QColor(150, 150, 150));
  for (int column = 0; column < kPanelColumns; ++column) {
    for (int row = 0; row < kPanelRows; ++row) {
      painter.drawPoint(static_cast<int>((column + 0.5) * size), static_cast<int>((row + 0.5) * size));
    }
  }
}

// Draws the label, then one panel per cell size, moving x right by the panel width plus a gap.
// `left` and `top` are sheet pixels; everything inside a panel is drawn relative to the panel.
void DrawItem(QPainter& painter, const Item& item, int left, int top) {
  painter.setPen(Qt::black);
  painter.drawText(left + kGap, top + kLabelHeight - 4, QString::fromStdString(item.name));
  int x = left + kGap;
  for (int size : kSizes) {
    const int panelTop = top + kLabelHeight;
    painter.fillRect(x, panelTop, kPanelColumns * size, kPanelRows * size, QColor(246, 246, 250));
    // The translation lets shapes draw as if the panel were the whole surface. It must be undone
    // before the next panel, whose x is again measured from the sheet's edge.
    painter.save();
    painter.translate(x, panelTop);
    DrawGridDots(painter, size);
    {
      platform::QtSurface surface(painter, item.highlight);
      // A fresh state for each panel keeps thickness, printing mode, pen and brush from carrying
      // over to the next one. The enclosing block ends canvas and surface before the painter is
      // restored.
      render::RenderState state;
      state.lineThickness = item.lineThickness;
      state.drawingShape = true;
      state.printing = item.highlight;
      Canvas canvas(surface, state);
      ShapeFrame frame;
      frame.cell = size;
      frame.top = 0;
      if (item.highlight) {
        // The last value is the panel height in pixels, three cells: 60 at cell size 20.
        frame.highlight = {true, 1, 1, 3.0 * size};
        canvas.SetPen(state.palette.PenOf(3));
        canvas.SetBrush(state.palette.BrushOf(3));
      }
      item.draw(canvas, frame);
    }
    painter.restore();
    x += kPanelColumns * size + kGap;
  }
}

// Makes the path absolute, then drops the program name and its folder:
// /work/build/tools/symbol_sheet gives /work/build/symbol_sheet.png.
std::filesystem::path DefaultOutput(const char* argv0) {
  // The tool lives in <build>/tools; the sheet goes to <build>.
  return std::filesystem::weakly_canonical(std::filesystem::absolute(argv0)).parent_path().parent_path() /
         "symbol_sheet.png";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: symbol_sheet [<png file>]\n");
    return 2;
  }
  // Has to come before the application object, which picks its platform plugin when constructed.
  // Offscreen lets the tool run without a display; a value already set in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::string output = argc == 2 ? argv[1] : DefaultOutput(argv[0]).string();

  const std::vector<Item> items = Items();
  // Rounds up so that a partly filled last row still gets space: 47 items at 3 per row need (47 +
  // 2) / 3 = 16 rows.
  const int rows = (static_cast<int>(items.size()) + kItemsPerRow - 1) / kItemsPerRow;
  // The extra gap in the height is split, half above the first row and half below the last, by the
  // offset passed to DrawItem.
  QImage image(kItemsPerRow * ItemWidth(), rows * ItemHeight() + kGap, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int column = static_cast<int>(i) % kItemsPerRow;
    const int row = static_cast<int>(i) / kItemsPerRow;
    DrawItem(painter, items[i], column * ItemWidth(), row * ItemHeight() + kGap / 2);
  }
  // Finishes painting before the image is saved, so the painter is no longer active on it.
  painter.end();
  if (!image.save(QString::fromStdString(output), "PNG")) {
    std::fprintf(stderr, "symbol_sheet: cannot write %s\n", output.c_str());
    return 1;
  }
  std::printf("%s\n", output.c_str());
  return 0;
}
