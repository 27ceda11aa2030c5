#pragma once
// A PrintJob whose pages are RecordingSurfaces, for tests of printing. It can be told to refuse
// a page, as a printer that fails or a file that cannot be written would.
#include <memory>
#include <vector>

#include "platform/ui.h"
#include "support/recording_surface.h"

namespace testing_support {

class RecordingPrintJob final : public platform::PrintJob {
 public:
  // A page of width x height dots at dpi dots per inch both ways.
  RecordingPrintJob(int dpi = 300, platform::Extent page = {2400, 3150});

  // The pages drawn so far, one surface each.
  std::vector<std::unique_ptr<RecordingSurface>> pages;
  int documentsEnded = 0;
  bool aborted = false;
  // StartPage fails for the page of this index (0-based over the job's life); -1: never.
  int failPage = -1;
  bool failEnd = false;
  platform::PrintSettings printSettings;

  platform::Surface& surface() override { return *pages.back(); }
  const platform::PrintSettings& settings() const override { return printSettings; }
  int dpiX() const override { return dpi_; }
  int dpiY() const override { return dpi_; }
  platform::Extent pageSize() const override { return page_; }
  bool StartPage() override;
  bool EndPage() override { return true; }
  bool EndDocument() override;
  void Abort() override { aborted = true; }

 private:
  int dpi_;
  platform::Extent page_;
};

}  // namespace testing_support
