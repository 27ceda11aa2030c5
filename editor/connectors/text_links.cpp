#include "editor/connectors/text_links.h"

#include <cerrno>
#include <filesystem>

#include "editor/connectors/linked_files.h"
#include "editor/files/open_commands.h"
#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "model/chart.h"
#include "model/link_paths.h"
#include "model/text_link.h"
#include "platform/codepage.h"

namespace editor {
namespace {

constexpr int kMsgNotALink = 47;
constexpr int kMsgBadContext = 49;
constexpr int kMsgLinkedFileMissing = 50;
constexpr int kMsgHelpNotShown = 44;
constexpr int kLangNoProgramForDocument = 215;
constexpr std::size_t kCaptionSearchEnd = 40;
// The link list's hit box around a text's drawn start, in pixels.
constexpr int kHitAbove = 2;
constexpr int kHitLeft = 5;

bool Exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error);
}

// The number of characters between a link text's "[" and its "]" (looked for within the
// first 40).
int CaptionLength(const std::string& text) {
  const std::size_t open = text.find('[');
  const std::size_t close = text.find(']', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || close == std::string::npos || close >= kCaptionSearchEnd)
    return 0;
  return static_cast<int>(close - open - 1);
}

// H: the help pages of this program, for a link to its help file wherever that was kept;
// another help file that exists opens with the desktop's application.
void FollowHelpLink(Shell& shell, const std::string& body) {
  platform::Messages& messages = shell.messages();
  platform::Ui& ui = shell.ui();
  const model::HelpLink link = model::ParseHelpLink(body);
  if (!model::IsOwnHelpFile(link.file)) {
    const std::string path = LinkedFile(shell.document().path(), link.file);
    if (!Exists(path)) {
      messages.ShowMessage(kMsgLinkedFileMissing, platform::Severity::Error, platform::Buttons::Ok,
                           link.file);
    } else if (!ui.OpenDocument(path)) {
      messages.ShowMessage(kMsgHelpNotShown, platform::Severity::Error);
    }
    return;
  }
  bool shown = true;
  switch (link.command) {
    case '#':
    case 'P': {
      int context = 0;
      if (!model::ParseHelpContext(link.argument, context)) {
        messages.ShowMessage(kMsgBadContext, platform::Severity::Error, platform::Buttons::Ok,
                             link.argument);
        return;
      }
      shown = ui.ShowHelp(context);
      break;
    }
    case 0:
    case ' ':
    case 'C': shown = ui.ShowHelp(kHelpContents); break;
    case 'K': {
      const std::size_t word = link.argument.find_first_not_of(' ');
      shown = ui.SearchHelp(
          platform::Cp1252ToUtf8(word == std::string::npos ? "" : link.argument.substr(word)));
      break;
    }
    default: return;  // a command this help has not
  }
  if (!shown) messages.ShowMessage(kMsgHelpNotShown, platform::Severity::Error);
}

// C: the open family's link command opens the chart at the place the link names.
void FollowChartLink(Shell& shell, const std::string& body) {
  const model::ChartLink link = model::ParseChartLink(body);
  std::string path = LinkedFile(shell.document().path(), link.path);
  if (path.empty()) path = platform::Cp1252ToUtf8(link.path);  // its load says it is not there
  LinkPlace place;
  place.cell = {link.column, link.row};
  place.name = link.name;
  switch (link.place) {
    case model::ChartLink::Place::kCell: place.kind = LinkPlace::Kind::kCell; break;
    case model::ChartLink::Place::kLabel: place.kind = LinkPlace::Kind::kLabel; break;
    case model::ChartLink::Place::kTarget: place.kind = LinkPlace::Kind::kTarget; break;
  }
  OpenLinkedChart(shell, path, place);
}

