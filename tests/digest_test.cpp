// A guard of every byte: what this build prints for every day from 1583 to
// 32767 and for every month and every day number that 16 bits hold (rolled
// over in 1988), in standard time (zone 5, as the date path prints it) and
// in summer time (zone 4, as the today path prints a day at noon EDT), and
// on the today path for a fixed set of moments, digested chunk by chunk and
// held to the digests of data/digests.tsv.  A change in the last bit of a
// constant or of an order of operations shows in the six decimals of a
// trace line or the minute of a report line on one date in millions; no
// table of hand-picked rows holds it, a sweep of every date does.
//
// The digests are this implementation's own results (see data/README.md):
// they detect a change, and cannot tell right from wrong.
//
// The routines run in this process: this program's own print and vprint,
// below, stand in for standard output's and keep the bytes.
//
// Run with --record PATH, it compares nothing: it writes this build's rows,
// as it now runs, into the digests file at PATH (see data/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "front/report.hpp"
#include "front/today.hpp"
#include "output/standard_output.hpp"
#include "record_file.hpp"
#include "sun/sun_times.hpp"

namespace {

// What the routines have printed since the run began.
std::string printed;

}  // namespace

// Format as the program's print and vprint do, with the C library's own
// formatting, but into memory: standard output is never written.
void vprint(const char* format, std::va_list args) {
    char buffer[512];
    // clang-tidy 14 takes args for uninitialized on the paths it follows
    // from the program's inline callers; their va_start has set it up.
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer) {
        static_cast<void>(
            std::fprintf(stderr, "a line of %d bytes, longer than any the program prints\n", n));
        std::abort();
    }
    printed.append(buffer, static_cast<std::size_t>(n));
}

void print(const char* format, ...) {  // NOLINT(cert-dcl50-cpp)
    std::va_list args;
    va_start(args, format);
    vprint(format, args);
    va_end(args);
}

namespace {

// The digest of a chunk.  whole detects a change; the three sums of the
// runs' own digests h(i), weighted by 1, i and i * i (i the run's place in
// the chunk, from 1, modulo the prime 2^31 - 1), tell which run changed when
// only one did: the first sum changes by d, the second by i * d, the third
// by i * i * d.
constexpr std::uint64_t prime = (std::uint64_t{1} << 31) - 1;

struct Digest {
    std::uint64_t whole = 0;
    std::uint64_t sums[3] = {0, 0, 0};
};

bool operator==(const Digest& a, const Digest& b) {
    return a.whole == b.whole && a.sums[0] == b.sums[0] && a.sums[1] == b.sums[1] &&
           a.sums[2] == b.sums[2];
}

std::uint64_t power(std::uint64_t base, std::uint64_t exponent) {
    std::uint64_t result = 1;
    for (base %= prime; exponent != 0; exponent >>= 1) {
        if ((exponent & 1) != 0) {
            result = result * base % prime;
        }
        base = base * base % prime;
    }
    return result;
}

// Adds the run just printed, the i-th of its chunk.
void add_run(Digest& digest, std::uint64_t i) {
    // FNV-1a over the run's bytes.
    std::uint64_t h = 0xcbf29ce484222325;
    for (const char c : printed) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }
    printed.clear();
    digest.whole = (digest.whole ^ h) * 0x100000001b3 + i;
    const std::uint64_t hp = h % prime;
    const std::uint64_t ip = i % prime;
    digest.sums[0] = (digest.sums[0] + hp) % prime;
    digest.sums[1] = (digest.sums[1] + ip * hp) % prime;
    digest.sums[2] = (digest.sums[2] + ip * ip % prime * hp) % prime;
}

// The place of the one run that differs between two digests of a chunk of
// runs runs long, or 0 when more than one differs.
std::uint64_t only_change(const Digest& now, const Digest& then, std::uint64_t runs) {
    std::uint64_t d[3];
    for (int k = 0; k < 3; ++k) {
        d[k] = (now.sums[k] + prime - then.sums[k]) % prime;
    }
    if (d[0] == 0) {
        return 0;
    }
    const std::uint64_t i = d[1] * power(d[0], prime - 2) % prime;
    if (i == 0 || i > runs || d[2] != i * d[1] % prime) {
        return 0;
    }
    return i;
}

std::string hex(std::uint64_t value) {
    char text[16];
    const auto end = std::to_chars(std::begin(text), std::end(text), value, 16).ptr;
    return std::string(std::begin(text), end);
}

// A chunk: a span of years of the date path, both zones for each day; a
// span of month numbers at day 1, or of day numbers in January, in 1988,
// rolled over as the command line lets them be; or a set of moments of the
// today path: a sequence of its own or, for the edges set, the moments of
// data/edge_moments.tsv.
enum class Kind : std::uint8_t { dates, months, days, today };

