/*
 * Runs three modal dialogs that edit the live settings directly instead of a copy: the preferences
 * dialog opens the palette and prefix colour dialogs over itself and passes them the same render
 * state. Handlers write into that state or into the shell's preferences as soon as a control is
 * clicked. Only the palette dialog has a Cancel, and it goes back to the colours last saved in the
 * palette file. The handlers hold references to locals of these functions, which works because
 * exec does not return until the dialog has ended.
 */
#include "editor/settings/preference_dialogs.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/settings/choice_dialog_parts.h"
#include "editor/settings/palette_file.h"
#include "model/text_files.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "render/render_state.h"

namespace editor {
namespace {

constexpr int kHelpPreferences = 256;
constexpr int kCloseRecord = 109;

}  // namespace

void ShowPaletteDialog(Shell& shell, QWidget* parent, render::RenderState& render) {
  // Colours 1 to 7 get the ids 3137 to 3143, just below the Restore button's 3144; the id for
  // colour 0 stays unused.
  constexpr int kFirstEditId = 3136;  // colour i has button kFirstEditId + i
  constexpr int kRestoreId = 3144;
  const platform::LangTable& lang = shell.lang();
  render::Palette& palette = render.palette;
  QDialog dialog(parent);
  Name(dialog, lang, "ColorSel", 264);
  auto* layout = new QVBoxLayout(&dialog);
  auto* grid = new QGridLayout;
  std::vector<Swatch*> swatches;
  // Shared by Edit and Restore. It redraws all swatches and the chart behind, so a colour can be
  // judged on the chart before OK.
  const auto refresh = [&] {
    for (Swatch* swatch : swatches) swatch->Refresh();
    shell.RepaintChartArea();
  };
  for (int i = 0; i < render::kPaletteSize; ++i) {
    swatches.push_back(new Swatch(palette, i));
    grid->addWidget(swatches.back(), i, 0);
    if (i == 0) continue;  // colour 0 stays black
    QPushButton* edit = MakeButton(&dialog, kFirstEditId + i, QStringLiteral("Edit"));
    grid->addWidget(edit, i, 1);
    // The index is captured by value because the loop variable changes and ends before any click;
    // the rest lives until the dialog closes.
    QObject::connect(edit, &QPushButton::clicked, &dialog, [&, i] {
      // An empty result leaves the palette as it was and skips the repaint.
      if (const auto chosen = shell.ui().ChooseColour(palette.colours[static_cast<std::size_t>(i)],
                                                      shell.state().preferences.customColours)) {
        palette.colours[static_cast<std::size_t>(i)] = *chosen;
        refresh();
      }
    });
  }
  layout->addLayout(grid);
  QPushButton* restore = MakeButton(&dialog, kRestoreId, LangString(lang, 265));
  QObject::connect(restore, &QPushButton::clicked, &dialog, [&] {
    // Changes the palette in memory only: the file keeps its colours until OK, so Cancel can still
    // undo a restore.
    palette.colours = render::kDefaultPaletteColours;
    refresh();
  });
  layout->addWidget(restore);
  QPushButton* ok = MakeButton(&dialog, 1, LangString(lang, kLangOk));
  QPushButton* cancel = MakeButton(&dialog, 2, LangString(lang, kLangCancel));
  ok->setDefault(true);
  layout->addLayout(ButtonRow({ok, cancel, HelpButton(shell, dialog, kHelpPreferences)}));
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  ok->setFocus();

  const std::string path = shell.state().WorkDir + kPaletteFileName;
  // Esc and the close box end a QDialog as rejected, so they take the same path as Cancel and
  // reload the file.
  if (dialog.exec() == QDialog::Accepted) {
    // Colour 0 has no Edit button but can come from the first line of the file, so it is set
    // before the palette is written.
    palette.colours[0] = platform::kBlack;
    model::ReplaceTextFile(path,
                           PaletteText(palette.colours, &shell.state().preferences.customColours));
  } else if (const auto lines = model::ReadTextLines(path)) {
    palette.colours = ParsePalette(*lines);
  }
  // Needed on both paths, since the colours may have changed just above without going through
  // refresh.
  shell.RepaintChartArea();
}

void ShowPrefixColourDialog(Shell& shell, QWidget* parent, render::RenderState& render) {
  const platform::LangTable& lang = shell.lang();
  QDialog dialog(parent);
  Name(dialog, lang, "ActorClr", 258);
  auto* layout = new QVBoxLayout(&dialog);
  auto* groups = new QHBoxLayout;
  struct Group {
    int record;
    int firstId;
    int* setting;
  };
  // Each row holds the caption record, the id of the button for colour 0, and the setting to
  // change. With eight colours the ids run 101 to 108, 109 to 116 and 120 to 127; the ranges must
  // not overlap, as the ids also name the controls.
  const Group kinds[] = {{255, 101, &render.actorColour},
                         {256, 109, &render.locationColour},
                         {257, 120, &render.labelTypeColour}};
  QRadioButton* first = nullptr;
  for (const Group& kind : kinds) {
    auto* box = new QGroupBox(LangString(lang, kind.record));
    auto* column = new QGridLayout(box);
    auto* buttons = new QButtonGroup(box);
    for (int i = 0; i < render::kPaletteSize; ++i) {
      QRadioButton* radio = Radio(*buttons, kind.firstId + i, QString::number(i), *kind.setting == i);
      // Focus goes to the checked button of the first group that has one. A setting outside the
      // palette's range checks no button in its group, so this can stay null.
      if (first == nullptr && radio->isChecked()) first = radio;
      column->addWidget(new Swatch(render.palette, i), i, 0);
      column->addWidget(radio, i, 1);
    }
    // Copies for the handler, because the loop's reference ends with each pass while the
    // pointed-to setting lives on in the render state.
    int* setting = kind.setting;
    const int firstId = kind.firstId;
    QObject::connect(buttons, &QButtonGroup::idClicked, &dialog,
                     [setting, firstId](int id) { *setting = id - firstId; });
    groups->addWidget(box);
  }
  layout->addLayout(groups);
  QPushButton* close = MakeButton(&dialog, 2, LangString(lang, kCloseRecord));
  layout->addLayout(ButtonRow({close, HelpButton(shell, dialog, kHelpPreferences)}));
  // Rejecting loses nothing here: the choices are already stored and the result of exec is not
  // looked at.
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
  if (first != nullptr) first->setFocus();
  dialog.exec();
  // The click handlers only store the index, so this repaint brings the new prefix colours onto
  // the chart.
  shell.RepaintChartArea();
}

void ShowPreferencesDialog(Shell& shell, QWidget* parent, render::RenderState& render) {
  const platform::LangTable& lang = shell.lang();
  Preferences& preferences = shell.state().preferences;
  QDialog dialog(parent);
  Name(dialog, lang, "Preference", 383);
  auto* layout = new QVBoxLayout(&dialog);

  auto* form = new QGroupBox(LangString(lang, 382));
  form->setObjectName(ControlName(101));
  auto* formLayout = new QVBoxLayout(form);
  formLayout->addWidget(new QLabel(LangString(lang, 189)));
  auto* forms = new QButtonGroup(form);
  // The two buttons take opposite values of one flag, so exactly one starts checked. The ids 1102
  // and 1103 must match the test in the handler below.
  QRadioButton* structured =
      Radio(*forms, 1102, LangString(lang, 381), preferences.structuredTextDialog);
  QRadioButton* freeForm = Radio(*forms, 1103, LangString(lang, 380), !preferences.structuredTextDialog);
  formLayout->addWidget(structured);
  formLayout->addWidget(freeForm);
  QObject::connect(forms, &QButtonGroup::idClicked, &dialog,
                   [&preferences](int id) { preferences.structuredTextDialog = id == 1102; });
  layout->addWidget(form);

  layout->addWidget(new QLabel(LangString(lang, 190)));
  // A group of its own keeps this pair independent of the form pair above, so that choosing a case
  // does not uncheck a form.
  auto* cases = new QButtonGroup(&dialog);
  layout->addWidget(Radio(*cases, 107, LangString(lang, 539), !render.prefCase));
  layout->addWidget(Radio(*cases, 108, LangString(lang, 540), render.prefCase));
  QObject::connect(cases, &QButtonGroup::idClicked, &dialog,
                   [&render](int id) { render.prefCase = id == 108; });

  layout->addWidget(new QLabel(LangString(lang, 225)));
  QPushButton* paletteButton = MakeButton(&dialog, 104, LangString(lang, 379));
  QPushButton* prefixButton = MakeButton(&dialog, 102, LangString(lang, 378));
  auto* colourButtons = new QHBoxLayout;
  colourButtons->addWidget(paletteButton);
  colourButtons->addWidget(prefixButton);
  colourButtons->addStretch();
  layout->addLayout(colourButtons);
  // The preferences dialog is the parent, so the palette dialog opens over it and returns to it
  // when closed.
  QObject::connect(paletteButton, &QPushButton::clicked, &dialog,
                   [&] { ShowPaletteDialog(shell, &dialog, render); });
  QObject::connect(prefixButton, &QPushButton::clicked, &dialog,
                   [&] { ShowPrefixColourDialog(shell, &dialog, render); });

  QPushButton* close = MakeButton(&dialog, 1, LangString(lang, kCloseRecord));
  close->setDefault(true);
  layout->addLayout(ButtonRow({close, HelpButton(shell, dialog, kHelpPreferences)}));
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
  if (parent != nullptr) {
    // The lower bound of 0 keeps the dialog from starting left of or above a small parent: 800 by
    // 600 gives the offset 150, 200, while 400 by 300 gives 0, 0.
    dialog.move(parent->mapToGlobal(
        QPoint(std::max(0, parent->width() / 2 - 250), std::max(0, parent->height() - 400))));
  }
  (preferences.structuredTextDialog ? structured : freeForm)->setFocus();
  dialog.exec();
  // A changed display case is only stored by its handler; this repaint makes the chart show it.
  shell.RepaintChartArea();
}

}  // namespace editor
