// Odd command lines of the built program, and its today path by the real
// clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_runs.hpp"

namespace {

// Command lines as the shell hands them over: blanks and other bytes in
// an argument, empty arguments, signs, and numbers past 16 bits.  The first
// three read as 1988 10 1, whose bytes the table of outputs holds.
TEST(Program, OddCommandLines) {
    const std::string oct1 = run_program(DAWNLY_PLAIN, {"1988", "10", "1"}).out;
    ASSERT_EQ(oct1.rfind(header + "10/01/1988: sunrise: ", 0), 0u) << oct1;
    expect_runs(DAWNLY_PLAIN,
                {
                    {{" \t1988", "+10", "\v\f\r\n1"}, oct1, 0},
                    {{"1988abc", "10xyz", "1.5"}, oct1, 0},
                    {{"0001988", "00010", "+0001"}, oct1, 0},
                    {{""}, years_refusal, 1},
                    {{"+"}, years_refusal, 1},
                    {{"-1988"}, years_refusal, 1},
                    {{"\xd9\xa1\xd9\xa9\xd9\xa8\xd9\xa8"}, years_refusal, 1},  // Arabic-Indic 1988
                    {{"32768"}, numbers_refusal, 1},
                    {{"-32769"}, numbers_refusal, 1},
                    {{"99999999999999999999999999999999"}, numbers_refusal, 1},
                    {{"1988", "99999999999", "1"}, numbers_refusal, 1},
                    {{"1988", "1", "-99999999999"}, numbers_refusal, 1},
                    // Every argument is checked before the year is judged.
                    {{"1500", "40000"}, numbers_refusal, 1},
                });
}

// Text without digits reads as 0, and 0 is passed on as a month or day.
TEST(Program, NonNumbersReadAsZero) {
    const std::vector<std::string> pairs[][2] = {
        {{"1988", "", ""}, {"1988", "0", "0"}},
        // An empty month, read to its own end, not on into the day.
        {{"1988", "", "1"}, {"1988", "0", "1"}},
        {{"1988", "-", "x"}, {"1988", "0", "0"}},
        {{"1988", "june"}, {"1988", "0"}},
    };
    for (const auto& pair : pairs) {
        const RunResult odd = run_program(DAWNLY_PLAIN, pair[0]);
        const RunResult plain = run_program(DAWNLY_PLAIN, pair[1]);
        EXPECT_EQ(odd.out, plain.out);
        EXPECT_EQ(odd.status, 0);
    }
    EXPECT_EQ(run_program(DAWNLY_PLAIN, {"1988", "0", "0"}).out.rfind(header + "00/00/1988: ", 0),
              0u);
}

// main's own reading of the clock, by whatever clock the machine has: its
// shape alone, a date line, times of day, the zone's label and the usage
// lines. The bytes at given moments are the table's.
TEST(Program, TodayByTheRealClock) {
    const RunResult run = run_program(DAWNLY_PLAIN, {}, {"TZ=America/New_York"});
    const std::string summer = DAWNLY_SITE_SUMMER_ZONE;
    // 9 stands for a digit, _ for a blank or a digit.
    const std::string shape = header + "99/99/9999: sunrise: _9:99 sunset: _9:99 ";
    bool alike = run.out.size() > shape.size();
    for (std::size_t i = 0; alike && i < shape.size(); ++i) {
        const char c = run.out[i];
        const bool digit = c >= '0' && c <= '9';
        alike = shape[i] == '9' ? digit : shape[i] == '_' ? digit || c == ' ' : c == shape[i];
    }
    const std::string rest = alike ? run.out.substr(shape.size()) : "";
    EXPECT_TRUE(alike && (rest == std::string(DAWNLY_SITE_ZONE) + "\n" + usage ||
                          (!summer.empty() && rest == summer + "\n" + usage)))
        << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

}  // namespace