struct Chunk {
    Kind kind;
    int first;  // the first year, month or day, or the set's number (0: the edges)
    int last;   // the last year, month or day
    std::string name() const {
        // A name holds no '-': m stands for minus.
        const auto number = [](int n) {
            return n < 0 ? "m" + std::to_string(-n) : std::to_string(n);
        };
        const auto span = [&](const char* what) {
            return what + ("_" + number(first)) + "_" + number(last);
        };
        switch (kind) {
            case Kind::dates:
                return span("dates");
            case Kind::months:
                return span("months");
            case Kind::days:
                return span("days");
            case Kind::today:
                break;
        }
        return first == 0 ? std::string("today_edges") : "today_" + std::to_string(first);
    }
};

// Names a chunk where GoogleTest shows a case's parameter.
void PrintTo(const Chunk& chunk, std::ostream* out) {
    *out << chunk.name();
}

// Every chunk, in the order of the digests file.
std::vector<Chunk> chunks() {
    std::vector<Chunk> all;
    for (int first = 1583; first <= 32767; first += 1000) {
        all.push_back({Kind::dates, first, first + 999 < 32767 ? first + 999 : 32767});
    }
    for (const Kind kind : {Kind::months, Kind::days}) {
        for (int first = -32768; first <= 32767; first += 16384) {
            all.push_back({kind, first, first + 16383});
        }
    }
    for (int set = 1; set <= 8; ++set) {
        all.push_back({Kind::today, set, 0});
    }
    all.push_back({Kind::today, 0, 0});
    return all;
}

// The year of the rolled months and days.
constexpr int rolled_year = 1988;

int days_in_month(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// A day as both paths print it, with the program's own lines: the date
// path's in zone 5, and the today path's at noon in zone 4 but for its
// usage lines, which no arithmetic reaches.
void print_day(int year, int month, int day, std::int16_t zone) {
    print_date_line(month, day, year);
    std::int16_t rise_hour, rise_minute, set_hour, set_minute;
    sun_times(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
              static_cast<std::int16_t>(day), 12, 0, 0, zone, rise_hour, rise_minute, set_hour,
              set_minute);
    print_report_line(rise_hour, rise_minute, set_hour, set_minute, zone == 5 ? "EST" : "EDT");
}

// The today path's moments: a fixed sequence of instants from 1583 to
// 32767 (splitmix64 from the set's number), in New York's rule of summer
// time, written out so that no time-zone database moves them.
constexpr std::size_t moments_per_set = 100000;
// 1583-01-02 00:00:00 and 32767-12-31 23:59:59 UTC: local years 1583 to
// 32767, none of them refused.
constexpr std::int64_t first_moment = -12212467200;
constexpr std::int64_t last_moment = 971890963199;

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

// The moments at the rounding edges: the first field of each line.
std::vector<std::time_t> edge_moments() {
    std::vector<std::time_t> moments;
    std::ifstream file(DAWNLY_EDGE_MOMENTS);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line[0] != '#') {
            moments.push_back(static_cast<std::time_t>(std::stoll(line)));
        }
    }
    return moments;
}

std::time_t moment(std::uint64_t& state) {
    const auto span = static_cast<std::uint64_t>(last_moment - first_moment);
    return static_cast<std::time_t>(first_moment +
                                    static_cast<std::int64_t>(splitmix64(state) % span));
}

// Digests the chunk; what says which run the i-th is.
Digest digest_of(const Chunk& chunk, std::uint64_t& runs,
                 std::vector<std::string>* what = nullptr) {
    Digest digest;
    runs = 0;
    if (chunk.kind == Kind::today) {
        std::uint64_t state = static_cast<std::uint64_t>(chunk.first);
        const std::vector<std::time_t> edges =
            chunk.first == 0 ? edge_moments() : std::vector<std::time_t>{};
        const std::size_t moments = chunk.first == 0 ? edges.size() : moments_per_set;
        for (std::size_t n = 0; n < moments; ++n) {
            const std::time_t clock = chunk.first == 0 ? edges[n] : moment(state);
            static_cast<void>(report_today(clock));
            add_run(digest, ++runs);
            if (what != nullptr) {
                what->push_back("the today path at " + std::to_string(clock) +
                                " seconds from 1970");
            }
        }
        return digest;
    }
    const auto both_zones = [&](int year, int month, int day) {
        for (const std::int16_t zone : {std::int16_t{5}, std::int16_t{4}}) {
            print_day(year, month, day, zone);
            add_run(digest, ++runs);
            if (what != nullptr) {
                // As the command line gives the date: year, month, day.
                what->push_back(std::to_string(year) + " " + std::to_string(month) + " " +
                                std::to_string(day) + " in zone " + std::to_string(zone));
            }
        }
    };
    for (int n = chunk.first; n <= chunk.last; ++n) {
        switch (chunk.kind) {
            case Kind::months:
                both_zones(rolled_year, n, 1);
                break;
            case Kind::days:
                both_zones(rolled_year, 1, n);
                break;
            default:
                for (int month = 1; month <= 12; ++month) {
                    for (int day = 1; day <= days_in_month(n, month); ++day) {
                        both_zones(n, month, day);
                    }
                }
        }
    }
    return digest;
}

