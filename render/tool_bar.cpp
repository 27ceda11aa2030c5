/*
 * Paints the tool bar band and keeps the pressed flags in ToolBar in step with the buttons' looks.
 * Buttons are numbered by position, a table links positions to ToolIds, and one pitch converts
 * between button numbers and pixels both ways. Pressing draws sunken edges; releasing whitens them
 * and redraws picture and strip. The button in bar.current is spared when the others are released,
 * so it has to be updated before any such release.
 */
#include "render/tool_bar.h"

#include <algorithm>

#include "render/pens.h"
#include "render/strokes.h"
#include "render/tool_pictures.h"

namespace render {
namespace {

// The ToolId of each button, left to right.
constexpr std::array<int, kToolButtons> kButtonTools{
    0, 22, 1, 2, 3, 4, 5, 49, 6, 8, 7, 9, 10, 11, 12,
    13, 14, 15, 16, 17, 18, 19, 20, 21, 46, 23, 30, 37, 41};

constexpr int kPictureTop = 3;
// The edges lie at rows 4 and 22 and at columns x and x + 20. The last column falls in the right
// strip, so a release has to clear both picture and strip.
constexpr int kEdgeTop = 4;
constexpr int kEdgeBottom = 22;

bool IsButton(int button) { return button >= 0 && button < kToolButtons; }
int ButtonLeft(int button) { return kToolButtonPitch * button; }

// The list needs at least one point, because the loop compares p + 1 with the end before drawing.
void Polyline(Canvas& canvas, std::initializer_list<platform::PointF> points) {
  for (auto p = points.begin(); p + 1 != points.end(); ++p) {
    DrawSegment(canvas, p->x, p->y, (p + 1)->x, (p + 1)->y);
  }
}

// Over a band just cleared the pictures and strips need no white box of their own.
void DrawPicture(Canvas& canvas, int button, bool clear) {
  const int left = ButtonLeft(button);
  if (clear) {
    canvas.surface().FillRect(
        {left, kPictureTop, left + kToolPictureSize, kPictureTop + kToolPictureSize},
        platform::kWhite);
  }
  DrawToolPicture(canvas, button, left, kPictureTop);
}

// The frame strip right of a button: white with a light grey separator.
void DrawRightStrip(Canvas& canvas, int button, bool clear) {
  const int x = ButtonLeft(button) + kToolPictureSize;
  if (clear) {
    canvas.surface().FillRect({x, kPictureTop, x + 3, kPictureTop + kToolPictureSize},
                              platform::kWhite);
  }
  canvas.SetPen(kLightGreyPen);
  // For button 0 the separator stands at column 22, directly before button 1 at 23.
  DrawSegment(canvas, x + 2, 6, x + 2, 20);
}

}  // namespace

int ButtonTool(int button) { return IsButton(button) ? kButtonTools[button] : -1; }

// Each ToolId occurs once in the table, so the first match is the only one: tool 49 gives button
// 7.
int ToolButton(int tool) {
  const auto found = std::find(kButtonTools.begin(), kButtonTools.end(), tool);
  return found == kButtonTools.end() ? -1 : static_cast<int>(found - kButtonTools.begin());
}

void DrawToolBar(Canvas& canvas, ToolBar& bar, StatusField& status, int clientWidth) {
  canvas.SetPen(kWhitePen);
  const platform::Brush fill = canvas.brush();
  canvas.SetBrush(kWhiteBrush);
  canvas.surface().Rectangle({0, 0, clientWidth, kToolBarHeight});
  canvas.SetBrush(fill);
  for (int b = 0; b < kToolButtons; ++b) {
    DrawPicture(canvas, b, false);
    DrawRightStrip(canvas, b, false);
  }
  // The strips above and below the buttons are white, the lower ones with a light grey line.
  canvas.SetPen(kLightGreyPen);
  DrawSegment(canvas, 0, 25, kToolButtons * kToolButtonPitch, 25);
  // The repaint has wiped every sunken edge, so the flags are cleared to match before the current
  // button is pressed again.
  bar.pressed.fill(false);
  if (IsButton(bar.current)) PressToolButton(canvas, bar, bar.current);
  ClearStatus(canvas, status, clientWidth);
  canvas.SetPen(kBlackPen);
  canvas.Flush();
}

void ShowCurrentToolButton(Canvas& canvas, ToolBar& bar, int button) {
  // The former button is remembered because bar.current changes first; choosing the same button
  // again skips the release and only redraws its pressed edges.
  const int before = bar.current;
  bar.current = IsButton(button) ? button : -1;
  if (IsButton(before) && before != bar.current) ReleaseToolButton(canvas, bar, before);
  if (IsButton(bar.current)) PressToolButton(canvas, bar, bar.current);
}

void ReleaseToolButtons(Canvas& canvas, ToolBar& bar) {
  for (int i = 0; i < kToolButtons; ++i) {
    if (bar.pressed[i] && i != bar.current) ReleaseToolButton(canvas, bar, i);
  }
}

void PressToolButton(Canvas& canvas, ToolBar& bar, int button) {
  if (!IsButton(button)) return;
  const int x = ButtonLeft(button);
  canvas.SetPen(kDarkGreyPen);
  // Dark left and top edges with white right and bottom ones look sunken; RaiseToolButton swaps
  // the two colours.
  Polyline(canvas, {{double(x), kEdgeBottom}, {double(x), kEdgeTop}, {x + 20.0, kEdgeTop}});
  canvas.SetPen(kWhitePen);
  Polyline(canvas, {{x + 20.0, kEdgeTop}, {x + 20.0, kEdgeBottom}, {double(x), kEdgeBottom}});
  canvas.Flush();
  bar.pressed[button] = true;
}

void RaiseToolButton(Canvas& canvas, int button) {
  if (!IsButton(button)) return;
  const int x = ButtonLeft(button);
  canvas.SetPen(kWhitePen);
  Polyline(canvas, {{double(x), kEdgeBottom}, {double(x), kEdgeTop}, {x + 20.0, kEdgeTop}});
  canvas.SetPen(kDarkGreyPen);
  // Ending at x + 1 keeps the dark bottom line off the white left edge.
  Polyline(canvas, {{x + 20.0, kEdgeTop}, {x + 20.0, kEdgeBottom}, {x + 1.0, kEdgeBottom}});
  canvas.Flush();
}

void ReleaseToolButton(Canvas& canvas, ToolBar& bar, int button) {
  if (!IsButton(button)) return;
  const int x = ButtonLeft(button);
  canvas.SetPen(kWhitePen);
  Polyline(canvas, {{double(x), kEdgeBottom},
                    {double(x), kEdgeTop},
                    {x + 20.0, kEdgeTop},
                    {x + 20.0, kEdgeBottom},
                    {x + 1.0, kEdgeBottom}});
  DrawPicture(canvas, button, true);
  DrawRightStrip(canvas, button, true);
  canvas.Flush();
  bar.pressed[button] = false;
}

int ToolBarPress(Canvas& canvas, ToolBar& bar, int x, int y) {
  // Negative x is refused before dividing, since integer division would turn -5 / 23 into button
  // 0.
  if (x < 0 || y > kToolBarHeight) return 0;
  const int button = x / kToolButtonPitch;
  if (!IsButton(button)) return 0;
  PressToolButton(canvas, bar, button);
  // Adding 1 keeps ToolId 0, which button 0 carries, distinct from the 0 that means no button.
  return kButtonTools[button] + 1;
}

int ToolBarRelease(Canvas& canvas, ToolBar& bar, int x, int y, int& button) {
  button = 0;
  if (x < 0 || y > kToolBarHeight) return 0;
  const int b = x / kToolButtonPitch;
  if (b > kToolButtons) return 0;
  button = b + 1;
  ReleaseToolButtons(canvas, bar);
  if (!IsButton(b)) return -1;
  // The flag is set after the releases, which would otherwise clear it again. Nothing is drawn
  // here.
  bar.pressed[b] = true;
  // Positions from 25 on are returned as they are: button 25 yields 25, not its ToolId 23.
  if (b >= 25) return b;
  return kButtonTools[b];
}

}  // namespace render
