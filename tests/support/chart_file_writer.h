#pragma once
// Writes chart files of any version (2 to 6) byte by byte from plain records, so that tests
// and tools can make every version, every conversion and every broken section without
// sample files. Fields that the chosen version lacks are not written; the header and counts
// can be set to anything, including values that do not match the records.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/chart_header.h"
#include "model/symbols.h"
#include "model/text_records.h"

namespace testing_support {

struct ChartFileContent {
  int version = 6;
  std::string signature;  // empty: the signature of the version
  model::ChartHeader header;
  std::vector<model::TextRecord> texts;
  std::vector<model::NoteRecord> notes;  // versions 4 to 6
  std::vector<model::Type1Symbol> type1;  // prev and next are not stored
  std::vector<model::Type2Symbol> type2;
  std::vector<model::Type3Symbol> type3;
  // Counts written at 160 in place of the list sizes.
  std::optional<std::int16_t> textCount, type1Count, type2Count, type3Count, noteCount;
};

// The signature a writer of the version put in the first 43 bytes.
std::string SignatureOf(int version);

// The file's bytes. Version 4's old title positions are written before the zoom fields,
// which share the last position's y.
std::vector<std::uint8_t> ChartFileBytes(const ChartFileContent& content);

// Writes the bytes to the path; false when the file cannot be written.
bool WriteChartFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool WriteChartFile(const std::string& path, const ChartFileContent& content);

// Plain records for building contents.
model::TextRecord TextLine(float dx, float dy, const std::string& text, char type = 0,
                           std::int16_t nextRec = -1);
model::NoteRecord NoteChunk(const std::string& chunk, std::int16_t nextRec = -1);
// A note string cut into linked 49-character chunks appended to `notes`; the first index.
std::int16_t AppendNote(std::vector<model::NoteRecord>& notes, const std::string& note);
// Lines appended to `texts` as one chain; the first index.
std::int16_t AppendText(std::vector<model::TextRecord>& texts,
                        const std::vector<model::TextRecord>& lines);

}  // namespace testing_support
