// Packs the glyph source (data/font/glyphs.txt) into the font file vectors1.fnt.
//   pack_font <glyph source> <output file>
// Fails, naming the source line, when the glyphs need more points than the file holds, a
// coordinate does not fit its signed byte, a glyph begins with a drawing point, or a glyph
// is not the code page 850 character its label says.
//
// Source lines (a line starting with '#' is a comment):
//   mark <name>                      a named group of strokes, placed by glyphs
//   glyph <code> <label> <advance>   label: the character itself, "space" for code 32
//     x,y x,y ...                    a polyline: moves to its first point, draws to the rest
//     + x,y ...                      draws on from the end of the previous polyline
//     base <code> [<y percent>]      the strokes of an earlier glyph, heights scaled
//     mark <name> <dx> <dy>          the strokes of a mark, shifted
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "render/vector_font.h"

namespace {

using render::VectorFont;

struct Point {
  int x = 0, y = 0;
  bool draw = false;
};

struct Glyph {
  int advance = 0;
  std::vector<Point> points;
  int line = 0;  // source line of the glyph header
};

struct FontSource {
  std::map<std::string, std::vector<Point>> marks;
  std::map<int, Glyph> glyphs;
};

class SourceError {
 public:
  SourceError(int line, std::string text) : line_(line), text_(std::move(text)) {}
  std::string Describe(const std::string& file) const {
    return line_ > 0 ? file + ":" + std::to_string(line_) + ": " + text_ : file + ": " + text_;
  }

