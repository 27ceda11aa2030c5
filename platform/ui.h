#pragma once
// The dialogs and desktop services the programs reach, behind one interface so that
// tests can script the answers. Texts are UTF-8 here; callers convert from chart bytes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/default_applications.h"
#include "platform/message_box.h"
#include "platform/surface.h"

namespace platform {


// One row of a file dialog's type list: "Charts (*.dv6)" with its patterns.
struct FileFilter {
  std::string label;
  std::vector<std::string> patterns;
};

struct FileDialogRequest {
  std::string caption;
  std::string directory;
  std::string fileName;
  std::vector<FileFilter> filters;
  int filterIndex = 0;
  // Save dialogs: whether the dialog itself asks before an existing file is chosen; off where
  // the caller asks on its own.
  bool confirmOverwrite = true;
  // Lists only the files the user may run (and the folders), whatever the filters say.
  bool executablesOnly = false;
};

struct FileDialogResult {
  std::string path;
  int filterIndex = 0;
};

struct PrintSettings {
  std::string deviceName;
  bool landscape = false;
  std::string paperName;
  int paperCode = 0;  // the paper's number in the print dialogs' paper list; 0 for none
  int copies = 1;     // copies the program draws (the printer makes any others itself)
  bool toFile = false;
  std::string fileName;
};

// A printer and the document being printed on it. StartPage begins the document with its
// first page; the page is then drawn on surface(). Once EndDocument has ended a document,
// the next StartPage begins another on the same printer.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // The surface of the page begun last.
  virtual Surface& surface() = 0;
  virtual const PrintSettings& settings() const = 0;
  // Dots per inch horizontally and vertically, and the printable page in dots.
  virtual int dpiX() const = 0;
  virtual int dpiY() const = 0;
  virtual Extent pageSize() const = 0;
  // Each false when the printer or file fails.
  virtual bool StartPage() = 0;
  virtual bool EndPage() = 0;
  virtual bool EndDocument() = 0;
  // Drops the document begun.
  virtual void Abort() = 0;
};

// How starting a program went: 0 when it started, else the system's error number (errno).
struct ProgramStart {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// Besides its dialogs, the Ui answers whether the desktop has a default application for a
// file (DefaultApplications), as opening a document with it would need.
class Ui : public DefaultApplications {
 public:
  virtual ~Ui() = default;

  virtual Answer MessageBox(const std::string& caption, const std::string& text, Buttons buttons,
                            Icon icon) = 0;
  virtual std::optional<FileDialogResult> OpenFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<FileDialogResult> SaveFileDialog(const FileDialogRequest& request) = 0;
  // The colour chooser; custom holds the sixteen custom colours and is updated.
  virtual std::optional<Rgb> ChooseColour(Rgb initial, std::vector<Rgb>& custom) = 0;
  // The print dialog, showing `settings` and updating them to the user's choice; null when the
  // user cancels or no printer can be had.
  virtual std::unique_ptr<PrintJob> PrintDialog(PrintSettings& settings) = 0;
  // Starts a program with an argument list (never through a shell) and does not wait for it.
  virtual ProgramStart StartProgram(const std::string& program,
                                    const std::vector<std::string>& args) = 0;
  // Opens a file with the desktop's default application; false when it fails.
  virtual bool OpenDocument(const std::string& path) = 0;
  // Shows the help page of a context number; false when help is not available.
  virtual bool ShowHelp(int context) = 0;
  // Shows the help pages that mention a word; false when help is not available.
  virtual bool SearchHelp(const std::string& word) = 0;
};

}  // namespace platform
