// Every example in the README, docs/details.md and the manual page is the
// program's own output: each "$ dawnly ..." example that tools/doc-examples
// reads from them is run, and must print exactly what the document shows,
// with the status it shows, in the build it names.
//
// An example on the today path is run in-process, through the program's
// entry, with the clock at noon of the date its own date line shows, or at
// the moment that a comment "# at yyyy-mm-dd hh:mm UT" after it names, in
// the zone its TZ= names (New York when it names none).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "atlanta_only.hpp"
#include "front/entry.hpp"
#include "program_runs.hpp"

namespace {

struct Example {
    std::string where;    // file:line of the command
    std::string command;  // as the shell reads it
    std::string out;      // what it prints, line ends included
    const char* program;  // the build it runs
    int status = 0;
};

// The examples of file, a path from the source tree's root, as
// tools/doc-examples reads them.
std::vector<Example> examples_of(const std::string& file) {
    const RunResult read = run_program(
        "sh", {DAWNLY_SOURCE_DIR "/tools/doc-examples", DAWNLY_SOURCE_DIR "/" + file, file});
    EXPECT_EQ(read.err, "");
    EXPECT_EQ(read.status, 0);
    std::vector<Example> examples;
    std::istringstream in(read.out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("> ", 0) == 0) {
            std::istringstream fields(line.substr(2));
            Example e;
            std::string build;
            std::string status;
            std::getline(fields, e.where, '\t');
            std::getline(fields, build, '\t');
            std::getline(fields, status, '\t');
            std::getline(fields, e.command);
            e.program = program_of(build);
            e.status = std::stoi(status);
            examples.push_back(e);
        } else if (line.rfind("| ", 0) == 0 && !examples.empty()) {
            examples.back().out += line.substr(2) + "\n";
        } else {
            ADD_FAILURE() << file << ": tools/doc-examples printed " << line;
        }
    }
    return examples;
}

// The moment that a "# at yyyy-mm-dd hh:mm UT" comment names, in seconds
// from 1970: a clock that owes nothing to the clock of the test itself.
// -1 for any other comment.
std::time_t moment_of(const std::string& comment) {
    std::tm ut{};
    std::istringstream in(comment);
    in >> std::get_time(&ut, " # at %Y-%m-%d %H:%M UT");
    if (in.fail()) {
        return -1;
    }
    return timegm(&ut);
}

// The today path with args in zone (a TZ= setting), as main runs it, at
// moment, or where that is -1, at noon local time of the date that out's
// date line shows.
RunResult today_at(std::vector<std::string> args, const std::string& zone, std::time_t moment,
                   const std::string& out) {
    return run_in_child([&] {
        putenv(const_cast<char*>(zone.c_str()));
        tzset();
        std::time_t clock = moment;
        if (clock == -1) {
            std::tm noon{};
            std::istringstream date(out.substr(header.size()));
            date >> std::get_time(&noon, "%m/%d/%Y");
            noon.tm_hour = 12;
            noon.tm_isdst = -1;
            clock = std::mktime(&noon);
        }
        args.insert(args.begin(), "dawnly");
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        std::exit(run(static_cast<int>(args.size()), argv.data(), clock));
    });
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> all;
    for (std::string word; in >> word;) {
        all.push_back(word);
    }
    return all;
}

// Runs one example as the shell would and holds it to its text.
void check(const Example& e) {
    SCOPED_TRACE(e.where + ": $ " + e.command);
    const auto comment = e.command.find(" #");
    const std::string command = e.command.substr(0, comment);
    const std::time_t moment =
        comment == std::string::npos ? -1 : moment_of(e.command.substr(comment));
    ASSERT_NE(e.program, nullptr) << "a build this test does not know";
    ASSERT_EQ(command.find_first_of("|&<>;`$()'\"\\*?"), std::string::npos)
        << "an example this test cannot run";
    auto args = words(command);
    std::string zone;
    if (!args.empty() && args.front().rfind("TZ=", 0) == 0) {
        zone = args.front();
        args.erase(args.begin());
    }
    ASSERT_FALSE(args.empty());
    ASSERT_TRUE(args.front() == "dawnly" || args.front() == "build/dawnly")
        << "an example this test cannot run";
    args.erase(args.begin());

    RunResult run;
    if (args.empty() || args.size() >= 4) {
        ASSERT_STREQ(e.program, DAWNLY_PLAIN) << "the today path runs in the plain build alone";
        ASSERT_EQ(e.out.rfind(header, 0), 0u);
        run = today_at(args, zone.empty() ? "TZ=America/New_York" : zone, moment, e.out);
    } else {
        ASSERT_TRUE(zone.empty() && moment == -1) << "the date path reads no zone or clock";
        run = run_program(e.program, args);
    }
    EXPECT_EQ(run.out, e.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, e.status);
}

TEST(Documents, ExamplesAreTheProgramsOutput) {
    SKIP_UNLESS_ATLANTA();
    for (const std::string file : {"README.md", "docs/details.md", "docs/dawnly.1"}) {
        const auto examples = examples_of(file);
        ASSERT_FALSE(examples.empty()) << "no examples found in " << file;
        for (const auto& e : examples) {
            check(e);
        }
    }
}

}  // namespace
