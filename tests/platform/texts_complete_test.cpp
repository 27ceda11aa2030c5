// The shipped interface texts and messages: every number the program's code asks for has a
// text, and the packed files beside the programs hold exactly the readable sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "model/chart.h"
#include "platform/codepage.h"
#include "platform/lang_table.h"
#include "platform/message_catalog.h"
#include "platform/program_dir.h"
#include "platform/text_sources.h"

namespace {

namespace fs = std::filesystem;

// The repository, found from this file's own path.
const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path().parent_path();

// A file that cannot be opened reads as empty without any error, so a wrong path shows up only
// through later checks such as those in SetUp.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A number the code asks for, and where.
struct Request {
  int number;
  std::string where;
};

// Kept apart because the same number means a catalogue line in one list and a table record in the
// other.
struct Requests {
  std::vector<Request> messages;
  std::vector<Request> texts;
};

// Finds the numbers that code asks for: literal arguments of ShowMessage and LangText (also
// LangTextPadded and LangTextUtf8), named constants passed to them, and constants named as
// message numbers (kMsg..., kMessage..., ...Message) or text records (kLang...), since those
// are often passed on through helpers.
Requests FindRequests(const std::map<std::string, std::string>& files) {
  // Matches only a constant set to a plain decimal number, such as "kMaxRows = 200;"; one computed
  // from other constants is not picked up.
  static const std::regex kDefinition(R"(\b(k\w+)\s*=\s*([0-9]+)\s*;)");
  static const std::regex kCall(
      R"(\b(ShowMessage|LangText|LangTextPadded|LangTextUtf8)\s*\(\s*(\w+))");
  static const std::regex kMessageName(R"(k(Msg|Message)\w*|k\w*Message)");
  static const std::regex kTextName(R"(kLang\w*)");
  // Keyed by name alone across all files, so of two constants with the same name the one read last
  // is used.
  std::map<std::string, int> constants;
  Requests found;
  for (const auto& [where, code] : files) {
    // The iterator points into the text it searches, so the string must outlive the loop; here it
    // belongs to the caller's map.
    for (std::sregex_iterator it(code.begin(), code.end(), kDefinition), end; it != end; ++it) {
      const std::string name = (*it)[1];
      const int value = std::stoi((*it)[2]);
      constants[name] = value;
      if (std::regex_match(name, kMessageName))
        found.messages.push_back({value, where + " " + name});
      if (std::regex_match(name, kTextName)) found.texts.push_back({value, where + " " + name});
    }
  }
  // A second pass, because a call may use a constant defined in a file that comes later in the
  // map, as a.cpp uses one from b.h in the test below.
  for (const auto& [where, code] : files) {
    for (std::sregex_iterator it(code.begin(), code.end(), kCall), end; it != end; ++it) {
      const std::string argument = (*it)[2];
      int number = -1;
      // The cast is needed because isdigit is undefined for negative char values. The pattern
      // demands at least one character, so index 0 exists.
      if (std::isdigit(static_cast<unsigned char>(argument[0]))) {
        number = std::stoi(argument);
      } else if (auto constant = constants.find(argument); constant != constants.end()) {
        number = constant->second;
      }
      if (number < 0) continue;  // a variable: its value is checked where it is named
      // The pattern allows four function names, and the three besides ShowMessage read the text
      // table.
      auto& list = (*it)[1] == "ShowMessage" ? found.messages : found.texts;
      list.push_back({number, where + " " + std::string((*it)[0])});
    }
  }
  return found;
}

std::map<std::string, std::string> ProgramSources() {
  std::map<std::string, std::string> files;
  // The tests folder is not listed, so numbers used only in tests do not count as requests.
  for (const char* folder : {"model", "render", "platform", "editor", "viewer"}) {
    // Iterating over a folder that does not exist would throw.
    if (!fs::is_directory(kRoot / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      // The path relative to the repository becomes the "where" of a request, which failure
      // messages print.
      files[fs::relative(entry.path(), kRoot).string()] = ReadFile(entry.path());
    }
  }
  return files;
}

TEST(TextRequests, FindsLiteralsConstantsAndMessageNames) {
  const Requests found = FindRequests({
      {"a.cpp",
       "chart.messages->ShowMessage(63, platform::Severity::Warning);\n"
       "title = lang.LangTextPadded( 28, 3) + lang.LangText(kLangTitle);\n"},
      {"b.h",
       "inline constexpr int kMsgJournalFull = 113;\nconstexpr int kStoreFullMessage = 150;\n"
       "constexpr int kLangTitle = 11;\nconstexpr int kMaxRows = 200;\n"
       "void F(int message) { messages.ShowMessage(message, platform::Severity::Error); }\n"},
  });
  // Multisets make the comparison independent of the order found, yet still notice a number listed
  // too often or too seldom.
  std::multiset<int> messages;
  for (const Request& r : found.messages) messages.insert(r.number);
  std::multiset<int> texts;
  for (const Request& r : found.texts) texts.insert(r.number);
  // 63 is a literal, while 113 and 150 come from the names of their constants. The parameter
  // "message" has no known value and is skipped, and kMaxRows fits neither name pattern.
  EXPECT_EQ(messages, (std::multiset<int>{63, 113, 150}));
  // 11 appears twice, once for the definition of kLangTitle and once for the call that uses it; 28
  // is a literal.
  EXPECT_EQ(texts, (std::multiset<int>{11, 11, 28}));
}

class ShippedTexts : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the files are read a single time and shared.
  // Nothing is asserted here: the results of opening are kept, and SetUp checks them before each
  // test.
  static void SetUpTestSuite() {
    langSource = platform::ParseTextSource(ReadFile(kRoot / "data" / "lang6.txt"));
    messageSource = platform::ParseTextSource(ReadFile(kRoot / "data" / "derwn6.txt"));
    // The packed files come from the program's folder and the sources from the repository, so the
    // packed ones must be in place beside the test program before it runs.
    langOpened = lang.Open(platform::ProgramDir() + "lang6.xxx");
    catalogueOpened = catalogue.Open(platform::ProgramDir() + "derwn6.xxx");
  }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the bodies can rely on loaded
    // files.
    ASSERT_TRUE(fs::is_directory(kRoot / "data")) << "source tree not found at " << kRoot;
    ASSERT_EQ(langOpened, 1) << "lang6.xxx missing in " << platform::ProgramDir();
    ASSERT_EQ(catalogueOpened, 1) << "derwn6.xxx missing in " << platform::ProgramDir();
  }

