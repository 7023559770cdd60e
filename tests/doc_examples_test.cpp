// Every example in the README, docs/details.md and the manual page is the
// program's own output: each "$ dawnly ..." line is run and what follows it,
// up to the next "$ " line or the end of its block, must be exactly what it
// prints.
//
// A block that shows the program built with -DDAWNLY_REPORT=ON or
// -DDAWNLY_TRACE=ON (a "$ cmake ..." line) runs its later examples with that
// build.  An example on the today path is run under faketime at noon of the
// date its own date line shows, or at the moment that a comment
// "# at yyyy-mm-dd hh:mm UT" after it names, in the zone its TZ= names (New
// York when it names none).  A status is held to the "status N" line of
// `; echo "status $?"`, or to the line after a "$ echo $?" that follows;
// without one the example must exit 0.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "program_runs.hpp"

namespace {

struct Example {
    std::string where;    // file:line of the command
    std::string command;  // the text after "$ "
    std::string out;      // what it prints, line ends included
    const char* program;  // the build it runs
    int status = 0;
};

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The build that a "$ cmake ..." line shows, or nullptr for another command.
const char* build_of(const std::string& command) {
    if (command.rfind("cmake ", 0) != 0) {
        return nullptr;
    }
    const bool trace = command.find("-DDAWNLY_TRACE=ON") != std::string::npos;
    const bool report = command.find("-DDAWNLY_REPORT=ON") != std::string::npos;
    if (trace && report) {
        return DAWNLY_TRACE_REPORT;
    }
    return trace ? DAWNLY_TRACE : report ? DAWNLY_REPORT : DAWNLY_PLAIN;
}

// Cuts blocks of lines (already stripped of their markup) into examples.
void add_block(const std::string& file, const std::vector<std::pair<int, std::string>>& block,
               std::vector<Example>& examples) {
    const char* program = DAWNLY_PLAIN;
    Example* last = nullptr;
    for (const auto& [number, line] : block) {
        if (line.rfind("$ ", 0) == 0) {
            const std::string command = line.substr(2);
            if (const char* build = build_of(command)) {
                program = build;
                last = nullptr;
            } else if (command == "echo $?" && last != nullptr) {
                last->command += "; echo $?";
            } else {
                examples.push_back({file + ":" + std::to_string(number), command, "", program});
                last = &examples.back();
            }
        } else if (last != nullptr) {
            last->out += line + "\n";
        }
    }
}

// A Markdown file of the source tree: the lines of ``` blocks.
std::vector<Example> markdown_examples(const std::string& file) {
    std::vector<Example> examples;
    const auto lines = read_lines(DAWNLY_SOURCE_DIR "/" + file);
    std::vector<std::pair<int, std::string>> block;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("```", 0) == 0) {
            if (inside) {
                add_block(file, block, examples);
                block.clear();
            }
            inside = !inside;
        } else if (inside) {
            block.emplace_back(static_cast<int>(i + 1), lines[i]);
        }
    }
    return examples;
}

// The few roff escapes the examples use.
std::string unescape(std::string text) {
    const std::pair<std::string, std::string> escapes[] = {
        {"\\-", "-"}, {"\\(aq", "'"}, {"\\(dq", "\""}, {"\\e", "\\"}, {"\\&", ""}};
    for (const auto& [from, to] : escapes) {
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

// docs/dawnly.1: the lines of .EX/.EE blocks, where a command is written
// "$ \c" and then ".B command".
std::vector<Example> manual_examples() {
    std::vector<Example> examples;
    const auto lines = read_lines(DAWNLY_SOURCE_DIR "/docs/dawnly.1");
    std::vector<std::pair<int, std::string>> block;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == ".EX") {
            inside = true;
        } else if (line == ".EE") {
            add_block("docs/dawnly.1", block, examples);
            block.clear();
            inside = false;
        } else if (inside && line == "$ \\c" && i + 1 < lines.size() &&
                   lines[i + 1].rfind(".B ", 0) == 0) {
            block.emplace_back(static_cast<int>(i + 2), "$ " + unescape(lines[i + 1].substr(3)));
            ++i;
        } else if (inside) {
            block.emplace_back(static_cast<int>(i + 1), unescape(line));
        }
    }
    return examples;
}

// The moment that a "# at yyyy-mm-dd hh:mm UT" comment names, in seconds
// from 1970 as FAKETIME takes them with FAKETIME_FMT=%s: a frozen clock
// that owes nothing to the clock of the test itself.  "" for any other
// comment.
std::string moment_of(const std::string& comment) {
    std::tm ut{};
    std::istringstream in(comment);
    in >> std::get_time(&ut, " # at %Y-%m-%d %H:%M UT");
    if (in.fail()) {
        return "";
    }
    return std::to_string(static_cast<long long>(timegm(&ut)));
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
void check(Example e) {
    SCOPED_TRACE(e.where + ": $ " + e.command);
    const auto comment = e.command.find(" #");
    std::string command = e.command.substr(0, comment);
    const std::string moment =
        comment == std::string::npos ? "" : moment_of(e.command.substr(comment));
    for (const std::string tail : {"; echo \"status $?\"", "; echo $?"}) {
        const auto at = command.find(tail);
        if (at == std::string::npos) {
            continue;
        }
        command.erase(at);
        const auto line = e.out.rfind('\n', e.out.size() - 2);
        const std::string shown = e.out.substr(line == std::string::npos ? 0 : line + 1);
        e.out.erase(line == std::string::npos ? 0 : line + 1);
        const std::string prefix = tail == "; echo $?" ? "" : "status ";
        ASSERT_EQ(shown.rfind(prefix, 0), 0u) << "no status line after the output";
        e.status = std::stoi(shown.substr(prefix.size()));
    }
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
    const std::string tz = zone.empty() ? "TZ=America/New_York" : zone;
    if ((args.empty() || args.size() >= 4) && !moment.empty()) {
        run = run_at(e.program, moment, args, {tz, "FAKETIME_FMT=%s"});
    } else if (args.empty() || args.size() >= 4) {
        // The today path: the clock is set to noon of the date shown.
        const auto date = e.out.find('/', header.size());
        ASSERT_EQ(e.out.rfind(header, 0), 0u);
        ASSERT_NE(date, std::string::npos);
        const std::string mm = e.out.substr(header.size(), 2);
        const std::string dd = e.out.substr(header.size() + 3, 2);
        const std::string yyyy = e.out.substr(header.size() + 6, 4);
        run = run_at(e.program, yyyy + "-" + mm + "-" + dd + " 12:00:00", args, {tz});
    } else {
        ASSERT_TRUE(zone.empty() && moment.empty()) << "the date path reads no zone or clock";
        run = run_program(e.program, args);
    }
    EXPECT_EQ(run.out, e.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, e.status);
}

TEST(Documents, MarkdownExamplesAreTheProgramsOutput) {
    for (const std::string file : {"README.md", "docs/details.md"}) {
        const auto examples = markdown_examples(file);
        ASSERT_FALSE(examples.empty()) << "no examples found in " << file;
        for (const auto& e : examples) {
            check(e);
        }
    }
}

TEST(Documents, ManualExamplesAreTheProgramsOutput) {
    const auto examples = manual_examples();
    ASSERT_FALSE(examples.empty()) << "no examples found in docs/dawnly.1";
    for (const auto& e : examples) {
        check(e);
    }
}

}  // namespace
