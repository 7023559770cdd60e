// The table of outputs, data/outputs.tsv or a site's own (see
// data/README.md): every byte that the four builds print for its command
// lines and clocks, a row for each run, read into a case of its own, named
// by its build and its command line, so that CTest names the one that fails.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "dawnly_site.hpp"
#include "run_process.hpp"

struct Row {
    std::string build;    // plain, trace, report or trace_report
    std::string args;     // the arguments, one blank between two
    std::string zone;     // TZ on the today path, empty on the date path
    std::string clock;    // the clock's one reading: local date and time, or seconds
    int status = -1;      // the exit status
    std::string out;      // standard output
    std::string err;      // standard error
    int line = 0;         // where the row is in the file
    std::string problem;  // what is wrong with the row itself, if anything
};

inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// \n, \t and \\ stand for a line end, a tab and a backslash.
inline std::string unescape(const std::string& field, std::string& problem) {
    std::string bytes;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            bytes += field[i];
            continue;
        }
        const char next = i + 1 < field.size() ? field[++i] : '\0';
        if (next == 'n') {
            bytes += '\n';
        } else if (next == 't') {
            bytes += '\t';
        } else if (next == '\\') {
            bytes += '\\';
        } else {
            problem = "a backslash before neither n, t nor another backslash";
        }
    }
    return bytes;
}

inline std::string escape(const std::string& bytes) {
    std::string field;
    for (const char c : bytes) {
        if (c == '\n') {
            field += "\\n";
        } else if (c == '\t') {
            field += "\\t";
        } else if (c == '\\') {
            field += "\\\\";
        } else {
            field += c;
        }
    }
    return field;
}

// A site's own table, recorded for a build that is not Atlanta's, begins
// with the site it holds.
inline std::string recorded_for() {
    return std::string("# Recorded for ") + DAWNLY_SITE_NAMED +
           " by the record target, from the runs of tests/data/outputs.tsv.";
}

// The rows of the table for one build; a row of no known build comes with
// those of the plain build, and fails there.
inline std::vector<Row> read_table(const std::string& build) {
    std::vector<Row> rows;
    std::ifstream file(DAWNLY_OUTPUTS);
    const std::string record =
        "; the record target writes it: cmake --build <tree> --target record";
    if (!file) {
        Row missing;
        missing.build = "missing";
        missing.problem = std::string("cannot read ") + DAWNLY_OUTPUTS + record;
        return {missing};
    }
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        if (line == 1 && DAWNLY_SITE_IS_DEFAULT == 0 && text != recorded_for()) {
            Row other;
            other.build = "another_site";
            other.problem = std::string(DAWNLY_OUTPUTS) + " begins \"" + text;
            other.problem += "\", not with this build's site, \"" + recorded_for();
            other.problem += "\"" + record;
            return {other};
        }
        if (text.empty() || text[0] == '#') {
            continue;
        }
        Row row;
        row.line = line;
        const auto fields = split(text, '\t');
        if (fields.size() != 7) {
            row.build = "line_" + std::to_string(line);
            row.problem = "a row of " + std::to_string(fields.size()) + " fields, not 7";
            rows.push_back(row);
            continue;
        }
        row.build = fields[0];
        row.args = fields[1];
        row.zone = fields[2];
        row.clock = fields[3];
        row.status = std::stoi(fields[4]);
        row.out = unescape(fields[5], row.problem);
        row.err = unescape(fields[6], row.problem);
        const bool known = row.build == "plain" || row.build == "trace" || row.build == "report" ||
                           row.build == "trace_report";
        if (!known) {
            row.problem = "no build " + row.build;
        }
        if (known ? row.build == build : build == "plain") {
            rows.push_back(row);
        }
    }
    return rows;
}

// A clock given as seconds from 1970, negative before.
inline bool is_seconds(const std::string& clock) {
    const std::size_t digits = clock.rfind('-', 0) == 0 ? 1 : 0;
    return clock.size() > digits &&
           clock.find_first_not_of("0123456789", digits) == std::string::npos;
}

// The row as a shell would run it, and the clock it runs at.
inline std::string command_of(const Row& row) {
    std::string shown;
    if (!row.zone.empty()) {
        shown = "TZ=" + row.zone + " ";
    }
    shown += "dawnly_" + row.build;
    if (!row.args.empty()) {
        shown += " " + row.args;
    }
    if (!row.clock.empty()) {
        shown += "  (clock: " + row.clock + ")";
    }
    return shown;
}

// How GoogleTest and CTest show a row: as its command line.
inline void PrintTo(const Row& row, std::ostream* os) {
    *os << command_of(row);
}

// The case's name: the build, then on the today path the zone and the
// clock, then the arguments, with a minus sign of an argument or of a
// clock in seconds spelt m and every other character but letters and
// digits made _.
inline std::string name_of(const testing::TestParamInfo<Row>& info) {
    const Row& row = info.param;
    std::string name = row.build;
    const auto add = [&name](const std::string& words, char minus) {
        name += '_';
        for (const char c : words) {
            if (c == '-') {
                name += minus;
            } else if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                name += c;
            } else {
                name += '_';
            }
        }
    };
    if (!row.zone.empty()) {
        add("today " + row.zone, '_');
        add(row.clock, is_seconds(row.clock) ? 'm' : '_');
    }
    if (!row.args.empty()) {
        add(row.args, 'm');
    }
    return name;
}

// Holds a run to its row; a failure shows the row as it now runs (the
// record target writes every row again when an output is meant to change).
inline void expect_row(const Row& row, const RunResult& run) {
    const std::string shown = command_of(row) + "  (outputs.tsv line " + std::to_string(row.line) +
                              ")\nas a row:\n" + row.build + "\t" + row.args + "\t" + row.zone +
                              "\t" + row.clock + "\t" + std::to_string(run.status) + "\t" +
                              escape(run.out) + "\t" + escape(run.err);
    EXPECT_EQ(run.out, row.out) << shown;
    EXPECT_EQ(run.err, row.err) << shown;
    EXPECT_EQ(run.status, row.status) << shown;
}
