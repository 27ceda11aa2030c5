/*
 * Turns a typed grid reference into a new view origin. ReadGridEntry only parses, and reports an
 * origin, a cell, both or neither; Go applies them to the shell's view, marks the cell to flash
 * and closes the dialog. Nothing here repaints, so the caller of GoToGrid has to.
 */
#include "editor/connectors/go_to_grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cctype>

#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"

namespace editor {
namespace {

constexpr int kLangTitle = 315;
constexpr int kLangGo = 316;
constexpr int kLangEnter = 317;
constexpr int kLangExample = 318;
constexpr int kHelpGoToGrid = 376;
constexpr int kEntryId = 101;
constexpr std::size_t kEntryLength = 6;
constexpr int kOriginRowOfColumn = 5;  // a column alone shows from this row
// The title-block corner: its cells hold no symbols to flash.
constexpr int kTitleBlockColumns = 5;
constexpr int kTitleBlockRows = 6;
constexpr int kViewMargin = 4;  // the cell stands this many columns and rows in
constexpr int kLargestNumber = 99999;

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number at `at`, blanks before it skipped; none when no digit stands there.
std::optional<int> NumberAt(const std::string& text, std::size_t at) {
  while (at < text.size() && text[at] == ' ') ++at;
  if (at >= text.size() || !IsDigit(text[at])) return std::nullopt;
  int value = 0;
  // Capping at each digit keeps the product small: six nines end at 99999.
  for (; at < text.size() && IsDigit(text[at]); ++at)
    value = std::min(value * 10 + (text[at] - '0'), kLargestNumber);
  return value;
}

}  // namespace

// Examples with left column 20: "h143" gives the cell at column 143, row 8; "AB" gives column 20,
// row 28; "12C" gives the origin (12, 5) and the cell (12, 3).
GridEntry ReadGridEntry(const std::string& typed, int leftColumn) {
  // An entry of blanks gives npos, which min turns into the length, so substr returns an empty
  // text instead of throwing.
  const std::size_t start = std::min(typed.find_first_not_of(' '), typed.size());
  std::string text = typed.substr(start, kEntryLength);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  GridEntry entry;
  if (text.empty()) return entry;
  // The characters below ':' include the digits but also marks such as '-'. A mark reads as the
  // number 0, and the origin's column is then raised to 1.
  if (text[0] < ':') {
    leftColumn = NumberAt(text, 0).value_or(0);
    entry.origin = render::GridCell{std::max(leftColumn, 1), kOriginRowOfColumn};
  }
  // The first capital may stand anywhere, so blanks or marks between the number and the letters
  // are passed over.
  const std::size_t letter = static_cast<std::size_t>(
      std::find_if(text.begin(), text.end(), IsCapital) - text.begin());
  if (letter == text.size()) return entry;
  const bool two = letter + 1 < text.size() && IsCapital(text[letter + 1]);
  // 64 is the code just before 'A', which makes A 1 and Z 26, and AA 27 below.
  const int first = text[letter] - 64;
  const int row = two ? first * 26 + (text[letter + 1] - 64) : first;
  // A third letter is no digit, so the left column is used, which is the leading number if there
  // was one.
  const int column = NumberAt(text, letter + (two ? 2 : 1)).value_or(leftColumn);
  entry.cell = render::GridCell{column, row};
  return entry;
}

GoToGridDialog::GoToGridDialog(Shell& shell, QWidget* parent,
                               std::function<void(render::GridCell)> flash)
    : QDialog(parent), shell_(shell), flash_(std::move(flash)) {
  setObjectName(QStringLiteral("GOTOGRID"));
  const platform::LangTable& lang = shell.lang();
  setWindowTitle(LangString(lang, kLangTitle));
  entry_ = new QLineEdit(QStringLiteral("  "));
  entry_->setObjectName(ControlName(kEntryId));
  entry_->setMaxLength(12);
  auto* go = MakeButton(this, 1, LangString(lang, kLangGo));
  go->setDefault(true);
  auto* cancel = MakeButton(this, 2, LangString(lang, kLangCancel));
  auto* help = MakeButton(this, 9, LangString(lang, kLangHelp));

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(LangString(lang, kLangEnter)), 0, 0);
  grid->addWidget(entry_, 0, 1);
  grid->addWidget(new QLabel(LangString(lang, kLangExample)), 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(go);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  grid->addLayout(buttons, 2, 0, 1, 2);
  connect(go, &QPushButton::clicked, this, [this] { Go(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] { ShowHelp(shell_, kHelpGoToGrid); });
  entry_->setFocus();
  entry_->end(false);
}

void GoToGridDialog::Go() {
  render::ViewState& view = shell_.state().view;
  const GridEntry entry = ReadGridEntry(ToChartText(entry_->text()), view.ViewOrigin.column);
  // A cell, when given too, replaces this origin: "12C" ends with the view at (8, 1).
  if (entry.origin) view.ViewOrigin = *entry.origin;
  if (entry.cell) {
    const render::GridCell cell = *entry.cell;
    // Being beyond the corner on one side is enough: (6, 1) flashes, (5, 6) does not.
    if (cell.column > kTitleBlockColumns || cell.row > kTitleBlockRows) flash_(cell);
    view.ViewOrigin = {std::max(cell.column - kViewMargin, 1), std::max(cell.row - kViewMargin, 1)};
  }
  accept();
}

int GoToGrid(Shell& shell, QWidget* parent, const std::function<void(render::GridCell)>& flash) {
  GoToGridDialog dialog(shell, parent, flash);
  dialog.exec();
  return 1;
}

}  // namespace editor
