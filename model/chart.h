#pragma once
// The one chart state: the three symbol tables with their counters and flags, the header
// fields, the text store and the undo journal. Code receives it by reference.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/chart_header.h"
#include "model/item_trail.h"
#include "model/symbols.h"
#include "model/text_store.h"
#include "model/undo_journal.h"
#include "platform/messages.h"

namespace model {

class TextWidthMeasure;

// A Type1 (mode 1) or Type3 (mode 3) symbol lifted for moving, and its slot.
struct PendingMoveState {
  int mode = 0;
  int slot = 0;
};

enum TableIndex { kTable1 = 0, kTable2 = 1, kTable3 = 2 };

// Interface texts the model itself needs, Windows-1252. The editor fills them from its text
// file at start-up; the defaults are the English texts the viewer and the tools use.
struct ModelTexts {
  std::array<std::string, 24> kindNames{
      "Label", "Originate", "Add/Alter", "Handle", "Transport", "Inspect", "Store/Delay",
      "Stop/Start", "Destroy", "Effect", "Alternative", "Correction", "Solid Line",
      "Dotted Line", "Rejoin", "Dotted Rejoin", "Opening Bracket", "Closing Bracket", "Period",
      "Connector", "Left Bypass", "Right Bypass", "Do Operation", "Free Text"};
  std::string inspectAddAlterName = "Inspect with Add/Alter";
  std::string actorPrefix = "BY:";
  std::string locationPrefix = "WHERE:";
  std::string transportLocationText = "TO:";  // measured in place of the location prefix
  std::string newProjectType = "Process";
};

struct Chart {
  // A new chart is empty, as ResetChart leaves it.
  Chart();
  explicit Chart(platform::Messages& messages);
  Chart(const Chart&) = default;
  Chart& operator=(const Chart&) = default;
  Chart(Chart&&) = default;
  Chart& operator=(Chart&&) = default;

  std::vector<Type1Symbol> Type1Table;
  std::vector<Type2Symbol> Type2Table;
  std::vector<Type3Symbol> Type3Table;

  std::array<std::int32_t, 24> KindCounts{};
  std::int16_t Type1Count = 0;
  std::int16_t Type2Count = 0;
  std::int16_t Type3Count = 0;
  std::int16_t TextRecordCount = 0;
  std::int16_t NoteRecordCount = 0;
  std::int32_t ModifiedCount = 0;
  std::int32_t ScrollColumns = 100;
  std::int32_t ScrollRows = 100;
  std::array<std::int32_t, 3> FreeScanStart{1, 1, 1};
  std::array<std::int32_t, 3> HighSlot{};
  PendingMoveState PendingMove;
  int movedColourIndex = 0;  // colour of the Type3 record last placed by a move

  bool JournalOff = false;
  bool BulkEditOn = false;
  bool Type2JournalOff = false;
  bool LineMergeOff = false;
  bool RefCountOff = false;
  // A version 2 or 3 chart is being converted: an item insertion that finds no room inserts
  // a column instead of refusing.
  bool ConvertingOldChart = false;

  ChartHeader header;
  int ChartVersion = 6;
  std::string path;  // the chart file; empty for a new chart
  std::vector<std::string> ActorNames;
  std::vector<std::string> LocationNames;

  TextStore text;
  UndoJournal journal;
  ModelTexts texts;
  // Measures text lines for centred placement; null: a plain estimate is used.
  const TextWidthMeasure* measure = nullptr;
  // The flow segments recorded by the last trail-mode item-start search.
  ItemTrail itemTrail;

  // Where the model reports failures the user must see.
  platform::Messages* messages;
};

}  // namespace model
