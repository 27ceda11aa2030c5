/*
 * Parses the bytes of a PDF just far enough to check it and recover its text. Read first runs
 * ReadStructure, which follows startxref to the cross-reference table and has ReadObject fill the
 * object map; the page walk relies on that map and on the root found there. For each page it
 * decodes the content stream, lets ContentScanner pick out the shown strings, and turns their
 * bytes into UTF-8 through the map FontMap builds for the current font. A structural fault ends
 * the reading at once and is returned without pages; an unknown font or code only shows as
 * question marks.
 */
#include "support/pdf_reader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>

#include "platform/codepage.h"

#if defined(DRUVAN_HAVE_ZLIB)
#include <zlib.h>
#endif

namespace testing_support {
namespace {

struct Object {
  std::string dictionary;  // the object's text up to its stream, if any
  // The bytes as stored, still compressed if the dictionary names a filter; nullopt for an object
  // without a stream.
  std::optional<std::string> stream;
};

// Unpacks a whole zlib stream. Gives nothing when the data is damaged or cut short, or when the
// build has no zlib, so a compressed page then becomes a fault in Read.
std::optional<std::string> Inflate(const std::string& data) {
#if defined(DRUVAN_HAVE_ZLIB)
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  std::string out;
  char buffer[65536];
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  int status = Z_OK;
  // inflate returns Z_OK as long as it makes progress, so each round offers it the whole buffer
  // again. Input that stops early ends the loop with an error status instead of Z_STREAM_END.
  while (status == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
  }
  inflateEnd(&z);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
#else
  return std::nullopt;
#endif
}

// Finds an indirect reference by its key: in "/Pages 2 0 R" the key Pages gives 2. Only generation
// 0 is matched, and the first match counts.
std::optional<int> Ref(const std::string& text, const std::string& key) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex("/" + key + R"(\s+(\d+)\s+0\s+R)"))) return std::nullopt;
  return std::stoi(m[1]);
}

// Keeps the order of the text, which for the kids is the page order: "3 0 R 5 0 R" gives 3, then
// 5.
std::vector<int> Refs(const std::string& text) {
  std::vector<int> refs;
  static const std::regex kRef(R"((\d+)\s+0\s+R)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kRef); it != std::sregex_iterator(); ++it) {
    refs.push_back(std::stoi((*it)[1]));
  }
  return refs;
}

// The tokens of a content stream that text showing needs: strings (bytes), names, numbers and
// operators, with arrays flattened to their strings.
class ContentScanner {
 public:
  // Holds only a reference, so the content must outlive the scanner.
  explicit ContentScanner(const std::string& content) : s_(content) {}

  // Calls show(fontName, bytes) for each text-showing operator.
  template <class Show>
  void Scan(Show show) {
    std::vector<std::string> strings;  // operands since the last operator
    std::string lastName, font;
    while (Skip()) {
      const char c = s_[i_];
      if (c == '(') {
        strings.push_back(String());
      } else if (c == '/') {
        ++i_;
        lastName = Word();
      } else if (c == '[' || c == ']') {
        ++i_;
      } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'' || c == '"') {
        const std::string op = Word();
        // Tf takes the name before it: "/F1 12 Tf" makes F1 the font of the texts that follow,
        // until the next Tf.
        if (op == "Tf") font = lastName;
        if (op == "Tj" || op == "TJ" || op == "'" || op == "\"") {
          // One operator gives one text, however many strings it has: "[(AB) -20 (C)] TJ" shows
          // ABC.
          std::string shown;
          for (const std::string& part : strings) shown += part;
          show(font, shown);
        }
        // An operator uses up its operands; without this a string would be shown again by the next
        // text operator.
        strings.clear();
      } else {
        Word();  // a number
      }
    }
  }

 private:
  bool Skip() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    return i_ < s_.size();
  }
  std::string Word() {
    const std::size_t start = i_;
    while (i_ < s_.size() && !std::isspace(static_cast<unsigned char>(s_[i_])) &&
           std::string_view("()[]/<>").find(s_[i_]) == std::string_view::npos) {
      ++i_;
    }
    // A delimiter standing alone is taken as a word of one character. Otherwise Scan would stay on
    // a '<' or '>' forever.
    if (i_ == start) ++i_;
    return s_.substr(start, i_ - start);
  }
  // Reads a literal string from its opening parenthesis. Nested pairs belong to the text, so
  // "(a(b)c)" gives a(b)c. An unclosed string runs to the end of the content.
  std::string String() {
    std::string out;
    int depth = 0;
    for (++i_; i_ < s_.size(); ++i_) {
      char c = s_[i_];
      if (c == '\\' && i_ + 1 < s_.size()) {
        c = s_[++i_];
        if (c >= '0' && c <= '7') {
          int value = 0;
          for (int n = 0; n < 3 && i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '7'; ++n) {
            // Up to three octal digits make one byte: 101 after the backslash is 1*64 + 0*8 + 1 =
            // 65, an A.
            value = value * 8 + (s_[i_++] - '0');
          }
          // The digits left i_ one past the last of them and the for loop steps on again, so
          // without this a character would be lost.
          --i_;
          out += static_cast<char>(value);
        } else {
          // An escaped parenthesis or backslash stands for itself, and the continue below keeps it
          // from changing the depth.
          out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
        }
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')' && depth-- == 0) {
        ++i_;
        return out;
      }
      out += c;
    }
    return out;
  }

  const std::string& s_;
  std::size_t i_ = 0;
};

