#pragma once
// The start-up check of the editor's two interface text files.
#include <string>

#include "platform/lang_table.h"
#include "platform/message_catalog.h"
#include "platform/ui.h"

namespace platform {

struct DataFiles {
  MessageCatalog catalog;  // "derwn6.xxx"
  LangTable lang;          // "lang6.xxx"
};

// Reads "derwn6.xxx" and then "lang6.xxx" from `folder` (ProgramDir). When one cannot be
// opened, shows the fixed error box that names it and `programName` (the program's own
// executable) and returns -1 (catalogue) or -2 (text table); 1 when both are read. A negative
// status must end the program at once with a non-zero exit code, before anything is written.
int OpenDataFiles(Ui& ui, const std::string& folder, const std::string& programName,
                  DataFiles& files);

}  // namespace platform
