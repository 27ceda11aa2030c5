// Builds the sample chart shipped with the editor, a purchase-order procedure, through the
// chart model and the editor's own save:
//   make_sample_chart OUT.dv6
// Row 8 is the requisition: it is filled in, carried to purchasing and checked against the
// budget; an Alternative takes over-budget requisitions down to row 12 for the manager's
// approval, and a Rejoin brings them back before the order is written and sent on through a
// connector. Row 18 receives the goods from that connector: they are inspected, a Correction
// sends short deliveries to row 22 for a reorder, and the goods are stored. Row 28 is the
// supplier's invoice; a closing bracket joins it with the goods so that payment follows on
// row 23, where an opening bracket sends a copy to row 26 to be shredded while the papers
// are filed. Rows 1 to 6 stay empty: their first five columns hold the title block.
#include <cstdio>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/chart_saver.h"
#include "model/notes.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"

namespace {

using model::NoteFields;
using model::TypedLine;

constexpr int kRequisitionRow = 8;
constexpr int kOverBudgetRow = 12;
constexpr int kGoodsRow = 18;
constexpr int kShortDeliveryRow = 22;
constexpr int kPaymentRow = 23;
constexpr int kCopyRow = 26;
constexpr int kInvoiceRow = 28;

class SampleChart {
 public:
  SampleChart() {
    model::ResetChart(chart_);
    model::ChartHeader& h = chart_.header;
    h.ChartedBy = "R. Okafor";
    h.ChartDate = "03/14/2024";
    h.CreationDate = "03/14/2024";
    h.ProcessName = "Purchase order procedure";
    h.VersionText = "1.0";
    h.ProjectType = "Process";
    h.ColumnsAcross = 40;
    h.zoomCommand = 113;
    h.ViewOriginColumn = 1;
    h.ViewOriginRow = 1;
  }

  model::Chart& chart() { return chart_; }

  // A symbol on a row with its text and note.
  void Step(int kind, int column, int row, const std::vector<TypedLine>& text,
            const NoteFields& note = {}) {
    const int slot = model::AddType1Symbol(chart_, kind, model::kUnmarked, column, row, -1, -1);
    Describe(kind, 1, slot, text, note);
  }

  void Label(int column, int row, const std::vector<TypedLine>& text, const NoteFields& note) {
    const int slot = model::AddType3Symbol(chart_, model::kLabel, model::kUnmarked, column, row,
                                           row, row, -1, -1);
    Describe(model::kLabel, 3, slot, text, note);
  }

  // The flow along a row from one column to another.
  void Flow(int row, int from, int to) { Line(model::kSolidLine, from, row, to, row); }

  // A branch leaving `row` at `column` for `toRow`, with its stub on the row it leaves.
  void Branch(int kind, int column, int row, int toRow, const std::string& frequency) {
    Line(model::kAlternative, column, row, column + 1, row);
    const int slot = Line(kind, column, row, column + 1, toRow);
    Describe(kind, 2, slot, {}, {"", frequency, "", "", "", ""});
  }

  // A branch row rejoining `toRow` from `column` of `row`, with its stub on the row it joins.
  void Rejoin(int column, int row, int toRow) {
    Line(model::kRejoin, column, toRow, column + 1, toRow);
    Line(model::kRejoin, column, row, column + 1, toRow);
  }

  // A connector and its texts as the connector dialogs leave them: the role line marked as
  // set up, then the target name with its role letter.
  void Connector(int column, int row, bool target, const std::string& name) {
    const int slot = model::AddType3Symbol(chart_, model::kConnector, model::kUnmarked, column,
                                           row, row, row, -1, -1);
    model::TextRecord role;
    role.setText(target ? "TARGET:" : "GOTO:");
    role.lineText[9] = ' ';
    role.lineText[12] = '*';
    role.lineType = ' ';
    role.dx = 0.63f;
    role.dy = -0.44f;
    model::TextRecord entry;
    entry.setText(name);
    entry.lineType = target ? 'T' : 'G';
    entry.dx = 0.03f;
    entry.dy = target ? -0.07f : -0.18f;
    for (int pass = 0; pass < 2; ++pass) {  // the second keeps the offsets set here
      model::LoadSymbolText(chart_, model::kConnector, slot);
      chart_.text.workingLines[0] = WithNext(role, chart_.text.workingLines[0]);
      chart_.text.workingLines[1] = WithNext(entry, chart_.text.workingLines[1]);
      model::StoreSymbolText(chart_, model::kConnector, slot, model::kPlaceUnchanged);
    }
  }

