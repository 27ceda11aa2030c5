#pragma once
// The chart as JSON text, for looking into chart files and for line-by-line comparison of
// two charts: the file version, every header field under its name with the version history
// as a list, and the three tables in list order, one record per line with its text lines and
// note. Chart texts are converted from Windows-1252 to UTF-8.
#include <string>

namespace model {

struct Chart;

std::string ChartJson(const Chart& chart);

}  // namespace model
