/*
 * Carries a print job through to a PDF file held back until the document is complete. StartPage
 * opens the file before the first page of a document and lays a fresh surface over it; EndPage
 * lets that surface add its content to the document, and EndDocument commits the finished bytes. A
 * present document_ means that the file is open and not yet committed, which is how Abort and the
 * destructor know whether there is something to discard.
 */
#include "platform/pdf_print_job.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

constexpr double kPointsPerInch = 72;

class PdfPrintJob final : public PrintJob {
 public:
  PdfPrintJob(std::unique_ptr<PdfFile> file, const PdfPage& page, PrintSettings settings,
              std::unique_ptr<TextMetrics> metrics)
      : file_(std::move(file)), settings_(std::move(settings)), metrics_(std::move(metrics)) {
    const double across = page.landscape ? page.heightInches : page.widthInches;
    const double down = page.landscape ? page.widthInches : page.heightInches;
    // At most half the shorter side, so the printable area can shrink to nothing but never turn
    // negative.
    const double margin = std::clamp(page.marginInches, 0.0, std::min(across, down) / 2);
    placement_.paperWidth = across * kPointsPerInch;
    placement_.paperHeight = down * kPointsPerInch;
    placement_.left = placement_.top = margin * kPointsPerInch;
    // The default portrait page gives (8.5 - 0.5) * 300 = 2400 by 3150 dots; fractions of a dot
    // are cut off.
    placement_.printable = {static_cast<int>((across - 2 * margin) * kPdfResolution),
                            static_cast<int>((down - 2 * margin) * kPdfResolution)};
  }
  ~PdfPrintJob() override {
    if (document_) file_->Discard();
  }

  Surface& surface() override { return *surface_; }
  const PrintSettings& settings() const override { return settings_; }
  int dpiX() const override { return kPdfResolution; }
  int dpiY() const override { return kPdfResolution; }
  Extent pageSize() const override { return placement_.printable; }

  bool StartPage() override {
    if (!document_) {
      if (!file_->Open()) return false;
      document_.emplace();
    }
    // Replaces a surface whose page was not ended, and that page's content is lost with it.
    surface_.emplace(*document_, placement_, metrics_.get());
    return true;
  }
  bool EndPage() override {
    if (!surface_) return false;
    surface_->EndPage();
    surface_.reset();
    return true;
  }
  bool EndDocument() override {
    if (!document_) return false;
    const bool written = file_->Commit(document_->Finish());
    // The surface refers to the document, so it goes first.
    surface_.reset();
    document_.reset();
    return written;
  }
  void Abort() override {
    surface_.reset();
    if (document_) file_->Discard();
    document_.reset();
  }

 private:
  std::unique_ptr<PdfFile> file_;
  PrintSettings settings_;
  std::unique_ptr<TextMetrics> metrics_;
  PdfPagePlacement placement_;
  std::optional<PdfDocument> document_;
  // Declared after metrics_ and document_, which it refers to, so it is destroyed before them.
  std::optional<PdfSurface> surface_;
};

}  // namespace

std::unique_ptr<PrintJob> MakePdfFileJob(std::unique_ptr<PdfFile> file, const PdfPage& page,
                                         PrintSettings settings,
                                         std::unique_ptr<TextMetrics> metrics) {
  return std::make_unique<PdfPrintJob>(std::move(file), page, std::move(settings),
                                       std::move(metrics));
}

}  // namespace platform
