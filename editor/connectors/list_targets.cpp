/*
 * Finds the targets a connector can lead to, either in the open chart or in a chart file read from
 * disk. ListTargets picks the source, passes back a failed read, and then either returns the names
 * for a list or looks up one name for a jump. When that name is missing, the user's answer decides
 * the result, and a name to be placed goes into the session.
 */
#include "editor/connectors/list_targets.h"

#include <fstream>
#include <iterator>

#include "editor/connectors/connector_session.h"
#include "editor/connectors/linked_files.h"
#include "editor/shell/shell.h"
#include "model/chart_file_layout.h"
#include "model/chart_paths.h"
#include "model/chart_targets.h"
#include "platform/codepage.h"

namespace editor {
namespace {

constexpr int kMsgNoTargetChart = 13;
constexpr int kMsgTargetChartNotOpened = 14;
constexpr int kMsgNotAChart = 15;
constexpr int kMsgOldTargetChart = 16;
constexpr int kMsgTargetMissing = 17;
constexpr std::size_t kShortestChartName = 2;

// The file's bytes, as many as a chart file can use; false when it cannot be read.
bool ReadChartBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.resize(model::chart_file::kMaxChartFileBytes);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  // A file shorter than the limit ends the read with the fail and end flags, not the bad flag, so
  // it still counts as read.
  return !in.bad();
}

// Reads the targets of the named chart file; the result of ListTargets when it fails.
int ReadTargetsOfFile(ConnectorContext& context, const std::string& full,
                      std::vector<model::ChartTarget>& targets) {
  platform::Messages& messages = context.shell.messages();
  const std::string path = LinkedFile(context.shell.document().path(), full);
  std::vector<std::uint8_t> bytes;
  if (path.empty() || !ReadChartBytes(path, bytes)) {
    if (full.size() < kShortestChartName) {
      messages.ShowMessage(kMsgNoTargetChart, platform::Severity::Error);
    } else {
      messages.ShowMessage(kMsgTargetChartNotOpened, platform::Severity::Error,
                           platform::Buttons::Ok, path.empty() ? full : path);
    }
    return kTargetsNotOpened;
  }
  const int result = model::ReadFileTargets(bytes, targets);
  if (result == model::kTargetFileTooShort || result == model::kTargetFileNotAChart) {
    messages.ShowMessage(kMsgNotAChart, platform::Severity::Error);
  } else if (result == model::kTargetFileOldVersion) {
    messages.ShowMessage(kMsgOldTargetChart, platform::Severity::Error);
  }
  return result;
}

}  // namespace

TargetList ListTargets(ConnectorContext& context, const std::string& directory,
                       const std::string& file, const TargetQuery& query) {
  const std::string ownName = platform::Utf8ToCp1252(
      std::string(model::FileNamePart(context.shell.document().path())));
  // Nothing is put between the two, so a folder has to bring its own separator.
  const std::string full = directory + file;
  TargetList list;
  std::vector<model::ChartTarget> targets;
  // Only a name without a folder is matched with the open chart, whose targets come from memory,
  // unsaved changes included. With a folder written out, even this chart is read from its file.
  if (full.empty() || full == ownName) {
    targets = model::ChartTargets(context.shell.chart());
  } else {
    list.result = ReadTargetsOfFile(context, full, targets);
    if (list.result != 1) return list;
  }
  list.result = 1;
  // A chart without targets gives an empty list here and still counts as a success.
  if (!query.find) {
    for (const model::ChartTarget& t : targets) list.names.push_back(t.name);
    return list;
  }
  if (const model::ChartTarget* found = model::FindChartTarget(targets, query.wanted)) {
    list.cell = {found->column, found->row};
    return list;
  }
  const platform::Answer answer = context.shell.messages().ShowMessage(
      kMsgTargetMissing, platform::Severity::Warning, platform::Buttons::OkCancel);
  if (answer != platform::Answer::Ok) {
    list.result = kTargetMissingDeclined;
    return list;
  }
  // The cell keeps its initial value on this way out; the name waits in the session for the next
  // connector dialog.
  context.session.proposedTargetName = query.wanted;
  list.result = kTargetMissingPlaceIt;
  return list;
}

}  // namespace editor
