#pragma once
// The report time as the reports head their files with it: "Sun Jan  3 15:41:31 2027", local
// time, 24 characters, in English whatever the locale.
#include <ctime>
#include <string>

namespace reports {

std::string CalendarText(std::time_t time);

}  // namespace reports
