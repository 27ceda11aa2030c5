#pragma once
// The written procedure as a PDF file, laid out from its HTML page on letter pages. Needs a Qt
// application object (a windowless platform does).
#include <string>

namespace playscript {

// Writes the page to `path`; false when the file cannot be written.
bool WriteProcedurePdf(const std::string& html, const std::string& path);

}  // namespace playscript
