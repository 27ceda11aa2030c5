// The preferences, palette and prefix colour dialogs through the File menu, and the palette
// file they keep.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <fstream>

#include "editor/shell/command_ids.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Control;
using testing_support::Press;

// A missing file gives no lines, so callers check the count before indexing.
std::vector<std::string> FileLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void Choose(QDialog& d, int id) {
  QRadioButton* choice = Control<QRadioButton>(d, id);
  // Clicks close to the left edge, on the indicator: a press at the middle of a button wider than
  // its text can miss it.
  QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
}

class PreferencesWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // Set before Start, which each test calls itself so that it can prepare the environment and
    // the answers first.
    editorSettings_ = true;
  }
  editor::EditorState& state() { return window_->state(); }
  void Close() {
    window_->close();
    QApplication::processEvents();
  }
};

TEST_F(PreferencesWindowTest, AnEmptyWstUsesThePerUserFolderAndMakesThePaletteFile) {
  const fs::path dataHome = root_ / "home";
  setenv("WST", "", 1);
  // Keeps the per-user folder inside the test's own, so the user's real one is not touched.
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  Start();
  unsetenv("XDG_DATA_HOME");
  ASSERT_EQ(window_->startUpStatus(), 1);
  EXPECT_EQ(state().WorkDir, (dataHome / "druvan").string() + "/");
  EXPECT_TRUE(std::any_of(ui_.boxes.begin(), ui_.boxes.end(), [](const auto& box) {
    return testing_support::ShowsMessage(box, 22);
  }));
  const std::vector<std::string> lines = FileLines(dataHome / "druvan" / "dcolors.xxx");
  // A newly made file has the eight colours only, without the custom ones.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "   0   0 255");

  // Cleared so that the second check sees only boxes from the second start.
  ui_.boxes.clear();
  window_.reset();
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  setenv("WST", "", 1);
  Start();
  unsetenv("XDG_DATA_HOME");
  EXPECT_FALSE(std::any_of(ui_.boxes.begin(), ui_.boxes.end(), [](const auto& box) {
    return testing_support::ShowsMessage(box, 22);
  })) << "the file made the first time is read";
}

TEST_F(PreferencesWindowTest, ChoicesTakeEffectAtOnceAndComeBackInTheNextRun) {
  Start();
  DismissSplash();
  ui_.colours = {platform::Rgb{10, 20, 30}};
  testing_support::DialogDriver driver;
  // The steps answer dialogs in the order they open. Button 104 opens the palette and 102 the
  // prefix colours while this first step is still running, so the next two steps run nested within
  // it.
  driver.Then([](QDialog& d) {
    Choose(d, 1103);
    Choose(d, 108);
    Press(d, 104);
    Press(d, 102);
    Press(d, 1);
  });
  driver.Then([](QDialog& d) {
    // Colour buttons number from 3136, so 3139 picks colour 3, which takes the queued 10, 20, 30.
    Press(d, 3139);
    Press(d, 1);
  });
  driver.Then([](QDialog& d) {
    // Two groups of choices: 101 + 4 sets the actor colour to 4 and 120 + 6 the label type colour
    // to 6.
    Choose(d, 101 + 4);
    Choose(d, 120 + 6);
    Press(d, 2);
  });
  Menu(editor::kCmdPreferences);
  EXPECT_EQ(driver.shown, (std::vector<std::string>{"Preference", "ColorSel", "ActorClr"}));
  EXPECT_FALSE(state().preferences.structuredTextDialog);
  EXPECT_EQ(window_->renderState().palette.Colour(3), (platform::Rgb{10, 20, 30}));
  EXPECT_TRUE(window_->renderState().prefCase);
  EXPECT_EQ(window_->renderState().actorColour, 4);
  EXPECT_EQ(window_->renderState().labelTypeColour, 6);

  const std::vector<std::string> palette = FileLines(workDir_ / "dcolors.xxx");
  // Accepting the palette adds sixteen custom colours to the eight, making 24 lines.
  ASSERT_EQ(palette.size(), 24u);
  EXPECT_EQ(palette[3], "  10  20  30");
  EXPECT_EQ(palette[8], std::string(56, ' ') + "0");
  Close();

  Start();
  EXPECT_FALSE(state().preferences.structuredTextDialog);
  EXPECT_TRUE(window_->renderState().prefCase);
  EXPECT_EQ(window_->renderState().actorColour, 4);
  EXPECT_EQ(window_->renderState().palette.Colour(3), (platform::Rgb{10, 20, 30}));
}

TEST_F(PreferencesWindowTest, ACancelledPaletteTakesTheColoursBackFromTheFile) {
  Start();
  DismissSplash();
  // The first colour goes to the palette that is cancelled, the second to the one accepted; the
  // first must not reach colour 1.
  ui_.colours = {platform::Rgb{1, 1, 1}, platform::Rgb{9, 9, 9}};
  testing_support::DialogDriver driver;
  driver.Then([](QDialog& d) {
    Press(d, 104);
    Press(d, 104);
    Press(d, 1);
  });
  driver.Then([](QDialog& d) {
    Press(d, 3137);
    Press(d, 2);
  });
  driver.Then([](QDialog& d) {
    Press(d, 3144);  // the defaults, then OK: colour 0 is black whatever it was
    Press(d, 3138);
    Press(d, 1);
  });
  Menu(editor::kCmdPreferences);
  const render::Palette& palette = window_->renderState().palette;
  EXPECT_EQ(palette.Colour(1), render::kDefaultPaletteColours[1]) << "cancelled";
  EXPECT_EQ(palette.Colour(2), (platform::Rgb{9, 9, 9}));
  EXPECT_EQ(palette.Colour(0), platform::kBlack);
}

}  // namespace
