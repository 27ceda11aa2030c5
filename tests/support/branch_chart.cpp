/*
 * Builds the branching chart through ChartBuilder and answers tests by element name instead of by
 * slot. Build records the table and slot of each element it adds, and Marked goes through those
 * records to collect the names that carry a given mark. The constant sets list the same names by
 * segment, so a change in Build must be carried over to them.
 */
#include "support/branch_chart.h"

#include "model/path_marks.h"

namespace testing_support {

const std::set<std::string> BranchChart::kFirstRow = {"L10", "line10", "H10", "A70", "A30"};
const std::set<std::string> BranchChart::kBranch70 = {"line12", "T12", "I12", "stub12"};
const std::set<std::string> BranchChart::kBranch30 = {"line14", "S14", "R14"};
const std::set<std::string> BranchChart::kAfterRejoin = {"line12b", "H12b", "D12"};

void BranchChart::Build() {
  auto symbol = [&](const char* name, int kind, int column, int row) {
    // The first number is the table that holds the element, the second its slot there.
    names_[name] = {1, builder_.Symbol(kind, column, row)};
  };
  auto line = [&](const char* name, int kind, int c1, int r1, int c2, int r2) {
    names_[name] = {2, builder_.Line(kind, c1, r1, c2, r2)};
  };
  auto element = [&](const char* name, int kind, int column, int row) {
    names_[name] = {3, builder_.RowElement(kind, column, row)};
  };
  element("L10", model::kLabel, 1, 10);
  line("line10", model::kSolidLine, 4, 10, 8, 10);
  symbol("H10", model::kHandle, 5, 10);
  line("A70", model::kAlternative, 8, 10, 9, 12);
  line("A30", model::kAlternative, 8, 10, 9, 14);
  line("line12", model::kSolidLine, 9, 12, 13, 12);
  symbol("T12", model::kTransport, 10, 12);
  symbol("I12", model::kInspect, 12, 12);
  line("line14", model::kSolidLine, 9, 14, 13, 14);
  symbol("S14", model::kStoreDelay, 11, 14);
  // Both rejoins end at column 14 of row 12, where line12b starts. This is where row 12 divides
  // into two segments.
  line("stub12", model::kRejoin, 13, 12, 14, 12);
  line("R14", model::kRejoin, 13, 14, 14, 12);
  line("line12b", model::kSolidLine, 14, 12, 18, 12);
  symbol("H12b", model::kHandle, 16, 12);
  symbol("D12", model::kDestroy, 18, 12);
  element("L20", model::kLabel, 1, 20);
  line("line20", model::kSolidLine, 4, 20, 7, 20);
  symbol("H20", model::kHandle, 5, 20);
}

std::set<std::string> BranchChart::Marked(int mark) {
  std::set<std::string> marked;
  for (const auto& [name, element] : names_)
    if (model::PathMarkOf(chart(), element) == mark) marked.insert(name);
  return marked;
}

// A name found in several sets appears once in the result.
std::set<std::string> Joined(std::initializer_list<std::set<std::string>> parts) {
  std::set<std::string> all;
  for (const auto& part : parts) all.insert(part.begin(), part.end());
  return all;
}

}  // namespace testing_support
