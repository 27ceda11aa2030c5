#pragma once
// Print jobs with Qt: a printer chosen in the print dialog, or a PDF file. Pages are drawn at
// kPrintResolution dots per inch, so that a device unit (the width of a line, the offset of a
// thickened stroke) has the same size on every printer.
#include <memory>
#include <string>

#include "platform/ui.h"

class QPagedPaintDevice;
class QPrinter;

namespace platform {

inline constexpr int kPrintResolution = 300;

// A page for a PDF file: a paper size and orientation with a printable area inset by margins.
struct PdfPage {
  double widthInches = 8.5;
  double heightInches = 11;
  double marginInches = 0.25;
  bool landscape = false;
};

// The paper code (the numbering the print dialogs name papers by) of a paper size; 0 when the
// size has none.
int PaperCode(double widthInches, double heightInches);

// A job on a printer configured by the print dialog. After EndDocument a new page starts the
// next document on the same printer.
std::unique_ptr<PrintJob> MakePrinterJob(std::unique_ptr<QPrinter> printer,
                                         PrintSettings settings);

// A job writing a PDF file: into a temporary file beside `path` that replaces the file only
// when the document has ended. The first StartPage fails when that file cannot be created.
std::unique_ptr<PrintJob> MakePdfJob(const std::string& path, const PdfPage& page = {});

}  // namespace platform
