#pragma once
// The header fields of a chart, as the chart file holds them. Texts are Windows-1252 bytes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

struct VersionRecord {
  char letter = 'A';
  std::uint8_t projectType = 0;  // 1..6 when approved; 0 in records converted from old files
  float versionNumber = 0;
  std::int16_t steps = 0;
  std::string date;      // at most 10 characters
  std::string approver;  // at most 20 characters
  friend bool operator==(const VersionRecord&, const VersionRecord&) = default;
};

inline constexpr int kMaxVersionRecords = 20;

// The view a chart has until a file or the window gives it another: Normal zoom, 30 columns
// across, from the first cell.
inline constexpr std::int16_t kNormalZoomCommand = 113;
inline constexpr std::int16_t kNormalColumnsAcross = 30;

struct ChartHeader {
  std::string ChartedBy;    // at most 29 characters
  std::string ChartDate;    // at most 11
  std::string ProcessName;  // at most 30
  std::string VersionText;  // at most 4
  std::int16_t spareA = 0;
  std::int16_t spareB = 0;
  std::string ProjectType;  // at most 15
  // Version 4 only: an old title and the grid positions it was shown at (x = 0: none).
  std::string oldTitle;
  std::array<std::array<float, 2>, 4> oldTitlePositions{};
  std::int16_t ColumnsAcross = kNormalColumnsAcross;
  std::int16_t zoomCommand = kNormalZoomCommand;  // 111..117
  std::int16_t ViewOriginColumn = 1;
  std::int16_t ViewOriginRow = 1;
  std::uint8_t spareC = 0;
  std::uint8_t spareD = 0;
  std::uint8_t ApprovedFlag = 0;
  std::uint8_t lineThicknessChoice = 0;
  std::uint8_t spareE = 0;
  float printGridInches = 0;
  std::uint8_t printFontPreselection = 0;
  std::uint8_t colourByTypeColour = 0;
  std::uint8_t colourByTypeSymbol = 0;
  std::uint8_t currentSymbolColour = 0;
  std::uint8_t colouringMethod = 0;
  std::uint8_t showChartColours = 1;
  // Default time units: operations (267), other operations (268), Store/Delay (269), Transport (270).
  std::array<std::uint8_t, 4> defaultTimeUnits{1, 1, 2, 2};
  std::uint8_t workingHoursPerDay = 8;
  std::string LastApprovedDate;  // 10 characters
  // The versions, each lettered by its place (A, B, ...); a load keeps only the records whose
  // letter matched their place in the file.
  std::vector<VersionRecord> VersionHistory;
  // Derived from the history when loaded: the number of versions and the version number of
  // the last of them (0 when there is none).
  std::int16_t versionCount = 0;
  float currentVersion = 0;
  std::string CreationDate;  // "MM/DD/YYYY"
  friend bool operator==(const ChartHeader&, const ChartHeader&) = default;
};

}  // namespace model