// Handles codes up to 0xFFFF, the most that the four hex digits read in FontMap can give. For
// example 0x20AC becomes the bytes E2 82 AC.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

class Reader {
 public:
  explicit Reader(const std::string& bytes) : pdf_(bytes) {}

  PdfRead Read() {
    PdfRead read;
    read.fault = ReadStructure();
    if (!read.fault.empty()) return read;
    const Object& catalog = objects_[*root_];
    const std::optional<int> tree = Ref(catalog.dictionary, "Pages");
    if (!tree || !objects_.count(*tree)) return Fault("no page tree");
    const std::string& treeText = objects_[*tree].dictionary;
    std::smatch m;
    if (!std::regex_search(treeText, m, std::regex(R"(/Kids\s*\[([^\]]*)\])"))) return Fault("no kids");
    const std::vector<int> kids = Refs(m[1]);
    // Only a flat tree passes: the count must equal the number of direct kids.
    if (!std::regex_search(treeText, m, std::regex(R"(/Count\s+(\d+))")) ||
        std::stoi(m[1]) != static_cast<int>(kids.size())) {
      return Fault("page count differs from the kids");
    }
    for (int kid : kids) {
      if (!objects_.count(kid)) return Fault("missing page " + std::to_string(kid));
      const std::string& page = objects_[kid].dictionary;
      // The word boundary refuses /Type /Pages, so a nested tree node is not taken for a page.
      if (!std::regex_search(page, std::regex(R"(/Type\s*/Page\b)"))) return Fault("kid not a page");
      PdfPageRead& out = read.pages.emplace_back();
      const std::optional<int> contents = Ref(page, "Contents");
      if (!contents || !objects_.count(*contents) || !objects_[*contents].stream) {
        return Fault("page without content");
      }
      const std::optional<std::string> content = Decoded(objects_[*contents]);
      if (!content) return Fault("content not decoded");
      out.content = *content;
      // Made anew for each page, since the same font name can mean another font in another page's
      // resources.
      std::map<std::string, std::map<unsigned char, std::string>> maps;  // font name -> map
      const std::optional<int> resources = Ref(page, "Resources");
      // Resources are either an object of their own or written directly in the page, in which case
      // the page's own text is searched for the fonts.
      const std::string resourceText = resources && objects_.count(*resources)
                                           ? objects_[*resources].dictionary
                                           : page;
      ContentScanner(out.content).Scan([&](const std::string& font, const std::string& bytes) {
        if (!maps.count(font)) maps[font] = FontMap(resourceText, font);
        const auto& map = maps[font];
        std::string text;
        for (const char c : bytes) {
          const auto found = map.find(static_cast<unsigned char>(c));
          text += found != map.end() ? found->second : std::string(1, '?');
        }
        out.texts.push_back(text);
      });
    }
    return read;
  }

 private:
  // Builds a fresh result, so pages already read are dropped when a later one has a fault.
  PdfRead Fault(const std::string& why) {
    PdfRead read;
    read.fault = why;
    return read;
  }

  // Returns the first fault found, or an empty string once objects_ and root_ are filled and
  // usable by Read.
  std::string ReadStructure() {
    if (!pdf_.starts_with("%PDF-")) return "no header";
    const std::size_t start = pdf_.rfind("startxref");
    if (start == std::string::npos) return "no startxref";
    // The last startxref counts; the offset follows its nine characters.
    const std::size_t xref = std::strtoull(pdf_.c_str() + start + 9, nullptr, 10);
    if (pdf_.compare(xref, 4, "xref") != 0) return "startxref does not point at xref";
    std::size_t at = xref + 4;
    char* end = nullptr;
    const long first = std::strtol(pdf_.c_str() + at, &end, 10);
    const long count = std::strtol(end, &end, 10);
    if (first != 0 || count < 1) return "bad xref subsection";
    at = static_cast<std::size_t>(end - pdf_.c_str());
    while (at < pdf_.size() && std::isspace(static_cast<unsigned char>(pdf_[at]))) ++at;
    // Entries have a fixed width of 20 bytes: ten digits of offset, a space, five digits of
    // generation, a space, the type at index 17 and a two-byte line end.
    for (long n = 0; n < count; ++n, at += 20) {
      if (at + 20 > pdf_.size()) return "xref cut short";
      const std::string entry = pdf_.substr(at, 20);
      if (entry[17] == 'f') continue;
      if (entry[17] != 'n' || entry[18] != ' ' || entry[19] != '\n') return "bad xref entry";
      const std::size_t offset = std::stoull(entry.substr(0, 10));
      // The table starts at object 0, so the entry's index is the object's number: entry 3 must
      // point exactly at "3 0 obj".
      const std::string head = std::to_string(n) + " 0 obj";
      if (pdf_.compare(offset, head.size(), head) != 0) {
        return "xref offset of object " + std::to_string(n) + " is wrong";
      }
      const std::string fault = ReadObject(static_cast<int>(n), offset + head.size());
      if (!fault.empty()) return fault;
    }
    // After the loop at stands just behind the last entry, so a count smaller than the real number
    // of entries is caught here.
    if (pdf_.compare(at, 7, "trailer") != 0) return "no trailer after xref";
    const std::string trailer = pdf_.substr(at);
    std::smatch m;
    if (!std::regex_search(trailer, m, std::regex(R"(/Size\s+(\d+))")) || std::stol(m[1]) != count) {
      return "trailer size differs from xref";
    }
    root_ = Ref(trailer, "Root");
    if (!root_ || !objects_.count(*root_)) return "no root";
    if (!pdf_.ends_with("%%EOF\n")) return "no end marker";
    return {};
  }