  void Bracket(int kind, int column, int tickRow, int topRow, int bottomRow) {
    model::AddType3Symbol(chart_, kind, model::kUnmarked, column, tickRow, topRow, bottomRow,
                          -1, -1);
  }

 private:
  static model::TextRecord WithNext(model::TextRecord r, const model::TextRecord& loaded) {
    r.nextRec = loaded.nextRec;
    return r;
  }

  // Adds a line and returns its slot.
  int Line(int kind, int column1, int row1, int column2, int row2) {
    model::AddType2Symbol(chart_, kind, model::kUnmarked, column1, row1, column2, row2, -1, -1);
    return chart_.Type2Table.FindFirst(column1, [&](const model::Type2Symbol& l) {
      return l.kind == kind && l.column1 == column1 && l.row1 == row1 && l.row2 == row2;
    });
  }

  void Describe(int kind, int table, int slot, const std::vector<TypedLine>& text,
                const NoteFields& note) {
    if (!text.empty()) model::SetSymbolText(chart_, kind, slot, text, model::kPlaceCentredBelow);
    bool hasNote = false;
    for (const std::string& field : note) hasNote = hasNote || !field.empty();
    if (hasNote) model::WriteNoteFields(chart_, table, slot, note);
  }

  model::Chart chart_;
};

void Requisition(SampleChart& c) {
  const int r = kRequisitionRow;
  c.Label(1, r, {{"Purchase", '^'}, {"requisition", '^'}}, {"", "", "40|requisitions", "", "", ""});
  c.Flow(r, 3, 6);
  c.Step(model::kOriginate, 6, r, {{"Fill in", 0}, {"requisition", 0}, {"BY: Requester", 0},
                                   {"WHERE: Department", 0}},
         {"", "", "10M", "", "", "  Fill in the requisition form||with item, quantity and account"});
  c.Flow(r, 6, 9);
  c.Step(model::kTransport, 9, r, {{"To purchasing", 0}, {"BY: Messenger", 0}},
         {"", "", "", "5M", "120", "  Carry the form to purchasing"});
  c.Flow(r, 9, 12);
  c.Step(model::kInspect, 12, r, {{"Check budget", 0}, {"BY: Buyer", 0},
                                  {"WHERE: Purchasing", 0}},
         {"", "", "3M", "", "", "  Check the account has budget left"});
  c.Flow(r, 12, 13);
  c.Branch(model::kAlternative, 13, r, kOverBudgetRow, "15");
  c.Flow(r, 14, 17);
  c.Step(model::kDoOperation, 17, r, {{"Write purchase", 0}, {"order", 0}, {"BY: Buyer", 0}},
         {"", "", "20M", "", "", "  Write the purchase order"});
  c.Flow(r, 17, 20);
  c.Step(model::kStoreDelay, 20, r, {{"Await", 0}, {"signature", 0}},
         {"", "", "1D", "", "", "  Wait for the signature run"});
  c.Flow(r, 20, 22);
  c.Flow(r, 23, 27);
  c.Step(model::kTransport, 27, r, {{"Mail to", 0}, {"supplier", 0}, {"BY: Mail room", 0}},
         {"", "", "", "2D", "", "  Post the order to the supplier"});
  c.Flow(r, 27, 30);
  c.Connector(30, r, false, "Goods in");
}

void OverBudget(SampleChart& c) {
  const int r = kOverBudgetRow;
  c.Flow(r, 14, 16);
  c.Step(model::kTransport, 16, r, {{"To manager", 0}}, {"", "", "", "2M", "40", ""});
  c.Flow(r, 16, 19);
  c.Step(model::kInspect, 19, r, {{"Approve", 0}, {"overspend", 0}, {"BY: Manager", 0}},
         {"", "", "15M", "", "", "**Approve or refuse the overspend"});
  c.Flow(r, 19, 22);
  c.Rejoin(22, r, kRequisitionRow);
}

void Goods(SampleChart& c) {
  const int r = kGoodsRow;
  c.Connector(1, r, true, "Goods in");
  c.Flow(r, 3, 6);
  c.Step(model::kTransport, 6, r, {{"Unload", 0}, {"WHERE: Dock 2", 0}},
         {"", "", "", "20M", "30", "  Unload the delivery"});
  c.Flow(r, 6, 9);
  c.Step(model::kInspect, 9, r, {{"Count against", 0}, {"order", 0}, {"BY: Storeman", 0}},
         {"", "", "30M", "", "", "  Count the goods against the order"});
  c.Flow(r, 9, 10);
  c.Branch(model::kCorrection, 10, r, kShortDeliveryRow, "5");
  c.Flow(r, 11, 15);
  c.Flow(r, 16, 19);
  c.Step(model::kStoreDelay, 19, r, {{"Store", 0}, {"WHERE: Warehouse", 0}},
         {"", "", "2D", "", "", "  Store until the invoice is matched"});
  c.Flow(r, 19, 25);
}

void ShortDelivery(SampleChart& c) {
  const int r = kShortDeliveryRow;
  c.Flow(r, 11, 13);
  c.Step(model::kDoOperation, 13, r, {{"Reorder", 0}, {"missing items", 0}, {"BY: Buyer", 0}},
         {"", "", "10M", "", "", "XXReorder what is missing"});
  c.Flow(r, 13, 15);
  c.Rejoin(15, r, kGoodsRow);
}

void Invoice(SampleChart& c) {
  const int r = kInvoiceRow;
  c.Label(1, r, {{"Supplier", '^'}, {"invoice", '^'}}, {"", "", "40|invoices", "", "", ""});
  c.Flow(r, 3, 6);
  c.Step(model::kTransport, 6, r, {{"To accounts", 0}}, {"", "", "", "1H", "200", ""});
  c.Flow(r, 6, 9);
  c.Step(model::kInspect, 9, r, {{"Match with", 0}, {"order and goods", 0},
                                 {"BY: Accounts clerk", 0}},
         {"", "", "8M", "", "", "  Match the invoice with order and receipt"});
  c.Flow(r, 9, 25);
  c.Bracket(model::kClosingBracket, 25, kPaymentRow, kGoodsRow, kInvoiceRow);
}

void Payment(SampleChart& c) {
  const int r = kPaymentRow;
  c.Flow(r, 25, 28);
  c.Step(model::kDoOperation, 28, r, {{"Pay supplier", 0}, {"BY: Accounts", 0}},
         {"", "", "5M", "", "", "++Release the payment"});
  c.Flow(r, 28, 30);
  c.Bracket(model::kOpeningBracket, 30, r, r, kCopyRow);
  c.Flow(r, 30, 33);
  c.Step(model::kStoreDelay, 33, r, {{"File papers", 0}, {"WHERE: Archive", 0}},
         {"", "", "7D", "", "", "  Keep the papers for the audit"});
}

void Copy(SampleChart& c) {
  const int r = kCopyRow;
  c.Flow(r, 30, 33);
  c.Step(model::kTransport, 33, r, {{"Copy to", 0}, {"requester", 0}}, {"", "", "", "1D", "", ""});
  c.Flow(r, 33, 36);
  c.Step(model::kDestroy, 36, r, {{"Shred copy", 0}}, {"", "", "2M", "", "", "  Shred the copy"});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.dv6\n", argc > 0 ? argv[0] : "make_sample_chart");
    return 1;
  }
  SampleChart sample;
  Requisition(sample);
  OverBudget(sample);
  Goods(sample);
  ShortDelivery(sample);
  Invoice(sample);
  Payment(sample);
  Copy(sample);
  if (model::SaveChart(sample.chart(), argv[1]) != 1) {
    std::fprintf(stderr, "cannot write the sample chart %s\n", argv[1]);
    return 1;
  }
  return 0;
}
