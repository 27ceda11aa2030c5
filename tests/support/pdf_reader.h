#pragma once
// A reader of the PDF files the program writes, for tests: it checks the file's structure (the
// cross-reference table's offsets, stream lengths, the page tree) and gives back each page's
// content and the texts it shows, decoded through the fonts' character maps.
#include <string>
#include <vector>

namespace testing_support {

struct PdfPageRead {
  std::string content;             // the decoded content stream
  std::vector<std::string> texts;  // what each text-showing operator shows, in UTF-8
};

struct PdfRead {
  std::string fault;  // empty when the file is well-formed
  std::vector<PdfPageRead> pages;
  // Every text of every page, one per line.
  std::string AllText() const;
};

PdfRead ReadPdf(const std::string& bytes);
PdfRead ReadPdfFile(const std::string& path);

}  // namespace testing_support