std::string row_of(const Chunk& chunk, const Digest& digest) {
    return std::string(DAWNLY_BUILD) + "\t" + chunk.name() + "\t" + hex(digest.whole) + "\t" +
           hex(digest.sums[0]) + "\t" + hex(digest.sums[1]) + "\t" + hex(digest.sums[2]);
}

// The recorded digest of the chunk in this build, if the file has one.
bool recorded(const Chunk& chunk, Digest& digest) {
    std::ifstream file(DAWNLY_DIGESTS);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string build, name, whole, s0, s1, s2;
        if (!(fields >> build >> name >> whole >> s0 >> s1 >> s2) || build != DAWNLY_BUILD ||
            name != chunk.name()) {
            continue;
        }
        digest.whole = std::stoull(whole, nullptr, 16);
        digest.sums[0] = std::stoull(s0, nullptr, 16);
        digest.sums[1] = std::stoull(s1, nullptr, 16);
        digest.sums[2] = std::stoull(s2, nullptr, 16);
        return true;
    }
    return false;
}

// The today path's zone: New York's rule of 2007 on, for every year.
void set_zone() {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
}

class Digests : public testing::TestWithParam<Chunk> {
protected:
    static void SetUpTestSuite() { set_zone(); }
};

TEST_P(Digests, EveryByteAsRecorded) {
    const Chunk& chunk = GetParam();
    std::uint64_t runs = 0;
    const Digest now = digest_of(chunk, runs);
    Digest then;
    ASSERT_TRUE(recorded(chunk, then)) << "no row in " << DAWNLY_DIGESTS << "; as it now runs:\n"
                                       << row_of(chunk, now);
    if (now == then) {
        return;
    }
    std::vector<std::string> what;
    static_cast<void>(digest_of(chunk, runs, &what));
    const std::uint64_t i = only_change(now, then, runs);
    ADD_FAILURE() << "the " << DAWNLY_BUILD << " build prints other bytes in chunk " << chunk.name()
                  << ": "
                  << (i != 0 ? "the one run that differs is " + what[i - 1]
                             : std::string("more than one run differs, and the digests "
                                           "cannot tell which first"))
                  << ".\nIts row as it now runs:\n"
                  << row_of(chunk, now);
}

INSTANTIATE_TEST_SUITE_P(Chunks, Digests, testing::ValuesIn(chunks()),
                         [](const testing::TestParamInfo<Chunk>& chunk) {
                             return chunk.param.name();
                         });

// Where a row goes in the file: by build, then by chunk; -1 for a row of a
// build or a chunk that no longer runs.
int place_of(const std::string& line) {
    static const char* const builds[] = {"plain", "report", "trace", "trace_report"};
    static const std::vector<Chunk> all = chunks();
    std::istringstream fields(line);
    std::string build, name;
    fields >> build >> name;
    for (int b = 0; b < 4; ++b) {
        for (std::size_t c = 0; c < all.size(); ++c) {
            if (build == builds[b] && name == all[c].name()) {
                return b * static_cast<int>(all.size()) + static_cast<int>(c);
            }
        }
    }
    return -1;
}

// Writes this build's rows, as it now runs, into the digests file at path,
// made if it is missing: its comments and the other builds' rows stay, and
// the rows are put in the order of the builds, then of the chunks, so that
// the file comes out the same whatever order the builds record in.  The
// file is locked while it is rewritten, so the four builds may record at
// once.
int record(const char* path) {
    set_zone();
    std::vector<std::pair<int, std::string>> rows;
    for (const Chunk& chunk : chunks()) {
        std::uint64_t runs = 0;
        const std::string row = row_of(chunk, digest_of(chunk, runs));
        rows.emplace_back(place_of(row), row);
    }
    const int failed = rewrite_locked(path, [&rows](const std::string& old) {
        std::string comments;
        std::istringstream lines(old);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind('#', 0) == 0) {
                comments += line + "\n";
            } else if (line.rfind(DAWNLY_BUILD "\t", 0) != 0 && place_of(line) >= 0) {
                rows.emplace_back(place_of(line), line);
            }
        }
        if (comments.empty()) {
            comments =
                "# The digests of what the four builds print, chunk by chunk: see README.md.\n"
                "# build\tchunk\twhole\tsum\tsum weighted by i\tsum weighted by i*i\n";
        }
        std::sort(rows.begin(), rows.end());
        std::string text = comments;
        for (const auto& row : rows) {
            text += row.second + "\n";
        }
        return text;
    });
    if (failed != 0) {
        return 1;
    }
    std::printf("%s: the %s build's rows recorded\n", path, DAWNLY_BUILD);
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
