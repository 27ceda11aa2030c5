// libFuzzer target: any bytes given as the three paste buffer files are either refused whole
// or read into a buffer whose every text and note index names a record, and pasting that
// buffer leaves a chart whose symbols name only records the text store holds.
//
// The input is the three files one after the other: two 16-bit little-endian lengths, the
// symbols file of the first length, the texts file of the second and the notes file of the
// rest. A length of 0xFFFF stands for a missing file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

#include "model/block_copy.h"
#include "model/chart.h"
#include "model/paste_buffer.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "unsound paste: %s\n", what);
  std::abort();
}

// Takes `length` bytes from the front of `rest`; 0xFFFF: a missing file.
std::optional<Bytes> Take(Bytes& rest, std::size_t length) {
  if (length == 0xFFFF) return std::nullopt;
  const std::size_t n = std::min(length, rest.size());
  const Bytes part = rest.first(n);
  rest = rest.subspan(n);
  return part;
}

// A record's text and note indexes name records of stores this large, or nothing.
template <class Record>
void CheckRecord(const Record& s, std::size_t texts, std::size_t notes, const char* what) {
  Require(s.textRef >= -1 && s.textRef < static_cast<int>(texts), what);
  Require(s.noteRef >= -1 && s.noteRef < static_cast<int>(notes), what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  Bytes rest(data + 4, size - 4);
  const std::size_t symbolsLength = data[0] | (data[1] << 8);
  const std::size_t textsLength = data[2] | (data[3] << 8);
  const Bytes symbols = Take(rest, symbolsLength).value_or(Bytes{});
  const std::optional<Bytes> texts = Take(rest, textsLength);
  const std::optional<Bytes> notes = rest.empty() ? std::nullopt : std::optional<Bytes>(rest);

  model::PasteBuffer buffer;
  const model::PasteRead read = model::ParsePasteBuffer(symbols, texts, notes, buffer);
  if (!read.symbolsRead) {
    Require(buffer.SymbolCount() == 0, "a refused buffer holds symbols");
    return 0;
  }
  const auto inBuffer = [&](const auto& s) {
    CheckRecord(s, buffer.texts.size(), buffer.notes.size(), "buffer index");
  };
  for (const auto& s : buffer.icons) inBuffer(s);
  for (const auto& s : buffer.lines) inBuffer(s);
  for (const auto& s : buffer.rowElements) inBuffer(s);

  model::Chart chart;
  model::PasteBlock(chart, buffer, 10, 20);
  const auto inChart = [&](const auto& table) {
    for (auto [slot, s] : table) {
      CheckRecord(s, chart.text.texts.size(), chart.text.notes.size(), "pasted reference");
    }
  };
  inChart(chart.Type1Table);
  inChart(chart.Type2Table);
  inChart(chart.Type3Table);
  return 0;
}
