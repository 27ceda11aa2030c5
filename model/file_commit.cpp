#include "model/file_commit.h"

#include <filesystem>
#include <random>

namespace model {
namespace fs = std::filesystem;
namespace {

constexpr int kNameAttempts = 64;

std::string RandomSuffix() {
  static std::mt19937_64 generator{std::random_device{}()};
  constexpr char kDigits[] = "0123456789abcdef";
  std::uint64_t value = generator();
  std::string out;
  for (int i = 0; i < 12; ++i, value >>= 4) out += kDigits[value & 0xF];
  return out;
}

// A name for a new hidden file beside `path` that does not exist yet.
std::string SiblingName(const fs::path& path) {
  return (path.parent_path() / ("." + path.filename().string() + "." + RandomSuffix() + ".tmp"))
      .string();
}

// Creates a new file beside `path` for writing; null when none can be made.
std::FILE* CreateSibling(const fs::path& path, std::string& name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = SiblingName(path);
    // "x": the open fails rather than reuse a file that appeared in the meantime.
    if (std::FILE* file = std::fopen(name.c_str(), "wbx")) return file;
    std::error_code error;
    if (!fs::exists(name, error)) break;
  }
  name.clear();
  return nullptr;
}

void RemoveQuietly(const std::string& path) {
  std::error_code error;
  if (!path.empty()) fs::remove(path, error);
}

// The file that `target` names, following a symbolic link.
std::string ResolvedTarget(const std::string& target) {
  std::error_code error;
  if (!fs::is_symlink(target, error)) return target;
  const fs::path real = fs::canonical(target, error);
  return error ? target : real.string();
}

// A second name for the file at `from`, in the folder of `backup`: a hard link where the
// file system has them, a copy otherwise. Empty when neither could be made.
std::string LinkForBackup(const std::string& from, const std::string& backup) {
  std::string name = SiblingName(backup);
  std::error_code error;
  fs::create_hard_link(from, name, error);
  if (!error) return name;
  fs::copy_file(from, name, fs::copy_options::none, error);
  if (!error) return name;
  RemoveQuietly(name);
  return {};
}

// The folder that holds `path`, for flushing its entries.
std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

}  // namespace

bool IsReadOnlyFile(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::exists(status)) return false;
  return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

FileCommit::~FileCommit() { Discard(); }

void FileCommit::Discard() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  RemoveQuietly(temporary_);
  temporary_.clear();
}

int FileCommit::Open(const std::string& target, const std::string& backup) {
  Discard();
  failed_ = false;
  target_ = ResolvedTarget(target);
  backup_ = backup;
  std::error_code error;
  const fs::file_status status = fs::status(target_, error);
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status)) return kCannotCreate;
    if (IsReadOnlyFile(target_)) return kTargetReadOnly;
  }
  file_ = CreateSibling(fs::path(target_), temporary_);
  return file_ ? 1 : kCannotCreate;
}

bool FileCommit::Write(std::span<const std::uint8_t> bytes) {
  if (!file_ || failed_) return false;
  // Flushed at once, so that a full disk is noticed at the write that meets it.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() ||
      std::fflush(file_) != 0)
    failed_ = true;
  return !failed_;
}

int FileCommit::Commit() {
  if (!file_) return kWriteFailed;
  // The content is on the disk before its name can replace the old file's.
  const bool flushed = !failed_ && files_.FlushFile(file_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!flushed || !closed) {
    Discard();
    return kWriteFailed;
  }

  std::error_code error;
  const bool replacing = fs::exists(target_, error);
  if (replacing) fs::permissions(temporary_, fs::status(target_, error).permissions(), error);

  std::string backupLink;
  const bool keepBackup = replacing && !backup_.empty() && !fs::equivalent(target_, backup_, error);
  if (keepBackup) {
    backupLink = LinkForBackup(target_, backup_);
    if (backupLink.empty()) {
      Discard();
      return kWriteFailed;
    }
  }

  fs::rename(temporary_, target_, error);
  if (error) {
    RemoveQuietly(backupLink);
    Discard();
    return kWriteFailed;
  }
  temporary_.clear();
  // Each rename is kept once its folder is on the disk; a folder that cannot be flushed leaves
  // it to the file system, as the new file is in place either way.
  files_.FlushFolder(FolderOf(target_));
  if (keepBackup) {
    fs::rename(backupLink, backup_, error);
    if (error) {
      RemoveQuietly(backupLink);
    } else {
      files_.FlushFolder(FolderOf(backup_));
    }
  }
  return 1;
}

}  // namespace model
