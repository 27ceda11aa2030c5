// Times in the data reports: time texts read into seconds, sums written as days, hours,
// minutes and seconds, the chart's units, and numbers read and written alike in every locale.
#include "reports/durations.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "model/chart_header.h"
#include "model/symbols.h"
#include "reports/time_classes.h"
#include "reports/time_units.h"

namespace {

using reports::FormatDuration;
using reports::ParseTimeText;

TEST(DurationsTest, TimeTextsGiveSeconds) {
  struct Case {
    const char* text;
    int hoursPerDay;
    double seconds;
  };
  const Case cases[] = {
      {"", 8, 0},
      {"90", 8, 90},
      {"30 ", 8, 30},
      {"2M", 8, 120},
      {"1.5H", 8, 5400},
      {"2D", 8, 57600},
      {"0.5D", 8, 14400},
      {"0.5D", 10, 18000},
      {"0.5D", 0, 43200},    // a working day below 1 hour counts as 24
      {"12 M", 8, 720},      // blanks before the letter are passed over
      {"3S", 8, 3},          // "S" is no unit letter: seconds either way
      {"5MH", 8, 300},       // the first letter counts
      {"H", 8, 0},           // no number
      {"abc", 8, 0},
      {"12345678901", 8, 12345678901},
      {"123456789012", 8, 0},    // twelve characters without a letter
      {"1234567890.5H", 8, 0},   // the letter comes after the twelfth
      {"12345678901M", 8, 740740734060},
      {"inf", 8, 0},
      {"1e999H", 8, 0},
      {"-5", 8, -5},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseTimeText(c.text, c.hoursPerDay), c.seconds) << c.text;
}

TEST(DurationsTest, SumsAreSplitIntoWorkingDaysHoursMinutesAndSeconds) {
  struct Case {
    double seconds;
    int hoursPerDay;
    const char* display;
    const char* comma;
  };
  const Case cases[] = {
      {90, 8, "1 Min 30 Sec", ",,,,1,Min,30,Sec"},
      {8.5 * 3600, 8, "1 Day 30 Min ", "1,Day,,,30,Min,,"},
      {0.0005, 8, "0", ",,,,,,,0,"},
      {0, 8, "0", ",,,,,,,0,"},
      {-30, 8, "0", ",,,,,,,0,"},
      {30, 8, "30 Sec", ",,,,,,30,Sec"},
      {2.5, 8, "2.50 Sec", ",,,,,,2.50,Sec"},
      {0.25, 8, "0.25 Sec", ",,,,,,0.25,Sec"},
      {3600, 8, "1 Hr ", ",,1,Hr,,,,"},
      {19950, 8, "5 Hr 32 Min 30 Sec", ",,5,Hr,32,Min,30,Sec"},
      {23550, 10, "6 Hr 32 Min 30 Sec", ",,6,Hr,32,Min,30,Sec"},
      {8 * 3600, 8, "1 Day ", "1,Day,,,,,,"},
      {8 * 3600, 10, "8 Hr ", ",,8,Hr,,,,"},
      {8 * 3600, 0, "8 Hr ", ",,8,Hr,,,,"},  // 24 hours a day
      {3 * 86400 + 61, 24, "3 Day 1 Min 1 Sec", "3,Day,,,1,Min,1,Sec"},
      // Rounded to hundredths before the split: no "60.00 Sec".
      {59.996, 8, "1 Min ", ",,,,1,Min,,"},
      {3599.999, 8, "1 Hr ", ",,1,Hr,,,,"},
      {59.994, 8, "59.99 Sec", ",,,,,,59.99,Sec"},
      {0.004, 8, "0", ",,,,,,,0,"},
  };
  for (const Case& c : cases) {
    const reports::Duration d = FormatDuration(c.seconds, c.hoursPerDay);
    EXPECT_EQ(d.display, c.display) << c.seconds;
    EXPECT_EQ(d.comma, c.comma) << c.seconds;
  }
  EXPECT_EQ(FormatDuration(90, 8).fields(),
            (std::vector<std::string>{"", "", "", "", "1", "Min", "30", "Sec"}));
  // Far beyond any chart's sum, still a number of days.
  EXPECT_NE(FormatDuration(1e300, 8).display.find(" Day "), std::string::npos);
}

TEST(DurationsTest, NumbersAreReadAndWrittenAsPrintfInTheCLocale) {
  EXPECT_DOUBLE_EQ(reports::LeadingNumber("  12.5 m"), 12.5);
  EXPECT_DOUBLE_EQ(reports::LeadingNumber("+.5"), 0.5);
  EXPECT_DOUBLE_EQ(reports::LeadingNumber("-2e1x"), -20);
  EXPECT_DOUBLE_EQ(reports::LeadingNumber("x12"), 0);
  EXPECT_DOUBLE_EQ(reports::LeadingNumber("nan"), 0);
  EXPECT_EQ(reports::FixedText(12, 8, 2), "   12.00");
  EXPECT_EQ(reports::FixedText(0.125, 4, 2), "0.12");
  EXPECT_EQ(reports::FixedText(1234.5, 4, 2), "1234.50");
}

// A numeric punctuation with a decimal comma, as a German locale has.
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(DurationsTest, ALocaleWithADecimalCommaChangesNothing) {
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  // Where the system has a German locale, the C functions get it too.
  const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  EXPECT_DOUBLE_EQ(ParseTimeText("1.5H", 8), 5400);
  EXPECT_DOUBLE_EQ(ParseTimeText("2,5M", 8), 120);  // the comma ends the number
  EXPECT_EQ(FormatDuration(2.5, 8).display, "2.50 Sec");
  EXPECT_EQ(reports::FixedText(1234.5, 8, 2), " 1234.50");
  std::setlocale(LC_ALL, "C");
  std::locale::global(before);
  if (!german) GTEST_LOG_(INFO) << "no de_DE.UTF-8 locale here: the C locale part was not tried";
}

TEST(TimeUnitsTest, SettingsNameTheirUnitsAndKindsTheirSetting) {
  using reports::UnitSetting;
  EXPECT_EQ(reports::UnitLetter(UnitSetting::ValueAdded, 0), 'H');
  EXPECT_EQ(reports::UnitLetter(UnitSetting::NonValueAdded, 2), 'S');
  EXPECT_EQ(reports::UnitLetter(UnitSetting::Delay, 0), 'D');
  EXPECT_EQ(reports::UnitLetter(UnitSetting::Transport, 2), 'M');
  EXPECT_EQ(reports::UnitNameRecord(UnitSetting::ValueAdded, 0), 130);
  EXPECT_EQ(reports::UnitNameRecord(UnitSetting::Delay, 0), 129);
  EXPECT_EQ(reports::UnitNameRecord(UnitSetting::NonValueAdded, 2), 132);

  model::ChartHeader header;
  header.defaultTimeUnits = {0, 2, 1, 9};
  EXPECT_EQ(reports::DefaultUnitLetter(header, model::kOriginate), 'H');
  EXPECT_EQ(reports::DefaultUnitLetter(header, model::kDoOperation), 'H');
  EXPECT_EQ(reports::DefaultUnitLetter(header, model::kHandle), 'S');
  EXPECT_EQ(reports::DefaultUnitLetter(header, model::kInspectAddAlter), 'S');
  EXPECT_EQ(reports::DefaultUnitLetter(header, model::kStoreDelay), 'H');
  EXPECT_EQ(reports::DefaultUnitLetter(header, model::kTransport), 'D');  // 9 reads as 0
}

TEST(TimeUnitsTest, HoursPerDayShownAndEntered) {
  EXPECT_EQ(reports::ShownHoursPerDay(10), 10);
  EXPECT_EQ(reports::ShownHoursPerDay(0), 8);
  EXPECT_EQ(reports::ShownHoursPerDay(25), 8);
  struct Case {
    const char* entry;
    int hours;
  };
  const Case cases[] = {{"10", 10}, {"1", 1}, {"24", 24}, {"0", 24}, {"25", 24}, {"", 24},
                        {"x", 24},  {" 9", 24}, {"7h", 7}, {"00012", 1}, {"0012", 12}};
  for (const Case& c : cases) EXPECT_EQ(reports::EnteredHoursPerDay(c.entry), c.hours) << c.entry;
}

TEST(TimeClassesTest, KindsAddToTheirSums) {
  reports::TimeSums sums;
  for (int kind : {1, 2, 3, 4, 5, 6, 8, 22, 49, 18, 20}) sums.Add(reports::KindTimeClass(kind), 10);
  EXPECT_DOUBLE_EQ(sums.valueAdded, 40);
  EXPECT_DOUBLE_EQ(sums.nonValueAdded, 20);
  EXPECT_DOUBLE_EQ(sums.inspection, 10);
  EXPECT_DOUBLE_EQ(sums.operation, 70);
  EXPECT_DOUBLE_EQ(sums.transport, 10);
  EXPECT_DOUBLE_EQ(sums.delay, 10);
  EXPECT_DOUBLE_EQ(sums.Total(), 90);
  EXPECT_EQ(reports::TimeFieldOfKind(model::kTransport), 3);
  EXPECT_EQ(reports::TimeFieldOfKind(model::kHandle), 2);
}

}  // namespace
