// A Connector's role in the chart, and the entries its two dialogs store and read back.
#include "model/connector_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "model/undo_journal.h"
#include "support/chart_builder.h"
#include "support/scripted_ui.h"

namespace {

using model::ConnectorData;
using model::ConnectorRole;

// Checks which role a Connector gets from the lines and symbols around it, and that a set-up
// written into its text entries reads back as it was given. The set-up tests work on the one
// Connector the fixture places at column 20, row 5: Lines shows the raw entries, ReadConnectorData
// what they mean. One test also saves and loads the chart and undoes a set-up.
class ConnectorTextsTest : public ::testing::Test {
 protected:
  ConnectorTextsTest() {
    chart().messages = messages_;
    slot_ = builder_.RowElement(model::kConnector, 20, 5);
  }
  model::Chart& chart() { return builder_.chart(); }
  std::vector<model::TextRecord> Lines() {
    return model::SymbolTextLines(chart(), chart().Type3Table[slot_].textRef);
  }

  testing_support::ChartBuilder builder_;
  testing_support::RecordingMessages messages_;
  int slot_ = 0;
};

TEST_F(ConnectorTextsTest, TheFlowIntoAConnectorMakesItAGoToConnector) {
  struct Case {
    const char* name;
    std::function<void(testing_support::ChartBuilder&)> around;
    ConnectorRole role;
  };
  // A line counts as flow in when it ends in column 20, the Connector's first. A Stop/Start in the
  // row above also makes a GOTO Connector, but not when a line leaves it: with the line from
  // column 23 the same Stop/Start gives a target.
  const std::vector<Case> cases = {
      {"nothing around it", [](auto&) {}, ConnectorRole::kTarget},
      {"a line ending in its first column",
       [](auto& b) { b.Line(model::kSolidLine, 12, 5, 20, 5); }, ConnectorRole::kGoTo},
      {"a dotted line ending there", [](auto& b) { b.Line(model::kDottedLine, 15, 5, 20, 5); },
       ConnectorRole::kGoTo},
      {"a line leaving it", [](auto& b) { b.Line(model::kSolidLine, 22, 5, 30, 5); },
       ConnectorRole::kTarget},
      {"a Stop/Start above it", [](auto& b) { b.RowElement(model::kStopStart, 19, 4); },
       ConnectorRole::kGoTo},
      {"a Stop/Start above and a line leaving it",
       [](auto& b) {
         b.RowElement(model::kStopStart, 19, 4);
         b.Line(model::kSolidLine, 23, 5, 30, 5);
       },
       ConnectorRole::kTarget},
  };
  for (const Case& test : cases) {
    // Each case gets its own chart, since neighbours left from an earlier case could change the
    // role.
    testing_support::ChartBuilder b;
    const int slot = b.RowElement(model::kConnector, 20, 5);
    test.around(b);
    EXPECT_EQ(model::ConnectorRoleOf(b.chart(), slot), test.role) << test.name;
  }
}

TEST_F(ConnectorTextsTest, AGoToConnectorKeepsALongFolderInFourEntries) {
  // The length is 100 + 8 + 11 + 1 = 120. Three pieces of 39 take 117 characters, so a fourth
  // entry is needed for the last three, "ee/".
  const std::string folder = std::string(100, 'd') + "/charts/" + std::string(11, 'e') + "/";
  ASSERT_EQ(folder.size(), 120u);
  ASSERT_GT(model::SetGoToConnector(chart(), slot_, {"Dock", folder, "other.dv6", true}), 0);

  const std::vector<model::TextRecord> lines = Lines();
  // Head, name, first folder piece and file come first, and the other three folder pieces follow
  // the file: 4 + 3 = 7.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].text(), "GOTO:");
  EXPECT_EQ(lines[0].lineText[9], 'h');
  EXPECT_EQ(lines[0].lineText[12], '*');
  EXPECT_EQ(lines[1].text(), "Dock");
  EXPECT_EQ(lines[1].lineType, 'G');
  EXPECT_EQ(lines[2].text(), folder.substr(0, 39));
  EXPECT_EQ(lines[3].text(), "other.dv6");
  EXPECT_EQ(lines[3].lineType, ' ');
  EXPECT_EQ(lines[4].text(), folder.substr(39, 39));
  EXPECT_EQ(lines[5].text(), folder.substr(78, 39));
  EXPECT_EQ(lines[6].text(), folder.substr(117));
  // The type tells the folder pieces from the file entry, which stands between them at index 3
  // with a blank type.
  for (int i : {2, 4, 5, 6}) EXPECT_EQ(lines[i].lineType, 'h') << "entry " << i;
  EXPECT_FLOAT_EQ(lines[0].dx, 0.63f);
  EXPECT_FLOAT_EQ(lines[6].dy, 1.07f);

  const ConnectorData data = model::ReadConnectorData(chart(), slot_);
  EXPECT_EQ(data.kind, ConnectorData::Kind::kGoTo);
  EXPECT_TRUE(data.hidden);
  EXPECT_EQ(data.targetName, "Dock");
  EXPECT_EQ(data.folder, folder);
  EXPECT_EQ(data.file, "other.dv6");
}

TEST_F(ConnectorTextsTest, WhatAGoToConnectorNamesIsReadBackAsStored) {
  // The second case relies on this path: plan.dv6 without a folder is this very chart, while the
  // same name in /elsewhere/ is another file and is stored.
  chart().path = "/charts/plan.dv6";
  struct Case {
    model::GoToSetup setup;
    std::string folder, file;
    std::size_t lines;
  };
  const std::vector<Case> cases = {
      {{"Dock", "", "other.dv6"}, "", "other.dv6", 3},
      {{"Dock", "", "plan.dv6"}, "", "", 2},  // its own chart: no file is stored
      {{"Dock", "/elsewhere/", "plan.dv6"}, "/elsewhere/", "plan.dv6", 4},
      {{"Dock", "", ""}, "", "", 2},
  };
  // The cases set up the same Connector in turn, so going from four entries to two also shows that
  // nothing of the longer set-up remains. The last case stays in place for the check after the
  // loop.
  for (const Case& test : cases) {
    ASSERT_GT(model::SetGoToConnector(chart(), slot_, test.setup), 0);
    const ConnectorData data = model::ReadConnectorData(chart(), slot_);
    EXPECT_EQ(data.folder, test.folder) << test.setup.file;
    EXPECT_EQ(data.file, test.file) << test.setup.file;
    EXPECT_FALSE(data.hidden);
    EXPECT_EQ(Lines().size(), test.lines) << test.setup.file;
  }
  // The name stands lower when nothing follows it.
  EXPECT_FLOAT_EQ(Lines()[1].dy, -0.07f);
}

TEST_F(ConnectorTextsTest, ATargetConnectorSurvivesSavingWithItsCellAndUndoRemovesTheSetUp) {
  // A GOTO set-up comes first so that Undo has an earlier set-up to return to.
  ASSERT_GT(model::SetGoToConnector(chart(), slot_, {"Old", "/a/", "b.dv6"}), 0);
  const int modified = chart().ModifiedCount;
  ASSERT_EQ(model::SetTargetConnector(chart(), slot_, "Dock"), 2);
  EXPECT_GT(chart().ModifiedCount, modified);
  ConnectorData data = model::ReadConnectorData(chart(), slot_);
  EXPECT_EQ(data.kind, ConnectorData::Kind::kTarget);
  EXPECT_EQ(data.targetName, "Dock");
  EXPECT_EQ(Lines()[1].lineType, 'T');

  const std::string path = testing::TempDir() + "connector_texts_test.dv6";
  ASSERT_EQ(model::SaveChart(chart(), path), 1);
  model::Chart loaded;
  ASSERT_EQ(model::LoadChart(loaded, path), 1);
  // The slot is looked up by kind, so the test does not depend on loading giving the Connector the
  // same slot as before.
  const int slot = loaded.Type3Table.FindFirst(
      [](const model::Type3Symbol& e) { return e.kind == model::kConnector; });
  ASSERT_GT(slot, 0);
  EXPECT_EQ(model::ReadConnectorData(loaded, slot).kind, ConnectorData::Kind::kTarget);

  model::UndoOnce(chart());
  data = model::ReadConnectorData(chart(), slot_);
  EXPECT_EQ(data.kind, ConnectorData::Kind::kGoTo) << "one Undo reverses one set-up";
  EXPECT_EQ(data.targetName, "Old");
}

TEST_F(ConnectorTextsTest, AConnectorWithoutTheMarkIsNotSetUp) {
  // The texts and types are those of a GOTO set-up, but the head has only its word and not the
  // further characters a set-up writes, such as the * at index 12. Matching texts alone must not
  // pass for a set-up.
  model::SetSymbolText(chart(), model::kConnector, slot_, {{"GOTO:", ' '}, {"Dock", 'G'}},
                       model::kPlaceUnchanged);
  EXPECT_EQ(model::ReadConnectorData(chart(), slot_).kind, ConnectorData::Kind::kNotSetUp);
  model::SetSymbolText(chart(), model::kConnector, slot_, {}, model::kPlaceUnchanged);
  EXPECT_EQ(model::ReadConnectorData(chart(), slot_).kind, ConnectorData::Kind::kNotSetUp);
}

}  // namespace
