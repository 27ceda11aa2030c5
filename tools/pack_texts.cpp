// Packs the readable text sources into the files shipped beside the editor:
//   pack_texts LANG_SOURCE MESSAGE_SOURCE OUTPUT_FOLDER
// writes OUTPUT_FOLDER/lang6.xxx and OUTPUT_FOLDER/derwn6.xxx. Any malformed line, text too
// long for its record or line, or character the code page cannot hold is reported and fails the
// run without writing either file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text_sources.h"

namespace {

bool ReadFile(const std::string& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Writes beside the target and renames, so that a failed run leaves no half-written file.
bool WriteFile(const std::filesystem::path& path, const std::string& contents) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(contents.data(), static_cast<std::streamsize>(contents.size()))) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

// Parses one source and packs it; problems are printed with the source's path.
bool Pack(const std::string& path,
          std::string (*pack)(const std::vector<platform::TextEntry>&, std::vector<std::string>&),
          std::string& packed) {
  std::string contents;
  if (!ReadFile(path, contents)) {
    std::cerr << path << ": cannot be read\n";
    return false;
  }
  platform::TextSource source = platform::ParseTextSource(contents);
  packed = pack(source.entries, source.errors);
  for (const std::string& error : source.errors) std::cerr << path << ": " << error << '\n';
  return source.errors.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: pack_texts LANG_SOURCE MESSAGE_SOURCE OUTPUT_FOLDER\n";
    return 2;
  }
  std::string lang;
  std::string messages;
  const bool langOk = Pack(argv[1], platform::PackLangTable, lang);
  const bool messagesOk = Pack(argv[2], platform::PackMessageCatalog, messages);
  if (!langOk || !messagesOk) return 1;
  const std::filesystem::path folder(argv[3]);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!WriteFile(folder / "lang6.xxx", lang) || !WriteFile(folder / "derwn6.xxx", messages)) {
    std::cerr << "pack_texts: cannot write into " << folder << '\n';
    return 1;
  }
  return 0;
}