  static inline platform::TextSource langSource;
  static inline platform::TextSource messageSource;
  static inline platform::LangTable lang;
  static inline platform::MessageCatalog catalogue;
  // Starts at 0, which differs from the 1 that means success, so a table that was never opened
  // fails SetUp.
  static inline int langOpened = 0;
  static inline int catalogueOpened = 0;
};

TEST_F(ShippedTexts, SourcesAreSound) {
  // The part after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(langSource.errors.empty()) << langSource.errors.front();
  EXPECT_TRUE(messageSource.errors.empty()) << messageSource.errors.front();
}

TEST_F(ShippedTexts, PackedTextsConvertBackUnchanged) {
  std::set<int> listed;
  for (const platform::TextEntry& entry : langSource.entries) {
    listed.insert(entry.number);
    EXPECT_EQ(lang.LangTextUtf8(entry.number), entry.text) << "record " << entry.number;
  }
  // The loop above goes from source to packed file; this one goes the other way and finds a text
  // that is packed but no longer listed.
  for (int n = 1; n <= lang.RecordCount(); ++n) {
    if (!listed.count(n)) {
      EXPECT_EQ(lang.RawText(n), "") << "unlisted record " << n;
    }
  }
  listed.clear();
  for (const platform::TextEntry& entry : messageSource.entries) {
    listed.insert(entry.number);
    // A missing line becomes an empty string and then fails the length check, naming no value that
    // is not there.
    const std::string line(catalogue.Line(entry.number).value_or(""));
    // Must be fatal: substr throws when its start lies beyond the end of the line.
    ASSERT_GE(line.size(), static_cast<std::size_t>(platform::MessageCatalog::kTextStart));
    EXPECT_EQ(line.substr(0, platform::MessageCatalog::kHeadingLength)
                  .find("Msg#" + std::to_string(entry.number)),
              0u);
    // The catalogue holds Windows-1252 and the source entries UTF-8, so the text is converted
    // before comparing.
    EXPECT_EQ(platform::Cp1252ToUtf8(line.substr(platform::MessageCatalog::kTextStart)), entry.text)
        << "message " << entry.number;
  }
  for (int n = 1; n <= catalogue.MessageCount(); ++n) {
    if (!listed.count(n)) {
      EXPECT_EQ(catalogue.Line(n).value_or(""), "") << "unlisted message " << n;
    }
  }
}

TEST_F(ShippedTexts, EveryNumberTheCodeAsksForHasAText) {
  const Requests found = FindRequests(ProgramSources());
  for (const Request& r : found.messages) {
    // A line of exactly kTextStart characters is only heading and separator, so a message with
    // text must be longer than that.
    EXPECT_GT(catalogue.Line(r.number).value_or("").size(),
              static_cast<std::size_t>(platform::MessageCatalog::kTextStart))
        << "message " << r.number << " asked for by " << r.where << " has no text";
  }
  for (const Request& r : found.texts) {
    EXPECT_NE(lang.RawText(r.number), "")
        << "record " << r.number << " asked for by " << r.where << " has no text";
  }
}

TEST_F(ShippedTexts, CaptionsAndTheModelsBuiltInTextsMatchTheTable) {
  // The records that message boxes take their captions from, by severity.
  for (int caption : {98, 99, 197}) EXPECT_NE(lang.LangText(caption), "") << caption;
  // A default-constructed object carries the model's own texts. They are compared with LangText,
  // so they must be in Windows-1252 like its results.
  const model::ModelTexts builtIn;
  for (int kind = 0; kind < static_cast<int>(builtIn.kindNames.size()); ++kind) {
    // The kind names fill consecutive records from 71, in the order of the kinds: kind 0 is record
    // 71, kind 1 is record 72. Adding a kind therefore needs the next record to hold its name.
    EXPECT_EQ(lang.LangText(71 + kind), builtIn.kindNames[kind]) << "kind " << kind;
  }
  EXPECT_EQ(lang.LangText(229), builtIn.inspectAddAlterName);
  EXPECT_EQ(lang.LangText(359), builtIn.actorPrefix);
  EXPECT_EQ(lang.LangText(361), builtIn.locationPrefix);
  EXPECT_EQ(lang.LangText(160), builtIn.transportLocationText);
  EXPECT_EQ(lang.LangText(331), builtIn.newProjectType);
}

}  // namespace
