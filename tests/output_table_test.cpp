// Every row of the table of outputs for one build (DAWNLY_BUILD), run
// through the program's entry in a child process of the test: the row's
// arguments as the command line, its TZ as the only zone, and its clock as
// the one reading that main would hand in. No clock needs faking, so the
// rows run on every target, under an emulator too. A second reading of the
// clock anywhere below main would meet the test's real present, not the
// row's moment, and its times would differ from the row's.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "atlanta_only.hpp"
#include "front/entry.hpp"
#include "output_table.hpp"
#include "printed.hpp"
#include "record_file.hpp"
#include "run_process.hpp"

namespace {

// A row's clock in the zone in force: seconds from 1970, or the local time
// "yyyy-mm-dd hh:mm:ss", taken as the C library takes a broken-down time
// whose summer time it is not told.  A row without one is run at the
// test's own present, as a user runs the date path.
std::time_t reading_of(const std::string& clock) {
    if (clock.empty()) {
        return std::time(nullptr);
    }
    if (is_seconds(clock)) {
        return static_cast<std::time_t>(std::stoll(clock));
    }
    std::tm local{};
    if (strptime(clock.c_str(), "%Y-%m-%d %H:%M:%S", &local) == nullptr) {
        ADD_FAILURE() << "not a clock: " << clock;
    }
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// The program with the given arguments, in zone (none: TZ unset) at clock,
// as main runs it: what it prints and the status it ends with.
RunResult run_at(const std::string& args, const std::string& zone, const std::string& clock) {
    return run_in_child([&] {
        if (zone.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", zone.c_str(), 1);
        }
        tzset();
        std::vector<std::string> words = {"dawnly"};
        if (!args.empty()) {
            const auto given = split(args, ' ');
            words.insert(words.end(), given.begin(), given.end());
        }
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::exit(run(static_cast<int>(words.size()), argv.data(), reading_of(clock)));
    });
}

class Outputs : public testing::TestWithParam<Row> {};

TEST_P(Outputs, AreTheTablesBytes) {
    const Row& row = GetParam();
    ASSERT_EQ(row.problem, "") << DAWNLY_OUTPUTS << ":" << row.line;
    expect_row(row, run_at(row.args, row.zone, row.clock));
}

INSTANTIATE_TEST_SUITE_P(Table, Outputs, testing::ValuesIn(read_table(DAWNLY_BUILD)), name_of);

#if DAWNLY_TRACE_ON == 0 && DAWNLY_REPORT_ON != 0
// A clock that counts leap seconds, in a zone of the right/ family, reads
// the second 60 of the minute that a leap second lengthens; the position is
// that of the moment as read, a second later than 59 (2012 June 30,
// 23:59:60 UTC: the altitude 8 05' at 59 seconds, 8 04' at 60).
TEST(Today, AtALeapSecond) {
    SKIP_UNLESS_ATLANTA();
    const char* const zone = "/usr/share/zoneinfo/right/America/New_York";
    if (access(zone, R_OK) != 0) {
        GTEST_SKIP() << "no " << zone << " (Debian 13 and later: package tzdata-legacy)";
    }
    const RunResult run = run_at("", "right/America/New_York", "1341100824");
    EXPECT_EQ(run.out, header +
                           "06/30/2012: Azimuth:  61 21'\nAzimuth: 298 36'\n"
                           "The sun is at:   Azimuth: 292 25'  Altitude:   8 04'\n"
                           "sunrise:  6:30 sunset: 20:52 EDT\n" +
                           usage);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}
#endif

// Run with --record PATH, it holds nothing: it writes this build's rows, as
// the entry now runs them, into the table at PATH, made if it is missing.
// The runs, their order and the comments are those of the table of runs
// (DAWNLY_RUNS, Atlanta's table); a site's own table takes its site's line
// in place of the first comment.  Each other build's rows are kept from
// PATH where it has them, so the four builds record in any order, or at
// once: the table is locked while it is rewritten.
int record(const char* path) {
    std::ifstream runs_file(DAWNLY_RUNS);
    if (!runs_file) {
        std::perror(DAWNLY_RUNS);
        return 1;
    }
    std::vector<std::string> runs;
    for (std::string line; std::getline(runs_file, line);) {
        runs.push_back(line);
    }
    int recorded = 0;
    int changed = 0;
    const int failed = rewrite_locked(path, [&](const std::string& old) {
        // A row's run: its first four fields.
        const auto run_of = [](const std::string& line) {
            const auto fields = split(line, '\t');
            return fields.size() == 7
                       ? fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" + fields[3]
                       : std::string();
        };
        std::map<std::string, std::string> kept;
        std::istringstream old_lines(old);
        for (std::string line; std::getline(old_lines, line);) {
            kept[run_of(line)] = line;
        }
        std::string text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const std::string& line = runs[i];
            const auto fields = split(line, '\t');
            if (line.empty() || line[0] == '#' || fields.size() != 7) {
                text += (i == 0 && DAWNLY_SITE_IS_DEFAULT == 0 ? recorded_for() : line) + "\n";
            } else if (fields[0] == DAWNLY_BUILD) {
                const RunResult run = run_at(fields[1], fields[2], fields[3]);
                const std::string now = run_of(line) + "\t" + std::to_string(run.status) + "\t" +
                                        escape(run.out) + "\t" + escape(run.err);
                ++recorded;
                const auto then = kept.find(run_of(line));
                changed += then == kept.end() || then->second != now ? 1 : 0;
                text += now + "\n";
            } else {
                const auto then = kept.find(run_of(line));
                text += (then != kept.end() ? then->second : line) + "\n";
            }
        }
        return text;
    });
    if (failed != 0) {
        return 1;
    }
    std::printf("%s: the %s build's %d rows recorded, %d of them new or changed\n", path,
                DAWNLY_BUILD, recorded, changed);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--record") {
        return record(argv[2]);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