// O: the desktop's default application for the document.
void OpenDocumentLink(Shell& shell, const std::string& body) {
  const std::string written = model::DocumentLinkPath(body);
  const std::string path = LinkedFile(shell.document().path(), written);
  if (!Exists(path)) {
    shell.messages().ShowMessage(kMsgLinkedFileMissing, platform::Severity::Error,
                                 platform::Buttons::Ok, written);
    return;
  }
  if (shell.ui().OpenDocument(path)) return;
  shell.ui().MessageBox("Error", shell.lang().LangTextUtf8(kLangNoProgramForDocument) + "\n" + path,
                        platform::Buttons::Ok, platform::Icon::Error);
}

// The program and its arguments, one a line, as the confirmation shows them.
std::string CommandDescription(const std::string& program,
                               const std::vector<std::string>& arguments) {
  std::string text = program;
  for (const std::string& a : arguments) text += "\n  \"" + a + "\"";
  return text;
}

// E: a chart may come from anyone, so the user sees exactly what would run before it does.
// The program gets its arguments as a list: nothing of the link reaches a shell.
void StartProgramLink(Shell& shell, const std::string& body) {
  platform::Messages& messages = shell.messages();
  const model::ProgramLink link = model::ParseProgramLink(body);
  // A name without a folder is looked up along PATH; a path counts from the chart's folder.
  const bool named = model::LastSeparator(link.program) == std::string::npos;
  const std::string program = named ? platform::Cp1252ToUtf8(link.program)
                                    : LinkedFile(shell.document().path(), link.program);
  if (program.empty()) {
    messages.ShowMessage(ProgramStartMessage(ENOENT), platform::Severity::Error,
                         platform::Buttons::Ok, link.program);
    return;
  }
  std::vector<std::string> arguments;
  for (const std::string& a : link.arguments) arguments.push_back(platform::Cp1252ToUtf8(a));
  if (messages.ShowMessage(kMsgStartLinkedProgram, platform::Severity::Warning,
                           platform::Buttons::OkCancel,
                           CommandDescription(program, arguments)) != platform::Answer::Ok) {
    return;
  }
  const platform::ProgramStart start = shell.ui().StartProgram(program, arguments);
  if (!start) {
    messages.ShowMessage(ProgramStartMessage(start.error), platform::Severity::Error,
                         platform::Buttons::Ok, program);
  }
}

}  // namespace

bool LinkAtPoint(Shell& shell, int x, int y) {
  const model::Chart& chart = shell.chart();
  const render::ViewState& v = shell.state().view;
  for (const model::TextRecord& link : chart.text.links) {
    if (link.lineType == 'c') continue;
    const int sx = static_cast<int>((link.dx + 0.5 - v.ViewOrigin.column) * v.cellSize);
    const int sy =
        static_cast<int>((link.dy + 0.5 - v.ViewOrigin.row) * v.cellSize + v.chartTop);
    const int n = CaptionLength(link.text());
    if (sy - kHitAbove < y && y < sy + v.textHeight && sx - kHitLeft < x &&
        x < sx + n * (v.textWidth + v.textSpacing)) {
      // Copied: following a link may repaint, which rewrites the list.
      const std::string text = model::JoinedLinkText(chart.text, link);
      FollowLink(shell, text);
      return true;
    }
  }
  return false;
}

void FollowLink(Shell& shell, const std::string& text) {
  model::TextLink link;
  if (!model::ParseTextLink(text, link)) {
    shell.messages().ShowMessage(kMsgNotALink, platform::Severity::Error);
    return;
  }
  switch (link.type) {
    case 'H': FollowHelpLink(shell, link.body); break;
    case 'C': FollowChartLink(shell, link.body); break;
    case 'O': OpenDocumentLink(shell, link.body); break;
    case 'E': StartProgramLink(shell, link.body); break;
    default: break;
  }
}

int ProgramStartMessage(int error) {
  switch (error) {
    case ENOENT: return 81;
    case ENOTDIR:
    case ELOOP: return 82;
    case EACCES:
    case EPERM: return 83;
    case ETXTBSY: return 84;
    case ENOMEM:
    case E2BIG:
    case EAGAIN: return 85;
    case ENOEXEC: return 87;
    case ELIBBAD: return 94;
    default: return 81;
  }
}

}  // namespace editor
