/*
 * Backs each started page with a fresh printer surface appended to pages, so surface() has a page
 * to refer to only after StartPage has succeeded once.
 */
#include "support/recording_print_job.h"

namespace testing_support {

RecordingPrintJob::RecordingPrintJob(int dpi, platform::Extent page) : dpi_(dpi), page_(page) {
  printSettings.deviceName = "Recorder";
  printSettings.paperName = "Letter";
  printSettings.paperCode = 1;
}

bool RecordingPrintJob::StartPage() {
  // The count of pages started so far is the index of the next one, so failPage 0 refuses the
  // first page; a refusal adds no surface, so trying again is refused too.
  if (static_cast<int>(pages.size()) == failPage) return false;
  pages.push_back(std::make_unique<RecordingSurface>(true, page_));
  return true;
}

bool RecordingPrintJob::EndDocument() {
  if (failEnd) return false;
  ++documentsEnded;
  return true;
}

}  // namespace testing_support
