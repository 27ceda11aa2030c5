#pragma once
// Whether columns of the chart hold symbols: the test before columns are deleted, by the user
// (who is asked when they do) or by the summary chart (which squeezes out the empty ones).
namespace model {

struct Chart;

// The symbols in the columns after boundary a up to column b: icons in those columns; the
// Alternative, Correction and Rejoin lines that start at column a to b (they reach one column
// on); the Effect lines that start in them; the Labels, Connectors and Stop/Starts reaching
// into them (each is three columns wide); the brackets standing in them. Solid and Dotted
// Lines do not count: deleting columns shortens them.
int CountColumnSymbols(const Chart& chart, int a, int b);

// True when no symbol lies in the columns after a up to b.
inline bool CheckColumnsEmpty(const Chart& chart, int a, int b) {
  return CountColumnSymbols(chart, a, b) == 0;
}

}  // namespace model
