#pragma once
// Print jobs with Qt: a printer chosen in the print dialog, or a PDF file written by the
// program's own PDF writer. Pages are drawn at kPrintResolution dots per inch, so that a
// device unit (the width of a line, the offset of a thickened stroke) has the same size on
// every printer and in every file.
#include <memory>
#include <string>

#include "platform/pdf_print_job.h"
#include "platform/ui.h"

class QPagedPaintDevice;
class QPrinter;

namespace platform {

inline constexpr int kPrintResolution = kPdfResolution;

// The paper code (the numbering the print dialogs name papers by) of a paper size; 0 when the
// size has none.
int PaperCode(double widthInches, double heightInches);

// A job on a printer configured by the print dialog. After EndDocument a new page starts the
// next document on the same printer.
std::unique_ptr<PrintJob> MakePrinterJob(std::unique_ptr<QPrinter> printer,
                                         PrintSettings settings);

// A job writing a PDF file: into a temporary file beside `path` that replaces the file only
// when the document has ended. The first StartPage fails when that file cannot be created.
// Platform-font texts are measured with the fonts Qt finds for them.
std::unique_ptr<PrintJob> MakePdfJob(const std::string& path, const PdfPage& page = {});
// The same with the settings a print dialog chose.
std::unique_ptr<PrintJob> MakePdfJob(const std::string& path, const PdfPage& page,
                                     PrintSettings settings);

}  // namespace platform
