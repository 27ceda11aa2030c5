/*
 * Opens the message catalogue first and the text table second, and stops at the first failure; the
 * error boxes use fixed texts, so they need neither file to be readable.
 */
#include "platform/data_files.h"

#include <filesystem>

namespace platform {

int OpenDataFiles(Ui& ui, const std::string& folder, const std::string& programName,
                  DataFiles& files) {
  const std::filesystem::path dir(folder);
  const std::string where = "\nMust be in directory with " + programName;
  if (files.catalog.Open((dir / "derwn6.xxx").string()) < 0) {
    ui.MessageBox("Error", "Msg#64/nCannot open derwn6.xxx." + where, Buttons::Ok, Icon::Error);
    return -1;
  }
  if (files.lang.Open((dir / "lang6.xxx").string()) < 0) {
    ui.MessageBox("Error", "Msg#60 Cannot open lang6.xxx" + where, Buttons::Ok, Icon::Error);
    return -2;
  }
  return 1;
}

}  // namespace platform
