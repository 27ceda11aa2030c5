#pragma once
// Today's date as the chart files write it.
#include <string>

namespace model {

// "MM/DD/YYYY" in local time.
std::string TodayDate();

}  // namespace model
