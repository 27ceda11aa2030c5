// Writes the seed corpus of the chart loader fuzzer into the folder named on the command
// line: a small chart of every version, with texts, notes, an old title and every table.
#include <cstdio>
#include <string>

#include "model/symbols.h"
#include "tests/support/chart_file_writer.h"

namespace {

using namespace testing_support;

// Builds the content of one small chart in memory, which main writes once for each version from 2
// to 6, followed by a default-constructed chart. Texts and notes are appended before the tables
// are filled, because the symbols carry the indexes that appending returns. The old title and the
// note depend on the version. Any write that fails makes the exit status 1.
ChartFileContent SeedChart(int version) {
  ChartFileContent c;
  c.version = version;
  c.header.ProcessName = "Seed";
  c.header.ChartDate = "01/02/2003";
  c.header.CreationDate = "01/02/2003";
  c.header.zoomCommand = 113;
  c.header.VersionHistory = {{.letter = 'A', .projectType = 1, .versionNumber = 1.0f,
                              .steps = 2, .date = "01/02/2003", .approver = "Approver"}};
  if (version == 4) {
    c.header.oldTitle = "Old title";
    c.header.oldTitlePositions[0] = {2.5f, 3.5f};
  }
  const std::int16_t label = AppendText(c.texts, {TextLine(-0.1f, -0.35f, "Label")});
  const std::int16_t step = AppendText(
      c.texts, {TextLine(-0.5f, 0.3f, "Step", '^'), TextLine(-0.5f, 0.5f, "BY:Clerk")});
  // -1 stands for no note, so in versions 2 and 3 the transport symbol has a text but no note.
  std::int16_t note = -1;
  if (version >= 4) note = AppendNote(c.notes, "Clerk^Bay^Dock^1H^20^  Move it||now");
  c.type1 = {{.kind = model::kTransport, .column = 5, .row = 2, .textRef = step, .noteRef = note},
             {.kind = model::kInspectAddAlter, .column = 8, .row = 2}};
  // The solid line runs along row 2 from column 3 to 10, passing the symbols at columns 5 and 8.
  c.type2 = {{.kind = model::kSolidLine, .column1 = 3, .row1 = 2, .column2 = 10, .row2 = 2},
             {.kind = model::kAlternative, .column1 = 6, .row1 = 2, .column2 = 7, .row2 = 4}};
  c.type3 = {{.kind = model::kLabel, .column = 0, .row = 2, .textRef = label},
             {.kind = model::kOpeningBracket, .column = 12, .row = 3, .topRow = 2,
              .bottomRow = 4}};
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 1;
  }
  const std::string folder = argv[1];
  for (int version = 2; version <= 6; ++version) {
    const std::string path = folder + "/seed_v" + std::to_string(version) + ".dv";
    // The first failure ends the run; seeds already written stay in the folder.
    if (!WriteChartFile(path, SeedChart(version))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return WriteChartFile(folder + "/empty_v6.dv", ChartFileContent{}) ? 0 : 1;
}
