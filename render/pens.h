#pragma once
// The fixed pens and brushes of chart drawing: all pens solid and one device unit wide.
#include "platform/surface.h"

namespace render {

inline constexpr platform::Rgb kRed{255, 0, 0};
inline constexpr platform::Rgb kBlue{0, 0, 255};
inline constexpr platform::Rgb kLinkGreen{0, 128, 0};
inline constexpr platform::Rgb kLinkTeal{0, 155, 155};

inline constexpr platform::Pen kBlackPen{platform::kBlack};
inline constexpr platform::Pen kWhitePen{platform::kWhite};
inline constexpr platform::Pen kRedPen{kRed};
inline constexpr platform::Pen kBluePen{kBlue};
inline constexpr platform::Pen kGreenPen{kLinkGreen};
inline constexpr platform::Pen kTealPen{kLinkTeal};

// The chart view's frame pens: tool bar button edges, frame strips and the status field.
inline constexpr platform::Rgb kDarkGrey{80, 80, 80};
inline constexpr platform::Rgb kLightGrey{224, 224, 224};
inline constexpr platform::Pen kDarkGreyPen{kDarkGrey};
inline constexpr platform::Pen kLightGreyPen{kLightGrey};

inline constexpr platform::Brush kBlackBrush{platform::kBlack};
inline constexpr platform::Brush kWhiteBrush{platform::kWhite};
inline constexpr platform::Brush kBlueBrush{kBlue};

}  // namespace render
