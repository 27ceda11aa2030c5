#pragma once
// Pieces both text dialog forms are built from: texts across the Qt boundary, the title, the
// placement buttons, the actor and location choices, the verb list and the storing of the
// edited lines.
#include <QString>
#include <array>
#include <string>

#include "model/actor_defaults.h"
#include "model/text_records.h"
#include "model/text_store.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QPushButton;
class QWidget;

namespace model {
struct Chart;
}
namespace platform {
class LangTable;
}

namespace editor {

struct TextDialogContext;

// Chart and file texts (Windows-1252) to and from the widgets.
QString FromChartText(const std::string& bytes);
std::string ToChartText(const QString& text);
QString LangString(const platform::LangTable& lang, int n);

// LangTable records of the text dialogs.
inline constexpr int kLangText = 137;
inline constexpr int kLangBold = 138;
inline constexpr int kLangPlacement = 139;
inline constexpr int kLangLeftAbove = 140;
inline constexpr int kLangLeftBelow = 141;
inline constexpr int kLangCentreAbove = 142;
inline constexpr int kLangCentreBelow = 143;
inline constexpr int kLangCentreInside = 144;
inline constexpr int kLangLeftInside = 145;
inline constexpr int kLangOk = 118;
inline constexpr int kLangCancel = 119;
inline constexpr int kLangHelp = 120;
inline constexpr int kLangInformationCaption = 197;
inline constexpr int kLangErrorCaption = 99;
inline constexpr int kLangLocation = 240;
inline constexpr int kLangActor = 241;
inline constexpr int kLangDestination = 242;
inline constexpr int kLangInsertVerb = 300;
inline constexpr int kLangEditList = 304;
inline constexpr int kLangHide = 543;
inline constexpr int kLangItemType = 257;
inline constexpr int kLangNoItemType = 411;

// Shown when the stored text would need more lines than a text holds ('W').
inline constexpr int kMsgTextTooLong = 48;

// Where the symbol is: `row` and `column`, or `row1` and `column1` for a line. False when the
// slot holds no symbol of the kind's table.
bool SymbolCell(const model::Chart& chart, int kind, int slot, int& column, int& row);

// "Text: <kind name> (<row letters> <column>)", the row letters two wide.
QString TextDialogTitle(const TextDialogContext& context, int kind, int slot);

// The four placement buttons (placement modes 1 to 4) in their group, named by control
// number, with the captions the kind reads; `modeOneId` is the number of the mode 1 button.
// Only the first `count` are made.
struct PlacementButtons {
  std::array<QPushButton*, 4> button{};
};
PlacementButtons AddPlacementGroup(QBoxLayout* layout, const platform::LangTable& lang, int kind,
                                   int modeOneId, int count);

// The actor (197, Hide 1105) and location (3108, Hide 1101) choices, with their labels, on
// rows `row` and `row + 1` of `grid`, filled with the chart's names.
struct ActorLocationChoices {
  QComboBox* actor = nullptr;
  QCheckBox* actorHide = nullptr;
  QComboBox* location = nullptr;
  QCheckBox* locationHide = nullptr;
};
ActorLocationChoices AddActorLocationChoices(QGridLayout* grid, int row,
                                             const TextDialogContext& context, int kind);
// Shows a name in a choice; a loaded name longer than the typing limit keeps its length.
void SetChoiceText(QComboBox* choice, const std::string& name, int typingLimit);
// Shows the proposed actor and location where they are wanted; a proposal is hidden on the
// chart unless the user shows it.
void ShowProposedActorLocation(const ActorLocationChoices& choices,
                               const model::ActorLocationDefault& proposal, bool wantActor,
                               bool wantLocation, int typingLimit);

// Fills a verb choice with the phrases of `kind` from the user's verbs file; a Label's list
// gets record 411 first or last.
enum class NoneEntry { kNone, kFirst, kLast };
void FillVerbChoice(QComboBox* choice, const TextDialogContext& context, int kind, NoneEntry none);

// A button named by control number.
QPushButton* MakeButton(QWidget* parent, int id, const QString& caption);
QString ControlName(int id);

// Opens at TextDialogPos when a text dialog was closed before; keeps the place on closing.
void PlaceTextDialog(QDialog& dialog, const TextDialogContext& context);
void RememberTextDialogPlace(const QDialog& dialog, TextDialogContext& context);

// Stores `lines` as the symbol's text with placement `mode` and journals the change. Returns
// StoreSymbolText's result; a negative one (the user was told) journals nothing.
int StoreEditedText(model::Chart& chart, int kind, int slot, int mode,
                    const std::array<model::TextRecord, model::kWorkingLines>& lines);

// Remembers the names of the actor and location choices in the chart's name lists.
void RememberChoiceNames(model::Chart& chart, const std::string& actor,
                         const std::string& location);

}  // namespace editor
