#pragma once
// Replacing a file so that no failure loses what was there: the new content goes into a
// temporary file beside the target, and only when all of it has been written and flushed to
// the disk is that file renamed over the target; the folder is flushed after the rename. The
// file it replaces can be kept as a backup. Until Commit succeeds, the target and the backup
// are as they were.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "platform/file_service.h"

namespace model {

// Results of FileCommit::Open and Commit besides 1.
inline constexpr int kTargetReadOnly = -1;  // the target exists without its owner's write bit
inline constexpr int kCannotCreate = -2;    // no temporary file could be made in the folder
inline constexpr int kWriteFailed = -3;     // a write, the close or the rename failed

class FileCommit {
 public:
  explicit FileCommit(platform::FileService& files = platform::SystemFileService())
      : files_(files) {}
  FileCommit(const FileCommit&) = delete;
  FileCommit& operator=(const FileCommit&) = delete;
  // Removes the temporary file when the commit did not happen.
  ~FileCommit();

  // Starts replacing `target` (a symbolic link is followed to the file it names). With a
  // backup path, the file that is replaced ends up there, replacing any older backup.
  // Returns 1, or a negative result above.
  int Open(const std::string& target, const std::string& backup = {});

  // Appends bytes to the temporary file; false once any write has failed.
  bool Write(std::span<const std::uint8_t> bytes);

  // Flushes the temporary file to the disk, closes it, gives it the permissions of the file
  // it replaces, puts it in place and flushes the folder. Returns 1, or kWriteFailed when
  // nothing was replaced. Once the new file is in place the result is 1 even when the backup
  // could not be updated (the old backup stays) or the folder could not be flushed.
  int Commit();

 private:
  void Discard();

  platform::FileService& files_;
  std::FILE* file_ = nullptr;
  std::string target_;
  std::string backup_;
  std::string temporary_;
  bool failed_ = false;
};

// Whether a file exists at the path and its owner may not write it (the permission bit,
// whoever runs the program).
bool IsReadOnlyFile(const std::string& path);

}  // namespace model
