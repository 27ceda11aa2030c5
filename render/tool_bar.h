#pragma once
// The tool bar band across the top of the editor's client area: 29 buttons 23 pixels apart,
// each a 20 x 20 picture with frame strips, and their pressed, raised and released looks; the
// current tool's button shows pressed. The pictures are drawn by the program itself.
#include <array>

#include "render/canvas.h"
#include "render/status_field.h"

namespace render {

inline constexpr int kToolButtons = 29;
inline constexpr int kToolButtonPitch = 23;
inline constexpr int kToolPictureSize = 20;
inline constexpr int kToolBarHeight = 26;

struct ToolBar {
  std::array<bool, kToolButtons> pressed{};
  // The button of the current tool, -1 for none: it shows pressed whenever the band is drawn
  // and stays so when the other buttons are released.
  int current = -1;
};

// The ToolId a button selects; -1 for a number that is no button.
int ButtonTool(int button);
// The button that selects a ToolId; -1 for a tool without one.
int ToolButton(int tool);

// The white band, every button's picture and frame, the cleared status field. Clears every
// pressed flag, then presses the current tool's button.
void DrawToolBar(Canvas& canvas, ToolBar& bar, StatusField& status, int clientWidth);
// Makes `button` (-1 for none) the current tool's: the one before is released, this one
// pressed.
void ShowCurrentToolButton(Canvas& canvas, ToolBar& bar, int button);
// Releases every pressed button but the current tool's.
void ReleaseToolButtons(Canvas& canvas, ToolBar& bar);
// Sunken look; sets the button's pressed flag.
void PressToolButton(Canvas& canvas, ToolBar& bar, int button);
// Raised look, the pressed flag unchanged.
void RaiseToolButton(Canvas& canvas, int button);
// Flat look with the picture drawn again; clears the pressed flag.
void ReleaseToolButton(Canvas& canvas, ToolBar& bar, int button);

// A press at a client point: for a point on a button, presses it and returns its ToolId + 1;
// 0 elsewhere.
int ToolBarPress(Canvas& canvas, ToolBar& bar, int x, int y);
// A release at a client point. Off the band (or beyond button 29) 0 and `button` 0.
// Otherwise `button` is the button number + 1, every pressed button but the current tool's is
// released and the one under the point is marked pressed; the result is -1 right of the last
// button, the button number for buttons 25 to 28, else the button's ToolId.
int ToolBarRelease(Canvas& canvas, ToolBar& bar, int x, int y, int& button);

}  // namespace render
