// Converting a chart of any version (loading it into a new chart and saving it as version 6,
// as the editor's --convert does) and converting the result again must give the same bytes,
// and the second load must show what the first one showed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/chart_json.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "support/random_chart_file.h"
#include "support/scripted_ui.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The index of the first byte where the two differ, or -1.
long FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

struct Case {
  int version;
  std::uint32_t seed;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (int version = 2; version <= 6; ++version)
    for (std::uint32_t seed = 1; seed <= 60; ++seed) cases.push_back({version, seed});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return "V" + std::to_string(info.param.version) + "Seed" + std::to_string(info.param.seed);
}

class ConversionRoundTrip : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("druvan_convert_twice_" + std::to_string(getpid()) + "_" + CaseName({GetParam(), 0}));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Loads `from` into a chart that starts from nothing and saves it at `to`; the loaded
  // chart as JSON.
  std::string Convert(const fs::path& from, const fs::path& to) {
    model::Chart chart(messages);
    EXPECT_EQ(model::LoadChart(chart, from.string()), 1);
    headers.push_back(chart.header);
    const std::string shown = model::ChartJson(chart);
    EXPECT_EQ(model::SaveChart(chart, to.string()), 1);
    return shown;
  }

  testing_support::RecordingMessages messages;
  std::vector<model::ChartHeader> headers;  // as each conversion loaded them
  fs::path dir_;
};

// What a version-6 file keeps of a header as loaded, as JSON: the old title has become free
// texts and the viewer's print font is the viewer's own choice, which the editor does not write.
std::string AsSaved(const model::ChartHeader& header) {
  model::Chart chart;
  chart.header = header;
  chart.header.oldTitle.clear();
  chart.header.oldTitlePositions = {};
  chart.header.printFontPreselection = 0;
  return model::ChartJson(chart);
}

TEST_P(ConversionRoundTrip, ConvertingAgainGivesTheSameBytes) {
  const Case c = GetParam();
  const fs::path original = dir_ / ("original.dv" + std::to_string(c.version));
  ASSERT_TRUE(testing_support::WriteChartFile(
      original.string(), testing_support::RandomChartFile(c.version, c.seed)));

  Convert(original, dir_ / "first.dv6");
  const std::string firstShown = Convert(dir_ / "first.dv6", dir_ / "second.dv6");
  const std::string secondShown = Convert(dir_ / "second.dv6", dir_ / "third.dv6");

  const auto first = ReadBytes(dir_ / "first.dv6");
  const auto second = ReadBytes(dir_ / "second.dv6");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(FirstDifference(first, second), -1);
  EXPECT_EQ(secondShown, firstShown);
  // The converted file holds the header the original showed: every version, every date.
  ASSERT_EQ(headers.size(), 3u);
  EXPECT_EQ(AsSaved(headers[1]), AsSaved(headers[0]));
}

INSTANTIATE_TEST_SUITE_P(Generated, ConversionRoundTrip, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
