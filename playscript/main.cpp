// The playscript formatter: `playscript [--no-open] FILE` reads a playscript data file the
// editor wrote (DrvPsc.dat or plwhole.dat) and lays out the written procedure beside it as
// FILE's name with .html and .pdf, then opens the HTML page with the desktop's default
// application (not with --no-open). Exit 0 when done, 1 when the file cannot be read or is not
// a playscript data file, or an output cannot be written or opened, 2 for a usage error.
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "playscript/procedure_file.h"
#include "playscript/procedure_html.h"
#include "playscript/procedure_pdf.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: playscript [--no-open] FILE\n"
    "Lays out the playscript data FILE as a written procedure in FILE.html and FILE.pdf beside\n"
    "it, and opens the HTML page (not with --no-open).\n";

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return !out.fail();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool open = true;
  if (!args.empty() && args.front() == "--no-open") {
    open = false;
    args.erase(args.begin());
  }
  if (args.size() != 1 || args.front().empty() || args.front().starts_with("-")) {
    std::cerr << kUsage;
    return 2;
  }
  const fs::path data = args.front();
  std::ifstream in(data, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  if (!in || in.bad()) {
    std::cerr << "playscript: cannot read " << data.string() << '\n';
    return 1;
  }
  const playscript::ProcedureRead read = playscript::ReadProcedure(bytes.str());
  if (!read.procedure) {
    std::cerr << "playscript: " << data.string() << ": " << read.error << '\n';
    return 1;
  }

  // Without a desktop to open the page on, the layout needs no window system.
  if (!open || !HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::string html = playscript::ProcedureHtml(*read.procedure);
  fs::path page = data;
  page.replace_extension(".html");
  fs::path pdf = data;
  pdf.replace_extension(".pdf");
  if (!WriteFile(page, html)) {
    std::cerr << "playscript: cannot write " << page.string() << '\n';
    return 1;
  }
  if (!playscript::WriteProcedurePdf(html, pdf.string())) {
    std::cerr << "playscript: cannot write " << pdf.string() << '\n';
    return 1;
  }
  if (open && !QDesktopServices::openUrl(
                  QUrl::fromLocalFile(QString::fromStdString(fs::absolute(page).string())))) {
    std::cerr << "playscript: " << page.string()
              << " was written but no application could be started to show it\n";
    return 1;
  }
  return 0;
}
