/*
 * Provides two kinds of print job. A printer job paints through one QPainter on a QPrinter: the
 * first StartPage opens the document and creates the surface, later ones add pages, and
 * EndDocument or Abort closes the painter. A PDF job comes from MakePdfFileJob, which gets a
 * QSaveFile-backed file to write to and Qt font metrics to measure with.
 */
#include "platform/qt/qt_print_job.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

#include "platform/codepage.h"

#include <cmath>

#include "platform/qt/qt_surface.h"

namespace platform {
namespace {

// Pages on a printer.
class QtPrintJob final : public PrintJob {
 public:
  QtPrintJob(std::unique_ptr<QPrinter> device, PrintSettings settings)
      : device_(std::move(device)), settings_(std::move(settings)) {}
  ~QtPrintJob() override {
    if (painter_.isActive()) painter_.end();
  }

  // Call only after a StartPage has succeeded: until then surface_ is null.
  Surface& surface() override { return *surface_; }
  const PrintSettings& settings() const override { return settings_; }
  int dpiX() const override { return device_->logicalDpiX(); }
  int dpiY() const override { return device_->logicalDpiY(); }
  Extent pageSize() const override {
    const QRect page = device_->pageLayout().paintRectPixels(device_->logicalDpiX());
    return Extent{page.width(), page.height()};
  }

  bool StartPage() override {
    // An active painter means the document is already open. Beginning a painter supplies the first
    // page itself, so newPage is called only from the second page on; calling it for the first
    // would leave a blank sheet.
    if (painter_.isActive()) {
      if (!device_->newPage()) return false;
    } else {
      if (!painter_.begin(device_.get())) return false;
      // Each document gets a new surface because begin resets the painter, and the surface's
      // constructor sets its starting pen and brush again.
      surface_ = std::make_unique<QtSurface>(painter_, true);
    }
    // Drawing stays within the printable area.
    const Extent page = pageSize();
    painter_.setClipRect(QRect(0, 0, page.width, page.height));
    return true;
  }
  // Nothing is sent here: the page is finished by the next StartPage or by EndDocument.
  bool EndPage() override { return painter_.isActive(); }
  bool EndDocument() override { return painter_.isActive() && painter_.end(); }
  void Abort() override {
    // The abort comes before the painter ends, since ending it first would complete the document
    // and let it print.
    device_->abort();
    if (painter_.isActive()) painter_.end();
  }

 private:
  // Members are destroyed in reverse order, so the surface goes before the painter it draws with,
  // and the painter before its printer.
  std::unique_ptr<QPrinter> device_;
  PrintSettings settings_;
  QPainter painter_;
  std::unique_ptr<QtSurface> surface_;
};

// A PDF file through QSaveFile: written beside the target and renamed over it on commit.
class SavedPdfFile final : public PdfFile {
 public:
  explicit SavedPdfFile(const std::string& path) : file_(QString::fromStdString(path)) {}
  // Opening again while the file is open succeeds and keeps the same temporary file.
  bool Open() override { return file_.isOpen() || file_.open(QIODevice::WriteOnly); }
  bool Commit(std::string_view document) override {
    if (!file_.isOpen()) return false;
    const auto size = static_cast<qint64>(document.size());
    if (file_.write(document.data(), size) != size) {
      file_.cancelWriting();
      file_.commit();  // closes the file; the target stays as it was
      return false;
    }
    return file_.commit();
  }
  // Does nothing once the file is closed, so it may follow a Commit, whether that succeeded or
  // failed.
  void Discard() override {
    if (!file_.isOpen()) return;
    file_.cancelWriting();
    file_.commit();
  }

 private:
  QSaveFile file_;
};

// Platform-font texts measured with the fonts Qt finds for the faces.
class QtTextMetrics final : public TextMetrics {
 public:
  Extent Measure(const FontSpec& font, std::string_view cp1252) override {
    const QFontMetricsF metrics(ToQFont(font));
    const QString text = QString::fromStdString(Cp1252ToUtf8(cp1252));
    // Rounded to the nearest whole unit: an advance of 41.6 is reported as 42.
    return {static_cast<int>(std::lround(metrics.horizontalAdvance(text))),
            static_cast<int>(std::lround(metrics.height()))};
  }
  double Ascent(const FontSpec& font) override { return QFontMetricsF(ToQFont(font)).ascent(); }

 private:
  static QFont ToQFont(const FontSpec& spec) {
    QFont font(QString::fromStdString(spec.face));
    // Qt rejects pixel sizes of zero or less, so such heights become 1.
    font.setPixelSize(spec.height > 0 ? spec.height : 1);
    font.setBold(spec.bold);
    return font;
  }
};

}  // namespace

int PaperCode(double widthInches, double heightInches) {
  // QPageSize matches sizes with a small tolerance, so 8.27 x 11.69 inches is recognised as A4 and
  // gives 9.
  return QPageSize(QSizeF(widthInches, heightInches), QPageSize::Inch).windowsId();
}

std::unique_ptr<PrintJob> MakePrinterJob(std::unique_ptr<QPrinter> printer,
                                         PrintSettings settings) {
  // Set before any painting, because a printer's resolution cannot change once a painter is active
  // on it.
  printer->setResolution(kPrintResolution);
  return std::make_unique<QtPrintJob>(std::move(printer), std::move(settings));
}

std::unique_ptr<PrintJob> MakePdfJob(const std::string& path, const PdfPage& page) {
  const QPageSize size(QSizeF(page.widthInches, page.heightInches), QPageSize::Inch);
  // With no dialog to supply them, the settings are derived from the page, and the path serves
  // both as the reported file name and as the target.
  PrintSettings settings;
  settings.deviceName = "PDF";
  settings.landscape = page.landscape;
  settings.paperName = size.name().toStdString();
  settings.paperCode = size.windowsId();
  settings.toFile = true;
  settings.fileName = path;
  return MakePdfJob(path, page, std::move(settings));
}

std::unique_ptr<PrintJob> MakePdfJob(const std::string& path, const PdfPage& page,
                                     PrintSettings settings) {
  return MakePdfFileJob(std::make_unique<SavedPdfFile>(path), page, std::move(settings),
                        std::make_unique<QtTextMetrics>());
}

}  // namespace platform