 private:
  int line_;
  std::string text_;
};

std::optional<int> ParseInt(const std::string& word) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(word, &used);
    if (used == word.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

int RequireInt(const std::string& word, int line) {
  if (auto value = ParseInt(word)) return *value;
  throw SourceError(line, "not a number: \"" + word + "\"");
}

Point ParsePoint(const std::string& word, bool draw, int line) {
  const auto comma = word.find(',');
  if (comma == std::string::npos) throw SourceError(line, "not a point x,y: \"" + word + "\"");
  return {RequireInt(word.substr(0, comma), line), RequireInt(word.substr(comma + 1), line), draw};
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string ExpectedLabel(int code) {
  if (code == 32) return "space";
  return platform::Cp850ToUtf8(std::string(1, static_cast<char>(code)));
}

// Appends the body line `words` (a polyline, a continuation, a base or a mark) to `points`.
void ParseBodyLine(const std::vector<std::string>& words, const FontSource& font, int line,
                   std::vector<Point>& points) {
  if (words[0] == "base") {
    if (words.size() < 2 || words.size() > 3) throw SourceError(line, "base <code> [<y percent>]");
    const auto found = font.glyphs.find(RequireInt(words[1], line));
    if (found == font.glyphs.end()) throw SourceError(line, "base glyph not defined above");
    const int percent = words.size() == 3 ? RequireInt(words[2], line) : 100;
    for (Point p : found->second.points) {
      p.y = static_cast<int>(std::lround(p.y * percent / 100.0));
      points.push_back(p);
    }
    return;
  }
  if (words[0] == "mark") {
    if (words.size() != 4) throw SourceError(line, "mark <name> <dx> <dy>");
    const auto found = font.marks.find(words[1]);
    if (found == font.marks.end()) throw SourceError(line, "mark not defined above: " + words[1]);
    const int dx = RequireInt(words[2], line), dy = RequireInt(words[3], line);
    for (Point p : found->second) points.push_back({p.x + dx, p.y + dy, p.draw});
    return;
  }
  const bool continues = words[0] == "+";
  if (continues && points.empty()) throw SourceError(line, "glyph begins with a drawing point");
  for (std::size_t i = continues ? 1 : 0; i < words.size(); ++i) {
    const bool draw = continues || i > 0;
    points.push_back(ParsePoint(words[i], draw, line));
  }
}

FontSource ParseSource(std::istream& in) {
  FontSource font;
  std::vector<Point>* body = nullptr;
  int line = 0;
  for (std::string text; std::getline(in, text);) {
    ++line;
    const auto words = Words(text);
    if (words.empty() || words[0][0] == '#') continue;
    const bool indented = text[0] == ' ' || text[0] == '\t';
    if (indented) {
      if (!body) throw SourceError(line, "strokes outside a glyph or mark");
      ParseBodyLine(words, font, line, *body);
    } else if (words[0] == "mark" && words.size() == 2) {
      if (!font.marks.emplace(words[1], std::vector<Point>{}).second)
        throw SourceError(line, "mark defined twice: " + words[1]);
      body = &font.marks[words[1]];
    } else if (words[0] == "glyph" && words.size() == 4) {
      const int code = RequireInt(words[1], line);
      if (code < 1 || code > VectorFont::kGlyphs) throw SourceError(line, "code outside 1..240");
      if (words[2] != ExpectedLabel(code))
        throw SourceError(line, "code " + words[1] + " is \"" + ExpectedLabel(code) +
                                    "\" in code page 850, not \"" + words[2] + "\"");
      Glyph& glyph = font.glyphs[code];
      if (glyph.line != 0) throw SourceError(line, "glyph defined twice: " + words[1]);
      glyph = {RequireInt(words[3], line), {}, line};
      body = &glyph.points;
    } else {
      throw SourceError(line, "expected \"glyph <code> <label> <advance>\" or \"mark <name>\"");
    }
  }
  return font;
}

bool FitsByte(int value) { return value >= -128 && value <= 127; }

VectorFont Pack(const FontSource& source) {
  int total = 0;
  for (const auto& [code, glyph] : source.glyphs) total += static_cast<int>(glyph.points.size());
  if (total > VectorFont::kPoints)
    throw SourceError(0, "the glyphs need " + std::to_string(total) + " points, the file holds " +
                             std::to_string(VectorFont::kPoints));
  VectorFont font;
  int next = 0;
  for (int g = 0; g < VectorFont::kGlyphs; ++g) {
    font.GlyphStart[g] = static_cast<std::uint16_t>(next + 1);
    const auto found = source.glyphs.find(g + 1);
    if (found == source.glyphs.end()) continue;
    const Glyph& glyph = found->second;
    if (!FitsByte(glyph.advance)) throw SourceError(glyph.line, "advance does not fit a byte");
    // The drawing code keeps no previous point across glyphs, and the last glyph has no
    // successor in the table to end its points.
    if (!glyph.points.empty() && glyph.points.front().draw)
      throw SourceError(glyph.line, "glyph begins with a drawing point");
    if (g + 1 == VectorFont::kGlyphs && !glyph.points.empty())
      throw SourceError(glyph.line, "the last code can hold no points");
    font.Advance[g] = static_cast<std::int8_t>(glyph.advance);
    for (const Point& p : glyph.points) {
      if (!FitsByte(p.x) || !FitsByte(p.y))
        throw SourceError(glyph.line, "point " + std::to_string(p.x) + "," + std::to_string(p.y) +
                                          " does not fit a signed byte");
      font.PointX[next] = static_cast<std::int8_t>(p.x);
      font.PointY[next] = static_cast<std::int8_t>(p.y);
      font.PointPen[next] = p.draw ? VectorFont::kPenDraw : VectorFont::kPenMove;
      ++next;
    }
  }
  std::printf("pack_font: %d of %d points in %zu glyphs\n", total, VectorFont::kPoints,
              source.glyphs.size());
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pack_font <glyph source> <output file>\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "pack_font: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<std::uint8_t> bytes;
  try {
    bytes = render::EncodeVectorFont(Pack(ParseSource(in)));
  } catch (const SourceError& error) {
    std::fprintf(stderr, "pack_font: %s\n", error.Describe(argv[1]).c_str());
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "pack_font: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
