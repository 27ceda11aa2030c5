/*
 * Builds a block of "name: value" lines under a status heading and appends it to the library file.
 * WriteLibraryInfo gets its text from LibraryInfoEntry, which does no file work itself.
 */
#include "model/library_info.h"

#include <array>
#include <cstdio>
#include <fstream>

#include "model/chart.h"

namespace model {
namespace {

std::string Line(const char* name, const std::string& value) {
  return std::string(name) + ": " + value + "\n";
}

std::string VersionNumber(float number) {
  char text[64];
  // Writes six decimals, so 2.5 becomes "2.500000"; the largest float needs under 50 characters
  // and fits.
  std::snprintf(text, sizeof text, "%f", static_cast<double>(number));
  return text;
}

}  // namespace

std::string LibraryInfoEntry(const Chart& chart, bool approved, const std::string& chartPath,
                             const std::string& today) {
  const ChartHeader& h = chart.header;
  std::string entry = approved ? "APPROVED\n" : "IN PROGRESS\n";
  entry += Line("Path", chartPath);
  entry += Line("Procedure", h.ProcessName);
  if (!approved) {
    entry += Line("Version", h.VersionText);
    entry += Line("Date", today);
    entry += Line("Steps", std::to_string(StepCount(chart)));
  } else {
    // back() must not be called on an empty vector, so a chart without history gets a default
    // record.
    const VersionRecord last = h.VersionHistory.empty() ? VersionRecord{} : h.VersionHistory.back();
    entry += Line("Version", VersionNumber(last.versionNumber));
    entry += Line("Date", last.date);
    entry += Line("Steps", std::to_string(last.steps));
    entry += Line("Approver", last.approver);
  }
  entry += Line("Charter", h.ChartedBy);
  return entry;
}

int WriteLibraryInfo(const Chart& chart, bool approved, const std::string& chartPath,
                     const std::string& today, const std::string& folder) {
  std::ofstream file(folder + kLibraryInfoFile, std::ios::binary | std::ios::app);
  if (!file) return 0;
  file << LibraryInfoEntry(chart, approved, chartPath, today);
  // Closing flushes the buffered text, so a write that fails only then is still seen by the test
  // below.
  file.close();
  return file ? 1 : 0;
}

}  // namespace model
