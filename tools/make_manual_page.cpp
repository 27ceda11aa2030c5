// Writes the manual page of one of the programs from its table of command-line forms.
//   make_manual_page PROGRAM OUT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "editor/shell/command_line.h"
#include "platform/command_forms.h"
#include "viewer/viewer_forms.h"

// Returns 2 for a wrong argument count or a program name that matches no table, 1 when the page
// cannot be written, and 0 on success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_manual_page PROGRAM OUT\n");
    return 2;
  }
  const std::string_view name = argv[1];
  const platform::ProgramForms* program = nullptr;
  // Keeps the address of the matching table, not a copy, and compares the name's characters
  // exactly, including case.
  for (const platform::ProgramForms* p : {&editor::EditorForms(), &viewer::ViewerForms()}) {
    if (p->program == name) program = p;
  }
  if (program == nullptr) {
    std::fprintf(stderr, "make_manual_page: no command-line forms for %s\n", argv[1]);
    return 2;
  }
  const std::filesystem::path out = argv[2];
  std::filesystem::create_directories(out.parent_path());
  std::ofstream file(out, std::ios::binary);
  file << platform::ManualPage(*program);
  // Closing flushes buffered text first, so the test below also catches a late write failure, as
  // well as a failed open.
  file.close();
  if (!file) {
    std::fprintf(stderr, "make_manual_page: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
