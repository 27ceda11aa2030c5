#pragma once
// The parts of the drawing click, one per family of tools, and the click they share.
#include "model/free_slots.h"
#include "editor/mouse/place_at.h"
#include "model/chart.h"
#include "model/symbol_queries.h"

namespace editor {

// One drawing click being carried out: what it works on, what it reports, and the cells it
// changed, which are reported to the display once when it ends.
class PlacementClick {
 public:
  PlacementClick(model::Chart& chart, EditorState& state, EditDisplay& display,
                 const ClickCell& click)
      : chart(chart), state(state), placement(state.placement), display(display), click(click) {}

  model::Chart& chart;
  EditorState& state;
  PlacementState& placement;
  EditDisplay& display;
  ClickCell click;
  PlaceResult result;

  int column() const { return click.column; }
  int row() const { return click.row; }
  const render::ViewState& view() const { return state.view; }

  void Changed(int column1, int row1, int column2, int row2);
  void ChangedCell(int c, int r) { Changed(c, r, c, r); }
  // The cells a Type2 or Type3 record covers.
  void ChangedLine(const model::Type2Symbol& line);
  void ChangedElement(const model::Type3Symbol& element);
  void Show(const Preview& preview) { display.ShowPreview(preview); }
  void RepaintAll() { result.repaintAll = true; }
  void Message(int number, std::string_view insert = {});
  int Hit(int c, int r, int toolKind, model::CellHit& hit) const {
    return HitAt(chart, click, c, r, toolKind, hit);
  }
  // What an icon tool's click means at (c, r) (SymbolHitAt).
  int SymbolHit(int c, int r, int toolKind, model::CellHit& hit) const {
    return SymbolHitAt(chart, click, c, r, toolKind, hit);
  }
  // Reports the changed cells.
  void Finish();

 private:
  bool changed_ = false;
  int column1_ = 0, row1_ = 0, column2_ = 0, row2_ = 0;
};

// Ends a pending move of table 1 or 3 unless the lifted record has kind k (a free text of
// either kind for the free-text tool): only the placement of the lifted symbol takes over
// its texts, note and colour.
void ReleaseForeignMove(model::Chart& chart, int table, int k);


// The join of a placed element at (c, r), reported as changed; lineKind as for model::JoinToLeft.
void Join(PlacementClick& run, int k, int c, int r, int attr = model::kUnmarked, int lineKind = 0);

void PlaceIcon(PlacementClick& run, int k, const model::CellHit& hit);
void PlaceRowElement(PlacementClick& run, int k);
void PlaceLine(PlacementClick& run, int k);     // kinds 9 to 15
void PlaceBracket(PlacementClick& run, int k);  // kinds 16 and 17

}  // namespace editor
