#pragma once
// A chart for the path selections: row 10 holds a Label and a Handle, then two Alternatives
// leave for the 70 % row 12 and the 30 % row 14. Row 14 rejoins row 12, which goes on to a
// Destroy. Row 20 is an item of its own. Every element is named.
//
//   row 10: L10 --- H10 --- (8: A70 to row 12, A30 to row 14)
//   row 12:    (9) --- T12 --- I12 --- (13: stub12) (14) --- H12b --- D12
//   row 14:    (9) --- S14 --- (13: R14 to row 12)
//   row 20: L20 --- H20
#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "model/segments.h"
#include "support/chart_builder.h"

namespace testing_support {

class BranchChart {
 public:
  BranchChart() { Build(); }  // a chart of its own
  explicit BranchChart(model::Chart& chart) : builder_(chart) { Build(); }

  model::Chart& chart() { return builder_.chart(); }
  model::ElementRef operator[](const std::string& name) const { return names_.at(name); }
  int slot(const std::string& name) const { return names_.at(name).slot; }

  // The names of the elements whose mark state is `mark`.
  std::set<std::string> Marked(int mark = model::kMarkPath);

  // The elements of the first row's segment, of the 70 % row's first segment, of the 30 %
  // row's, and of row 12 after the rejoin.
  static const std::set<std::string> kFirstRow;
  static const std::set<std::string> kBranch70;
  static const std::set<std::string> kBranch30;
  static const std::set<std::string> kAfterRejoin;

 private:
  void Build();

  ChartBuilder builder_;
  std::map<std::string, model::ElementRef> names_;
};

std::set<std::string> Joined(std::initializer_list<std::set<std::string>> parts);

}  // namespace testing_support
