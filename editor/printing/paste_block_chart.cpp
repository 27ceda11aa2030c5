/*
 * Turns the buffer's three symbol lists into a fresh chart. The text records are appended first,
 * because the symbols added afterwards refer to them by their shifted index.
 */
#include "editor/printing/paste_block_chart.h"

#include "model/symbol_tables.h"

namespace editor {

model::Chart PasteBlockChart(const model::PasteBuffer& buffer) {
  model::Chart chart;
  model::ResetChart(chart);
  chart.JournalOff = true;
  // The buffer's chains, linked within the buffer, follow the chart's own records.
  std::vector<model::TextRecord>& texts = chart.text.texts;
  const int base = static_cast<int>(texts.size());
  for (model::TextRecord record : buffer.texts) {
    // With a base of 4, a link to record 2 becomes 6; a negative link ends the chain and stays as
    // it is.
    if (record.nextRec >= 0) record.nextRec = static_cast<std::int16_t>(record.nextRec + base);
    texts.push_back(record);
  }
  const auto text = [base](int ref) { return ref >= 0 ? ref + base : -1; };
  // Symbol cells are stored relative to the copied block's origin: column 2 with origin column 5
  // goes back to column 7.
  const int oc = buffer.extent.originColumn, orow = buffer.extent.originRow;
  for (const model::Type1Symbol& s : buffer.icons) {
    model::AddType1Symbol(chart, s.kind, s.attr, s.column + oc, s.row + orow, text(s.textRef), -1);
  }
  for (const model::Type2Symbol& l : buffer.lines) {
    model::AddType2Symbol(chart, l.kind, l.attr, l.column1 + oc, l.row1 + orow, l.column2 + oc,
                          l.row2 + orow, text(l.textRef), -1);
  }
  for (const model::Type3Symbol& e : buffer.rowElements) {
    model::AddType3Symbol(chart, e.kind, e.attr, e.column + oc, e.row + orow, e.topRow + orow,
                          e.bottomRow + orow, text(e.textRef), -1);
  }
  return chart;
}

}  // namespace editor
