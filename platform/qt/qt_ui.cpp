/*
 * Runs Qt's modal dialogs and desktop services for callers that deal in standard strings, plain
 * structs and optionals, converting between the two on the way in and out. A cancelled file,
 * colour or print dialog comes back as an empty optional or a null pointer. ChooseColour and
 * PrintDialog also write into their arguments, PrintDialog only once its dialog is accepted.
 * Dialogs look up their parent at the moment they open, and the two help calls share one
 * HelpWindow that lives as long as the object.
 */
#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QUrl>
#include <algorithm>

#include "platform/program_start.h"
#include "platform/qt/qt_print_job.h"

namespace platform {
namespace {

QString ToQ(const std::string& s) { return QString::fromStdString(s); }

// Builds Qt's filter text: label "Pictures" with patterns "*.png" and "*.jpg" gives "Pictures
// (*.png *.jpg)", and rows are joined by ";;". Both values go into one arg call, so a "%2" inside
// a label is not replaced.
QString FilterString(const std::vector<FileFilter>& filters) {
  QStringList rows;
  for (const FileFilter& f : filters) {
    QStringList patterns;
    for (const std::string& p : f.patterns) patterns << ToQ(p);
    rows << QString("%1 (%2)").arg(ToQ(f.label), patterns.join(' '));
  }
  return rows.join(";;");
}

// The folders and the files the user may run.
class ExecutableFiles final : public QSortFilterProxyModel {
 protected:
  // Folders stay visible whatever their permissions, since the user must pass through them to
  // reach a program. Over any other kind of source model nothing is filtered out.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr) return true;
    const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
    return info.isDir() || info.isExecutable();
  }
};

std::optional<FileDialogResult> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                              QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, ToQ(request.caption), ToQ(request.directory));
  dialog.setAcceptMode(mode);
  // Saving must accept a name that does not exist yet; opening must not.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  // Splitting the joined text again keeps the rows in request order, so filterIndex can index
  // them. With no filters the list is empty and the range check below refuses any index.
  const QStringList filters = FilterString(request.filters).split(";;", Qt::SkipEmptyParts);
  dialog.setNameFilters(filters);
  if (request.filterIndex >= 0 && request.filterIndex < filters.size()) {
    dialog.selectNameFilter(filters[request.filterIndex]);
  }
  if (!request.fileName.empty()) dialog.selectFile(ToQ(request.fileName));
  if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (request.executablesOnly) dialog.setProxyModel(new ExecutableFiles);  // the dialog owns it
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The filter is returned as its zero-based position in the list, or -1 when the selected one is
  // not in it; of two identical rows the first is reported.
  return FileDialogResult{dialog.selectedFiles().front().toStdString(),
                          static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

}  // namespace

QtUi::QtUi(QWidget* parent, const std::string& helpFolder)
    : parent_(parent), help_(ToQ(helpFolder)) {}

QtUi::~QtUi() = default;

QWidget* QtUi::DialogParent() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  return parent_;
}

Answer QtUi::MessageBox(const std::string& caption, const std::string& text, Buttons buttons,
                        Icon icon) {
  QMessageBox box(DialogParent());
  box.setWindowTitle(ToQ(caption));
  box.setText(ToQ(text));
  box.setIcon(icon == Icon::Error     ? QMessageBox::Critical
              : icon == Icon::Warning ? QMessageBox::Warning
                                      : QMessageBox::Information);
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // Closing a box that has a Cancel button counts as Cancel; a box with Ok alone can only end in
  // the default, Ok.
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
  }
}

std::optional<FileDialogResult> QtUi::OpenFileDialog(const FileDialogRequest& request) {
  return RunFileDialog(DialogParent(), request, QFileDialog::AcceptOpen);
}

std::optional<FileDialogResult> QtUi::SaveFileDialog(const FileDialogRequest& request) {
  return RunFileDialog(DialogParent(), request, QFileDialog::AcceptSave);
}

std::optional<Rgb> QtUi::ChooseColour(Rgb initial, std::vector<Rgb>& custom) {
  // Qt keeps the custom colours per process, not per dialog, so the caller's are loaded first.
  // Entries beyond customCount are neither loaded nor changed, and the vector keeps its size.
  for (int i = 0; i < static_cast<int>(custom.size()) && i < QColorDialog::customCount(); ++i) {
    QColorDialog::setCustomColor(i, QColor(custom[i].r, custom[i].g, custom[i].b));
  }
  const QColor chosen =
      QColorDialog::getColor(QColor(initial.r, initial.g, initial.b), DialogParent());
  // Read back before the test for cancellation, so custom colours edited in a dialog that is then
  // cancelled still reach the caller.
  for (int i = 0; i < static_cast<int>(custom.size()) && i < QColorDialog::customCount(); ++i) {
    const QColor c = QColorDialog::customColor(i);
    custom[i] = Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                    static_cast<std::uint8_t>(c.blue())};
  }
  if (!chosen.isValid()) return std::nullopt;
  return Rgb{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
             static_cast<std::uint8_t>(chosen.blue())};
}

// Orientation and file name from settings preset the dialog. After acceptance the choices are read
// from the printer, where the dialog stored them; on cancel settings stays as it was.
std::unique_ptr<PrintJob> QtUi::PrintDialog(PrintSettings& settings) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageOrientation(settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (!settings.fileName.empty()) printer->setOutputFileName(ToQ(settings.fileName));
  QPrintDialog dialog(printer.get(), DialogParent());
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  const QPageSize paper = printer->pageLayout().pageSize();
  settings.toFile = !printer->outputFileName().isEmpty();
  settings.fileName = printer->outputFileName().toStdString();
  settings.deviceName = settings.toFile ? settings.fileName : printer->printerName().toStdString();
  settings.landscape = printer->pageLayout().orientation() == QPageLayout::Landscape;
  settings.paperName = paper.name().toStdString();
  // Zero when the paper has no Windows equivalent.
  settings.paperCode = paper.windowsId();
  // A PDF file or a printer without its own copies gets every copy drawn.
  settings.copies = printer->supportsMultipleCopies() ? 1 : printer->copyCount();
  if (settings.toFile) {
    // Printed to a file: written by the program's PDF writer on the paper chosen.
    const QPageLayout layout = printer->pageLayout();
    const QSizeF inches = paper.size(QPageSize::Inch);
    const QMarginsF margins = layout.margins(QPageLayout::Inch);
    // The size is that of the upright sheet, so orientation travels separately. One margin serves
    // all four sides: 0.25, 0.25, 0.5 and 0.25 inches give 0.5, so no side gets less than its own.
    const PdfPage page{inches.width(), inches.height(),
                       std::max({margins.left(), margins.top(), margins.right(), margins.bottom()}),
                       settings.landscape};
    return MakePdfJob(settings.fileName, page, settings);
  }
  // The job takes over the printer; on the file path above it served only to hold the choices and
  // is dropped.
  return MakePrinterJob(std::move(printer), settings);
}

ProgramStart QtUi::StartProgram(const std::string& program, const std::vector<std::string>& args) {
  return {StartDetached(program, args)};
}

bool QtUi::OpenDocument(const std::string& path) {
  // Built as a local file, a path such as "a#b.txt" stays whole; parsed as link text, it would
  // lose everything from the "#" on.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQ(path)));
}

bool QtUi::HasDefaultApplication(const std::string& path) {
  return DesktopDefaultApplications().HasDefaultApplication(path);
}

bool QtUi::ShowHelp(int context) { return help_.Show(context); }

bool QtUi::SearchHelp(const std::string& word) { return help_.Search(ToQ(word)); }

}  // namespace platform
