#include "editor/attributes/attribute_feature.h"

#include <QPlainTextEdit>
#include <QRect>
#include <QWidget>

#include "editor/attributes/attribute_dialog.h"
#include "editor/attributes/attribute_view_mode.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/help.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/kind_roles.h"
#include "model/kinds.h"
#include "model/path_marks.h"
#include "model/record_places.h"
#include "model/symbol_queries.h"

namespace editor {
namespace {

constexpr int kMsgNoAttributeDialog = 33;
constexpr int kLangTargetConnector = 609;
// The last kind that names itself when it has no attribute dialog; the free texts do too.
constexpr int kLastNamedKind = model::kDoOperation;

// The first dialog shown stands this far from the window's right edge and top.
constexpr int kDialogMargin = 20;
constexpr int kDialogTop = 60;

// Help pages by kind: kind + 349, but a Stop/Start shares the Originate's page (350) and a
// Store/Delay has 361, since 355 is another page's.
int HelpContextOfKind(int kind) {
  if (kind == model::kStopStart) return 350;
  if (kind == model::kStoreDelay) return 361;
  return kind + 349;
}

}  // namespace

AttributeFeature::AttributeFeature(Shell& shell, QWidget* windowParent, QWidget* chartView)
    : shell_(shell), windowParent_(windowParent), chartView_(chartView) {
  shell_.document().OnReplaced(
      [this](const model::SlotMap* carried) { ChartReplaced(carried); });
}

AttributeFeature::~AttributeFeature() = default;

void AttributeFeature::RegisterCommands(CommandTable& table) {
  table.Set(kCmdAttributeView, [this](Shell&, int, int param) { return Run(param); });
}

int AttributeFeature::Run(int param) {
  if (shell_.state().mode.As<AttributeViewMode>() != nullptr) {
    EndMode(shell_);
    if (param == kToggleAttributeView) return 1;
  }
  CancelModes(shell_);
  StartMode(shell_, std::make_shared<AttributeViewMode>(shell_, *this));
  return 1;
}

AttributeDialog* AttributeFeature::dialog(int attributeClass) {
  if (attributeClass < 1 || attributeClass > reports::kAttributeClasses) return nullptr;
  AttributeDialog*& made = dialogs_[static_cast<std::size_t>(attributeClass - 1)];
  if (made == nullptr) {
    made = new AttributeDialog(attributeClass, shell_.lang(),
                               [this](int control) { PlaySDlg(control); }, windowParent_);
  }
  return made;
}

AttributeDialog* AttributeFeature::shownDialog() const {
  return shown_ ? dialogs_[static_cast<std::size_t>(shown_->attributeClass - 1)] : nullptr;
}

void AttributeFeature::Click(const ClickCell& click) {
  const model::Chart& chart = shell_.chart();
  model::CellHit hit;
  if (HitAt(chart, click, click.column, click.row, kToolAttributeView, hit) == 0) return;
  if (reports::AttributeClass(hit.kind) == reports::kNoAttributes) {
    if (hit.kind <= kLastNamedKind || model::IsFreeTextAnchor(hit.kind)) {
      shell_.messages().ShowMessage(kMsgNoAttributeDialog, platform::Severity::Error,
                                    platform::Buttons::Ok, model::KindName(chart, hit.kind));
    }
    return;
  }
  if (hit.kind == model::kConnector) {
    // A target Connector starts a row: no line runs through its cell.
    const model::Type3Symbol& connector = chart.Type3Table[hit.slot];
    if (model::FindHorizontalLineCovering(chart, connector.column, connector.row) == 0) {
      shell_.messages().ShowMessage(kMsgNoAttributeDialog, platform::Severity::Error,
                                    platform::Buttons::Ok,
                                    shell_.lang().LangText(kLangTargetConnector));
      return;
    }
  }
  if (!FinishShownStep()) return;
  Show(hit.kind, hit.slot);
  KeepStepInSight(click);
}

bool AttributeFeature::FinishShownStep() {
  if (!shown_) return true;
  const reports::AttributeValues values = shownDialog()->Values();
  if (values == shown_->loaded) return true;
  if (reports::WriteNote(shell_.chart(), shown_->kind, shown_->slot, shown_->attributeClass,
                         values) < 0) {
    return false;
  }
  shown_->loaded = values;
  return true;
}

void AttributeFeature::Show(int kind, int slot) {
  const int attributeClass = reports::AttributeClass(kind);
  AttributeDialog* next = dialog(attributeClass);
  if (shown_) {
    if (shownDialog() != next) {
      dialogPlace_ = shownDialog()->pos();
      shownDialog()->hide();
    }
    SetHighlight(false);
  }
  shown_ = ShownStep{kind, slot, attributeClass, {}};
  LoadShownStep();
  next->setWindowTitle(FromChartText(model::KindName(shell_.chart(), kind)));
  if (!next->isVisible()) {
    next->adjustSize();
    if (!dialogPlace_) {
      const int left = windowParent_->width() - next->width() - kDialogMargin;
      dialogPlace_ = windowParent_->mapToGlobal(QPoint(std::max(left, 0), kDialogTop));
    }
    next->move(*dialogPlace_);
    next->show();
  }
  next->raise();
  next->activateWindow();
  if (auto* action = next->findChild<QPlainTextEdit*>(); action && action->isVisibleTo(next)) {
    action->setFocus(Qt::ActiveWindowFocusReason);
  }
  SetHighlight(true);
}

void AttributeFeature::KeepStepInSight(const ClickCell& click) {
  AttributeDialog* shown = shownDialog();
  const int cell = static_cast<int>(shell_.state().view.cellSize);
  const QRect step(chartView_->mapToGlobal(QPoint(click.x - cell, click.y - cell)),
                   QSize(2 * cell, 2 * cell));
  if (!shown->frameGeometry().intersects(step)) return;
  // Over the step: the dialog moves to the other side of the window.
  const QRect window(windowParent_->mapToGlobal(QPoint(0, 0)), windowParent_->size());
  const bool onTheRight = shown->frameGeometry().center().x() > window.center().x();
  const int left = onTheRight ? window.left() + kDialogMargin
                              : window.right() - shown->frameGeometry().width() - kDialogMargin;
  shown->move(std::max(left, window.left()), shown->y());
}

void AttributeFeature::LoadShownStep() {
  AttributeDialog* shown = shownDialog();
  const reports::LoadedNote note = reports::LoadNoteIntoDialog(
      shell_.chart(), 0, shown_->kind, shown_->slot, reports::NoteForm::Dialog,
      shown_->attributeClass);
  shown->Load(note.values, reports::VolumeUnitsInUse(shell_.chart()));
  // What the dialog made of the note, so that only the user's changes count as changes.
  shown_->loaded = shown->Values();
}

int AttributeFeature::Save() {
  if (!shown_) return 0;
  const reports::AttributeValues values = shownDialog()->Values();
  const int chunks = reports::WriteNote(shell_.chart(), shown_->kind, shown_->slot,
                                        shown_->attributeClass, values);
  if (chunks > 0) shown_->loaded = values;
  return chunks;
}

void AttributeFeature::PlaySDlg(int control) {
  if (!shown_) return;
  switch (control) {
    case kHelpControl: ShowHelp(shell_, HelpContextOfKind(shown_->kind)); break;
    case kCancelControl: LoadShownStep(); break;
    case kSaveControl: Save(); break;
    case kCloseWindowControl: HideShownStep(); break;
    default: break;
  }
}

void AttributeFeature::ViewEnded() {
  // What the user typed is kept as a click on the next step keeps it, so that the Save or
  // Open that ended the view finds it in the chart. A refused note keeps its dialog open to
  // be shortened and saved.
  if (FinishShownStep()) HideShownStep();
}

void AttributeFeature::HideShownStep() {
  if (!shown_) return;
  AttributeDialog* dialog = shownDialog();
  const bool hadKeyboard = dialog->isActiveWindow();
  dialogPlace_ = dialog->pos();
  dialog->hide();
  SetHighlight(false);
  shown_.reset();
  // The keyboard goes back to the chart, not to no window at all.
  if (hadKeyboard) {
    chartView_->activateWindow();
    chartView_->setFocus(Qt::ActiveWindowFocusReason);
  }
}

void AttributeFeature::SetHighlight(bool on) {
  const model::ElementRef element{model::KindTableMap(shown_->kind), shown_->slot};
  model::SetPathMark(shell_.chart(), element, on ? model::kMarkPath : model::kUnmarked);
  shell_.RepaintChartArea();
}

void AttributeFeature::ChartReplaced(const model::SlotMap* carried) {
  if (!shown_) return;
  const model::ElementRef now =
      carried ? (*carried)({model::KindTableMap(shown_->kind), shown_->slot}) : model::ElementRef{};
  if (!now.IsNone()) {
    shown_->slot = now.slot;
    return;
  }
  // The step is not in the chart now: its dialog goes without touching the chart.
  shownDialog()->hide();
  shown_.reset();
}

}  // namespace editor
