#pragma once
// Print jobs that write PDF files with the program's own PDF writer: pages at kPdfResolution
// dots per inch, the whole document written at its end into a file that takes all of it or
// none of it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/pdf_surface.h"
#include "platform/ui.h"

namespace platform {

// A page for a PDF file: a paper size and orientation with a printable area inset by margins.
struct PdfPage {
  double widthInches = 8.5;
  double heightInches = 11;
  double marginInches = 0.25;
  bool landscape = false;
};

// Where a document goes: a file replaced only once all of the document is in it.
class PdfFile {
 public:
  virtual ~PdfFile() = default;
  // Before the first page: false when the file cannot be made.
  virtual bool Open() = 0;
  // Writes the document and puts the file in place; false when it is not in place.
  virtual bool Commit(std::string_view document) = 0;
  // Drops what was begun; the file stays as it was.
  virtual void Discard() = 0;
};

// The job writes into `file`. metrics may be null (see PdfSurface). After EndDocument a new
// page begins the next document into the same file.
std::unique_ptr<PrintJob> MakePdfFileJob(std::unique_ptr<PdfFile> file, const PdfPage& page,
                                         PrintSettings settings,
                                         std::unique_ptr<TextMetrics> metrics = nullptr);

}  // namespace platform
