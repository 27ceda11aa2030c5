#pragma once
// The readable sources of the interface texts and the messages (data/lang6.txt and
// data/derwn6.txt) and their packing into "lang6.xxx" and "derwn6.xxx". A source line is
// "number|text|where it is used"; blank lines and lines that begin with '#' are comments.
// Sources are UTF-8. Numbers without a line stay empty in the packed files.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextEntry {
  int number = 0;
  std::string text;  // UTF-8
  std::string use;   // where the program uses the text
  int line = 0;      // line of the source, from 1
};

struct TextSource {
  std::vector<TextEntry> entries;
  std::vector<std::string> errors;  // one per malformed line; empty when the source is sound
};

TextSource ParseTextSource(std::string_view contents);

// The packed files. A text that the code page cannot hold, or that is too long for its record
// or line, adds an error; the packed result must then not be written.
std::string PackLangTable(const std::vector<TextEntry>& entries, std::vector<std::string>& errors);
std::string PackMessageCatalog(const std::vector<TextEntry>& entries,
                               std::vector<std::string>& errors);

}  // namespace platform
