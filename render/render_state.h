#pragma once
// The drawing flags shared by text and shape drawing and their callers. Each program owns one
// instance; painters and print jobs set the flags around what they draw.
#include <cstdint>
#include <string>

#include "model/model_texts.h"
#include "platform/surface.h"
#include "render/palette.h"

namespace render {

// Print font choices (fontChoice): 0 and 1 stroke the vector font, 2..5 use platform fonts.
enum FontChoice : int {
  kFontVector = 0,
  kFontVectorBold = 1,
  kFontSans = 2,
  kFontSansBold = 3,
  kFontSerif = 4,
  kFontSerifBold = 5,
};

// How texts read a few markings. The editor uses the defaults; the viewer draws every text in
// capitals, knows no label types and keeps the actor and location colours through braces.
struct TextRules {
  // "||" keeps a text's case (and is not drawn), and PREFCASE keeps every text's case;
  // without them every text is drawn in capitals.
  bool caseEscapes = true;
  // A text beginning "::" names a label type: drawn without the colons in its colour.
  bool labelTypes = true;
  // An actor or location text keeps its colour through "{" and "}", and with a platform font
  // a link text whose letter names no link colour takes the colour of its prefix.
  bool prefixColourHolds = false;
};
inline constexpr TextRules kEditorTextRules{};
inline constexpr TextRules kViewerTextRules{false, false, true};

struct RenderState {
  bool printing = false;        // a print job is drawing
  bool drawingShape = false;    // shapes and lines are drawn (false while texts are)
  bool boldText = false;        // a bold run of a text is being stroked
  bool boldVectorText = false;  // the print font is the bold vector font
  int lineThickness = 0;        // 0 normal, 1 thick, 2 thicker
  bool suppressThick = false;   // the printed title block is drawn and never thickens
  int fontChoice = kFontVector;
  std::uint8_t ownerKind = 0;  // kind of the symbol whose texts are drawn

  // Settings that text drawing reads: PREFCASE and the palette indices ACTORCLR,
  // LOCATIONCLR and LABTYPECLR.
  bool prefCase = false;
  TextRules textRules;
  int actorColour = 0;
  int locationColour = 0;
  int labelTypeColour = 0;
  Palette palette;

  // Prefix words (Windows-1252), copied once at start-up: texts beginning with them are actor
  // and location texts; a Transport shows its location prefix as transportLocationText.
  // An empty prefix matches no text.
  std::string actorPrefix = model::ModelTexts{}.actorPrefix;
  std::string locationPrefix = model::ModelTexts{}.locationPrefix;
  std::string transportLocationText = model::ModelTexts{}.transportLocationText;

  // The platform fonts of a print job with fontChoice 2..5: normal and large.
  platform::FontSpec printFont;
  platform::FontSpec largePrintFont;

  void CopyPrefixes(const model::ModelTexts& texts) {
    actorPrefix = texts.actorPrefix;
    locationPrefix = texts.locationPrefix;
    transportLocationText = texts.transportLocationText;
  }
};

}  // namespace render
