/*
 * Reads a report's text file, asks for a printer and lays the lines out page by page, with an
 * optional last page of figures. The file is read before the dialog opens, so an unreadable one is
 * told without asking for a printer. A false from any page step ends the printing, and the job is
 * then aborted and the failure told.
 */
#include "editor/report_files/print_report_file.h"

#include <algorithm>
#include <memory>

#include "editor/printing/print_messages.h"
#include "model/text_files.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "render/time_figures_drawing.h"

namespace editor {
namespace {

constexpr int kMsgReportUnreadable = 168;
constexpr std::size_t kMaxPrintedLine = 199;
constexpr int kPointsPerInch = 72;
constexpr int kFontPoints = 10;

// The line as the printer font takes it: Windows-1252, control characters as blanks.
std::string PrintedText(const std::string& utf8) {
  std::string text = platform::Utf8ToCp1252(utf8);
  // The cut comes after the conversion to one byte a character, so it cannot split a UTF-8
  // sequence.
  if (text.size() > kMaxPrintedLine) text.resize(kMaxPrintedLine);
  // Where char is signed, an accented letter such as 0xE9 is negative; without the cast it would
  // count as a control character.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < ' ' || c == 0x7F) c = ' ';
  return text;
}

bool PrintLines(platform::PrintJob& job, const std::vector<std::string>& lines,
                const FigurePage* figures) {
  if (!job.StartPage()) return false;
  // Points become device pixels: at 600 dpi, 600 * 10 / 72 gives 83.
  const platform::FontSpec font{"Monospace", std::max(1, job.dpiY() * kFontPoints / kPointsPerInch)};
  job.surface().SetFont(font);
  job.surface().SetTextColour(platform::kBlack);
  const int h = std::max(font.height, job.surface().MeasureText("Xg").height);
  const int pageHeight = job.pageSize().height;
  int y = 2 * h;
  for (const std::string& line : lines) {
    // The first test keeps at least one line on each page, however short the page is. With h = 80
    // and a page 6400 high, a line may start at 6160 but not at 6240.
    if (y > 2 * h && y + h + 2 * h > pageHeight) {
      if (!job.EndPage() || !job.StartPage()) return false;
      // Font and colour are set again for each new page of lines.
      job.surface().SetFont(font);
      job.surface().SetTextColour(platform::kBlack);
      y = 2 * h;
    }
    job.surface().DrawText(3 * h, y, PrintedText(line));
    y += h;
  }
  if (figures != nullptr) {
    if (!job.EndPage() || !job.StartPage()) return false;
    const platform::Extent page = job.pageSize();
    render::DrawTimeFigures(job.surface(), figures->figures, figures->texts,
                            {3 * h, 2 * h, page.width - 3 * h, page.height - 2 * h}, h,
                            figures->hoursPerDay);
  }
  return job.EndPage() && job.EndDocument();
}

}  // namespace

int PrintReportFile(platform::Ui& ui, platform::Messages& messages, const std::string& file,
                    platform::PrintSettings& settings, const FigurePage* figures) {
  const std::optional<std::vector<std::string>> lines = model::ReadTextLines(file);
  if (!lines) {
    messages.ShowMessage(kMsgReportUnreadable, platform::Severity::Error, platform::Buttons::Ok,
                         file);
    return -1;
  }
  const std::unique_ptr<platform::PrintJob> job = ui.PrintDialog(settings);
  if (!job) return 0;
  if (PrintLines(*job, *lines, figures)) return 1;
  job->Abort();
  messages.ShowMessage(kMsgPrintNotWritten, platform::Severity::Error, platform::Buttons::Ok,
                       settings.toFile ? settings.fileName : settings.deviceName);
  return -1;
}

}  // namespace editor
