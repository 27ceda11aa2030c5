#pragma once
// A symbol record as chart files and the paste buffer store it: the kind, the attribute byte,
// then the fields its type stores (symbols.h), each little-endian 16-bit.
#include <cstddef>

#include "model/byte_reader.h"
#include "model/byte_writer.h"
#include "model/chart_file_layout.h"
#include "model/symbols.h"

namespace model {

template <class Record>
void PutStoredRecord(ByteWriter& out, std::size_t at, const Record& r) {
  out.U8(at + chart_file::kRecordKindAt, r.kind);
  out.U8(at + chart_file::kRecordAttrAt, r.attr);
  std::size_t offset = at + chart_file::kRecordFieldsAt;
  for (const RecordField<Record>& field : StoredFields<Record>(true)) {
    out.I16(offset, r.*field.member);
    offset += 2;
  }
}

// Without `withNote` (files before version 4) noteRef is not stored and reads as -1.
template <class Record>
Record GetStoredRecord(const ByteReader& in, std::size_t at, bool withNote) {
  Record r;
  r.kind = in.U8(at + chart_file::kRecordKindAt);
  r.attr = in.U8(at + chart_file::kRecordAttrAt);
  std::size_t offset = at + chart_file::kRecordFieldsAt;
  for (const RecordField<Record>& field : StoredFields<Record>(withNote)) {
    r.*field.member = in.I16(offset);
    offset += 2;
  }
  return r;
}

}  // namespace model
