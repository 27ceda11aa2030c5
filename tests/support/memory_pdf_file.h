#pragma once
// A PDF file kept in memory, for tests of print jobs writing PDF documents.
#include <string>
#include <string_view>

#include "platform/pdf_print_job.h"

namespace testing_support {

class MemoryPdfFile final : public platform::PdfFile {
 public:
  // The committed document goes to `out`; Open fails when told to.
  explicit MemoryPdfFile(std::string& out, bool openFails = false)
      : out_(out), openFails_(openFails) {}
  bool Open() override { return !openFails_; }
  bool Commit(std::string_view document) override {
    out_ = document;
    return true;
  }
  void Discard() override {}

 private:
  std::string& out_;
  bool openFails_;
};

}  // namespace testing_support
