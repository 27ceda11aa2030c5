// libFuzzer target: any bytes given to the playscript program's reader are either refused
// with the line where reading stopped or read into a procedure that lays out as a page.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "playscript/procedure_file.h"
#include "playscript/procedure_html.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const playscript::ProcedureRead read =
      playscript::ReadProcedure(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.procedure.has_value() == !read.error.empty()) {
    std::fprintf(stderr, "a read must give a procedure or an error\n");
    std::abort();
  }
  if (read.procedure) playscript::ProcedureHtml(*read.procedure);
  return 0;
}
