#pragma once
// Starts the viewer's window in a test: a program folder holding the vector font and nothing
// else (no interface texts), a fresh working folder as WST, scripted dialogs; and the charts
// the tests open, built in code and saved as the editor saves them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/chart_saver.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_files.h"
#include "model/text_store.h"
#include "support/chart_builder.h"
#include "support/scripted_ui.h"
#include "support/shipped_files.h"
#include "support/test_application.h"
#include "viewer/viewer_window.h"

namespace viewer_test {

namespace fs = std::filesystem;

inline std::vector<char> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the lines, each ended by "\n", as the whole file.
inline bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return model::ReplaceTextFile(path, text);
}

// Gives a symbol its text lines.
inline void SetText(model::Chart& chart, int kind, int slot, std::vector<std::string> lines) {
  std::vector<model::TypedLine> typed;
  for (std::string& line : lines) typed.push_back({std::move(line), 0});
  model::SetSymbolText(chart, kind, slot, typed, model::kPlaceLeftBelow);
}

// An order row D with its Label at column 1, a Transport at 8 and a Correction leaving at
// column 10 for row G, where a rework Inspect at 13 stands on a line that no Label heads; a
// Destroy ends row D at 18.
struct FeedChart {
  static constexpr int kTransportColumn = 8;
  static constexpr int kReworkColumn = 13;
  static constexpr int kDestroyColumn = 18;
  static constexpr int kOrderRow = 4;
  static constexpr int kReworkRow = 7;

  FeedChart() {
    model::Chart& c = b.chart();
    const int label = b.RowElement(model::kLabel, 1, kOrderRow);
    SetText(c, model::kLabel, label, {"Order", "intake"});
    b.Line(model::kSolidLine, 3, kOrderRow, kDestroyColumn, kOrderRow);
    transport = b.Symbol(model::kTransport, kTransportColumn, kOrderRow);
    SetText(c, model::kTransport, transport, {"To dock", "BY:Clerk"});
    b.Line(model::kCorrection, 10, kOrderRow, 11, kReworkRow);
    b.Line(model::kSolidLine, 11, kReworkRow, 16, kReworkRow);
    b.Symbol(model::kInspect, kReworkColumn, kReworkRow);
    b.Symbol(model::kDestroy, kDestroyColumn, kOrderRow);
  }

  testing_support::ChartBuilder b;
  int transport = 0;
};

class ViewerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::TestApplication();
    static int serial = 0;
    root_ = fs::temp_directory_path() /
            ("druvan_viewer_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    workDir_ = root_ / "work";
    programDir_ = root_ / "program";
    fs::create_directories(workDir_);
    fs::create_directories(programDir_);
    fs::copy_file(testing_support::ShippedFilesFolder() / "vectors1.fnt",
                  programDir_ / "vectors1.fnt");
    setenv("WST", workDir_.c_str(), 1);
  }

  void TearDown() override {
    window_.reset();
    unsetenv("WST");
    fs::remove_all(root_);
  }

  // Starts the window with `chartArgument` as the command line's chart, at a fixed size.
  viewer::ViewerWindow& Start(const std::string& chartArgument = {}) {
    window_ = std::make_unique<viewer::ViewerWindow>(ui_, programDir_.string(), chartArgument);
    if (window_->startUpStatus() > 0) {
      window_->resize(1000, 700);
      window_->show();
      QApplication::processEvents();
      window_->chartWidget().RepaintWindow();
    }
    return *window_;
  }

  // Saves the chart as the editor does, in the test's folder.
  std::string Save(model::Chart& chart, const std::string& name) {
    const std::string path = (root_ / name).string();
    EXPECT_EQ(model::SaveChart(chart, path), 1);
    return path;
  }

  viewer::ViewerState& state() { return window_->state(); }
  QWidget* view() { return window_->chartWidget().viewport(); }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(view(), key, modifiers);
  }
  // A left click at the centre of a cell of the view.
  void ClickCell(int column, int row) {
    const render::ViewState& v = state().view;
    const int x = static_cast<int>((column - v.ViewOrigin.column + 0.5) * v.cellSize);
    const int y = static_cast<int>((row - v.ViewOrigin.row + 0.5) * v.cellSize) + v.chartTop;
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }
  // The boxes shown so far whose text contains `part`.
  int BoxesSaying(const std::string& part) const {
    int count = 0;
    for (const testing_support::ShownBox& box : ui_.boxes) {
      count += box.text.find(part) != std::string::npos;
    }
    return count;
  }

  fs::path root_;
  fs::path workDir_;
  fs::path programDir_;
  testing_support::ScriptedUi ui_;
  std::unique_ptr<viewer::ViewerWindow> window_;
};

}  // namespace viewer_test
