/*
 * Checks the dump of a chart to JSON in two ways: by running the built program and reading its
 * exit code and both output streams, and by calling editor::DumpChart directly with string
 * streams. Charts are put together in memory, turned into bytes, cut short where a test needs a
 * damaged one, and written to a folder that TearDown removes. The rule held throughout is that a
 * dump that works, even after repairs, gives 0 and fills the output, while a failed one gives 1,
 * leaves the output empty and explains itself on the error stream.
 */
#include "editor/shell/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <sstream>

#include "model/symbols.h"
#include "tests/support/chart_file_writer.h"
#include "support/program_run.h"
#include "support/shipped_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::AppendNote;
using testing_support::ChartFileBytes;
using testing_support::ChartFileContent;
using testing_support::ProgramRun;
using testing_support::RunProgram;
using testing_support::TextLine;

ChartFileContent TransportChart() {
  ChartFileContent c;
  c.version = 5;
  c.header.ProcessName = "Caf\xE9 order";
  // \xE9 and \x80 are single bytes that the dump must turn into é and €. The literal is split
  // before the 5 because a hex escape takes in each hex digit that follows it.
  c.texts = {TextLine(-0.5f, 0.3f, "Move \x80" "5", '^')};
  c.type1 = {{.kind = model::kTransport, .column = 12, .row = 4, .textRef = 0,
              .noteRef = AppendNote(c.notes, "Clerk^^Dock 4^^^")}};
  return c;
}

class DumpCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("druvan_dump_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(testing_support::WriteChartFile(path, bytes));
    return path;
  }

  fs::path dir_;
};

TEST_F(DumpCommandTest, BuiltEditorDumpsWithoutADisplay) {
  const std::string program = (testing_support::ShippedFilesFolder() / "druvan6").string();

  const ProgramRun good =
      RunProgram({program, "--dump", Write(ChartFileBytes(TransportChart()), "good.dv5")});
  ASSERT_EQ(good.exitCode, 0) << good.err;
  EXPECT_EQ(good.err, "");
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(good.out), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << good.out;
  const QJsonObject root = doc.object();
  EXPECT_EQ(root["version"].toInt(), 5);
  EXPECT_EQ(root["header"]["ProcessName"].toString(), QString::fromUtf8("Caf\u00E9 order"));
  const QJsonArray type1 = root["type1"].toArray();
  ASSERT_EQ(type1.size(), 1);
  EXPECT_EQ(type1[0]["kindName"].toString(), "Transport");
  EXPECT_EQ(type1[0]["note"].toString(), "Clerk^^Dock 4^^^");
  const QJsonArray lines = type1[0]["text"].toArray();
  // One stored line becomes three: the note's first caret field, "Clerk", gives the BY line and
  // its third, "Dock 4", the WHERE line, while its empty fields give none.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0]["line"].toString(), QString::fromUtf8("Move \u20AC5"));
  EXPECT_EQ(lines[0]["type"].toString(), "^");
  EXPECT_EQ(lines[1]["line"].toString(), "WHERE: Dock 4");
  EXPECT_EQ(lines[2]["line"].toString(), "BY: Clerk");

  // What the load repaired is told once on standard error; the dump and the conversion are
  // made all the same.
  ChartFileContent repaired = TransportChart();
  repaired.type1.push_back({.kind = model::kSolidLine, .column = 14, .row = 4});
  const std::string repairedPath = Write(ChartFileBytes(repaired), "repaired.dv5");
  const std::string converted = (dir_ / "converted.dv6").string();
  // Both runs are over before the loop body starts, since the list is built first.
  for (const ProgramRun& warned : {RunProgram({program, "--dump", repairedPath}),
                                   RunProgram({program, "--convert", repairedPath, converted})}) {
    ASSERT_EQ(warned.exitCode, 0) << warned.err;
    EXPECT_TRUE(warned.err.starts_with("155: Repaired while loading: 1 symbol record"))
        << warned.err;
    EXPECT_EQ(std::count(warned.err.begin(), warned.err.end(), '\n'), 1) << warned.err;
  }
  // Equal output shows that the added line record is left out of the dump.
  EXPECT_EQ(RunProgram({program, "--dump", repairedPath}).out, good.out);
  EXPECT_TRUE(fs::exists(converted));

  std::vector<std::uint8_t> broken = ChartFileBytes(TransportChart());
  // The length of the cut picks the message: 1220 bytes give 24 here, 1262 bytes give the note
  // section's 25 in the next test.
  broken.resize(1200 + 20);
  const ProgramRun bad = RunProgram({program, "--dump", Write(broken, "bad.dv5")});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_TRUE(bad.err.starts_with("24: ")) << bad.err;
  EXPECT_GT(bad.err.size(), 6u);
}

TEST_F(DumpCommandTest, MessagesWithoutCatalogueUseBuiltInTexts) {
  struct Case {
    std::string what;
    std::vector<std::uint8_t> bytes;
    std::string err;
  } cases[] = {
      {"not a chart", std::vector<std::uint8_t>(50, 'x'), "15: This file is not a chart file.\n"},
      {"notes cut short",
       [] {
         auto b = ChartFileBytes(TransportChart());
         b.resize(1200 + 52 + 10);
         return b;
       }(),
       "25: The chart's note section cannot be read.\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::ostringstream out, err;
    // The folder "nothing/" is never created, so the texts can't come from a catalogue there.
    EXPECT_EQ(editor::DumpChart(Write(k.bytes, "c.dv6"), (dir_ / "nothing/").string(), out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), k.err);
  }
  std::ostringstream out, err;
  EXPECT_EQ(editor::DumpChart((dir_ / "missing.dv6").string(), dir_.string() + "/", out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("missing.dv6"), std::string::npos);
}

}  // namespace
