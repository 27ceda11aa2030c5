/*
 * Runs a document as one QPainter session on a paged device. The first StartPage begins the
 * painter and creates the surface, later ones ask the device for a new page, and EndDocument ends
 * the painter. The surface therefore exists only once a StartPage has succeeded. A PDF job also
 * carries a QSaveFile, which is committed if the painter ended well and cancelled if not.
 */
#include "platform/qt/qt_print_job.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "platform/qt/qt_surface.h"

namespace platform {
namespace {

// Pages on a paged device (a printer or a PDF writer); for a PDF, the file it writes into.
class QtPrintJob final : public PrintJob {
 public:
  QtPrintJob(std::unique_ptr<QPagedPaintDevice> device, PrintSettings settings,
             std::unique_ptr<QSaveFile> file = nullptr)
      : file_(std::move(file)), device_(std::move(device)), settings_(std::move(settings)) {}
  // A PDF job dropped before EndDocument leaves the target file as it was, since a QSaveFile
  // discards what was never committed.
  ~QtPrintJob() override {
    if (painter_.isActive()) painter_.end();
  }

  Surface& surface() override { return *surface_; }
  const PrintSettings& settings() const override { return settings_; }
  int dpiX() const override { return device_->logicalDpiX(); }
  int dpiY() const override { return device_->logicalDpiY(); }
  // A default PdfPage at 300 dots per inch gives (8.5 - 0.5) * 300 = 2400 by (11 - 0.5) * 300 =
  // 3150.
  Extent pageSize() const override {
    const QRect page = device_->pageLayout().paintRectPixels(device_->logicalDpiX());
    return Extent{page.width(), page.height()};
  }

  bool StartPage() override {
    // Beginning the painter already opens the first page, so newPage is called only from the
    // second page on; calling it earlier would leave a blank sheet in front.
    if (painter_.isActive()) {
      if (!device_->newPage()) return false;
    } else {
      if (file_ && !file_->isOpen() && !file_->open(QIODevice::WriteOnly)) return false;
      if (!painter_.begin(device_.get())) return false;
      surface_ = std::make_unique<QtSurface>(painter_, true);
    }
    // Drawing stays within the printable area: a PDF shows its margins too.
    const Extent page = pageSize();
    painter_.setClipRect(QRect(0, 0, page.width, page.height));
    return true;
  }
  // The page itself is finished by the next newPage or by the painter's end.
  bool EndPage() override { return painter_.isActive(); }
  bool EndDocument() override {
    // The painter ends before the commit because ending it writes the rest of the PDF into the
    // file.
    const bool ended = painter_.isActive() && painter_.end();
    if (!file_) return ended;
    if (!ended) {
      file_->cancelWriting();
      return false;
    }
    return file_->commit();
  }
  void Abort() override {
    // The printer is told to abort while the painter is still active, since ending the painter
    // first would complete the job.
    if (auto* printer = dynamic_cast<QPrinter*>(device_.get())) printer->abort();
    if (painter_.isActive()) painter_.end();
    if (file_) file_->cancelWriting();
  }

 private:
  std::unique_ptr<QSaveFile> file_;  // written through by device_: destroyed after it
  std::unique_ptr<QPagedPaintDevice> device_;
  PrintSettings settings_;
  // Declared after device_ so that it is destroyed first: a painter must not outlive its device.
  // surface_ refers to the painter and goes before both.
  QPainter painter_;
  std::unique_ptr<QtSurface> surface_;
};

}  // namespace

int PaperCode(double widthInches, double heightInches) {
  return QPageSize(QSizeF(widthInches, heightInches), QPageSize::Inch).windowsId();
}

std::unique_ptr<PrintJob> MakePrinterJob(std::unique_ptr<QPrinter> printer,
                                         PrintSettings settings) {
  // The resolution has to be set before a painter begins on the printer.
  printer->setResolution(kPrintResolution);
  return std::make_unique<QtPrintJob>(std::move(printer), std::move(settings));
}

std::unique_ptr<PrintJob> MakePdfJob(const std::string& path, const PdfPage& page) {
  auto file = std::make_unique<QSaveFile>(QString::fromStdString(path));
  auto writer = std::make_unique<QPdfWriter>(file.get());
  writer->setResolution(kPrintResolution);
  writer->setCreator("druvan6");
  const QPageSize size(QSizeF(page.widthInches, page.heightInches), QPageSize::Inch);
  const double m = page.marginInches;
  writer->setPageLayout(QPageLayout(size, page.landscape ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait,
                                    QMarginsF(m, m, m, m), QPageLayout::Inch));
  PrintSettings settings;
  settings.deviceName = "PDF";
  settings.landscape = page.landscape;
  settings.paperName = size.name().toStdString();
  settings.paperCode = size.windowsId();
  settings.toFile = true;
  settings.fileName = path;
  return std::make_unique<QtPrintJob>(std::move(writer), std::move(settings), std::move(file));
}

}  // namespace platform
