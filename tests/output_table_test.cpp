// Every byte that the four built programs print for the date-path rows of
// the table of outputs, run as a user runs them. The today-path rows are
// held by today_test.cpp, in the tests' own process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output_table.hpp"
#include "program_runs.hpp"

namespace {

class Outputs : public testing::TestWithParam<Row> {};

TEST_P(Outputs, AreTheTablesBytes) {
    const Row& row = GetParam();
    ASSERT_EQ(row.problem, "") << DAWNLY_OUTPUTS << ":" << row.line;
    const char* program = program_of(row.build);
    ASSERT_NE(program, nullptr) << "no build " << row.build << " (line " << row.line << ")";
    std::vector<std::string> args;
    if (!row.args.empty()) {
        args = split(row.args, ' ');
    }
    const RunResult run = run_program(program, args);
    expect_row(row, run);
}

INSTANTIATE_TEST_SUITE_P(Table, Outputs, testing::ValuesIn(read_table(false)), name_of);

}  // namespace