  std::string ReadObject(int number, std::size_t at) {
    const std::size_t endobj = pdf_.find("endobj", at);
    const std::size_t stream = pdf_.find("stream\n", at);
    Object& object = objects_[number];
    // A stream keyword beyond endobj belongs to a later object, so this one is a plain dictionary
    // or value.
    if (stream == std::string::npos || stream > endobj) {
      object.dictionary = pdf_.substr(at, endobj - at);
      return {};
    }
    object.dictionary = pdf_.substr(at, stream - at);
    std::smatch m;
    if (!std::regex_search(object.dictionary, m, std::regex(R"(/Length\s+(\d+))"))) {
      return "stream without length";
    }
    // The data begins after the seven bytes of "stream\n". Its end comes from the length, not from
    // a search, because binary data may itself contain "endstream".
    const std::size_t data = stream + 7, length = std::stoull(m[1]);
    if (pdf_.compare(data + length, 10, "\nendstream") != 0) {
      return "stream length of object " + std::to_string(number) + " is wrong";
    }
    object.stream = pdf_.substr(data, length);
    return {};
  }

  // The object must have a stream; the callers check that first.
  std::optional<std::string> Decoded(const Object& object) {
    if (object.dictionary.find("/FlateDecode") == std::string::npos) return object.stream;
    return Inflate(*object.stream);
  }

  // The characters of each code of a font: its ToUnicode map, or Windows-1252 for a font of
  // the WinAnsi encoding.
  std::map<unsigned char, std::string> FontMap(const std::string& resources, const std::string& name) {
    std::map<unsigned char, std::string> map;
    std::smatch m;
    if (!std::regex_search(resources, m, std::regex("/" + name + R"(\s+(\d+)\s+0\s+R)"))) return map;
    const int number = std::stoi(m[1]);
    if (!objects_.count(number)) return map;
    const std::string& font = objects_[number].dictionary;
    if (font.find("/WinAnsiEncoding") != std::string::npos) {
      // Codes below 32 get no entry and therefore show as question marks.
      for (int c = 32; c < 256; ++c) map[static_cast<unsigned char>(c)] = platform::Cp1252ToUtf8(std::string(1, static_cast<char>(c)));
      return map;
    }
    const std::optional<int> cmap = Ref(font, "ToUnicode");
    if (!cmap || !objects_.count(*cmap) || !objects_[*cmap].stream) return map;
    const std::optional<std::string> text = Decoded(objects_[*cmap]);
    if (!text) return map;
    // Matches a one-byte code with a single UTF-16 unit, as in "<41> <0041>". A code space range
    // such as "<00> <FF>" does not match, as its second part has only two digits.
    static const std::regex kPair(R"(<([0-9A-Fa-f]{2})>\s*<([0-9A-Fa-f]{4})>)");
    for (auto it = std::sregex_iterator(text->begin(), text->end(), kPair); it != std::sregex_iterator(); ++it) {
      map[static_cast<unsigned char>(std::stoi((*it)[1], nullptr, 16))] =
          Utf8(static_cast<char32_t>(std::stoi((*it)[2], nullptr, 16)));
    }
    return map;
  }

  const std::string& pdf_;
  // By object number, holding only entries in use. Look up with count first, since operator[]
  // would add an empty object.
  std::map<int, Object> objects_;
  std::optional<int> root_;
};

}  // namespace

std::string PdfRead::AllText() const {
  std::string all;
  for (const PdfPageRead& page : pages) {
    for (const std::string& text : page.texts) all += text + '\n';
  }
  return all;
}

PdfRead ReadPdf(const std::string& bytes) { return Reader(bytes).Read(); }

// A file that cannot be opened reads as empty and so comes back with the fault "no header".
PdfRead ReadPdfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return ReadPdf({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

}  // namespace testing_support
