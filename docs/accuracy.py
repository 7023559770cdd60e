#!/usr/bin/python3
"""How far to trust dawnly's times: dawnly against PyEphem, 1600 to 2400.

    python3 docs/accuracy.py [DAWNLY] [--first 1600] [--last 2400] [--step 7] [--year 2024]
    python3 docs/accuracy.py --almanac tests/data/almanac.tsv

DAWNLY is the built program (default build/default/dawnly).  The script runs it for
a date every STEP days from FIRST-01-01 to LAST-12-31 (about 42,000 runs,
spread over the machine's cores), and for every day of YEAR, and holds each
sunrise and sunset against PyEphem's for the same local date.  It writes

    docs/accuracy.md          the error by century, a Markdown table
    docs/accuracy-YEAR.png    the error through YEAR, day by day, which
                              accuracy.md shows

and the figures that the manual page, docs/dawnly.1, gives of them: the
lines between its comments ".\\" Written by docs/accuracy.py: near years"
(and "late sunset") and the next ".\\" End of what docs/accuracy.py
writes"; and, in the README and the manual page, the sentence on how far
the site lies from central Atlanta and how much their times differ.  With
--out elsewhere it writes there and leaves the README and the manual page
as they are.

The reference is the usual almanac convention: the sun's centre 50' below a
level horizon (34' of refraction and 16' of semidiameter), at 33.2 N,
84.0 W, elevation 0, in EST (UTC-5) all year, as dawnly's date path gives
its times.  For a date D the events are PyEphem's first rising and first
setting after local midnight at the start of D.  PyEphem's times are not
rounded: the error is dawnly's minute minus the exact time, so rounding
alone spreads it over -0.5 to +0.5 min.

Needs Debian's python3-ephem and python3-matplotlib (bash tools/install-deps
docs installs them); run it with the python3 that has them, /usr/bin/python3
on Debian.  It is a documentation tool, not a test: it takes a minute or
two (with --reach, seven, on a busy machine of 15 cores) and is not run by
the build or by CI.

With --almanac it writes only a table of PyEphem's sunrise and sunset, to
the second, for about 100 dates from FIRST to LAST (solstices, equinoxes and
the dates of the extreme errors); the tests hold dawnly to that checked-in
table, so they need no PyEphem.

    python3 docs/accuracy.py --almanac - --every 5 --site 42.36N 71.06W -5

writes such a table (to standard output for -) for another site, its
latitude, longitude and standard time's whole hours from UTC written as the
build's DAWNLY_SITE_ settings write them, and with --every for every 5th day
of SWEEP_YEARS, leaving out a day without a rising or a setting: the test
Almanac.AtTheSiteWithinWhatTheModelLeavesOut makes it so when it runs, for
the site the build is configured for.  Without PyEphem the script exits
with status 77, which that test takes for a skip.

    python3 docs/accuracy.py [DAWNLY] --reach MINUTES [--first ...] [--last ...] [--step ...]

instead finds the years within which every date checked is within MINUTES
of PyEphem, for any years dawnly takes (1583 to 32767), and how far one more
hour of Delta T moves PyEphem's own times; it writes docs/far-years.md and
the manual page's "far years" figures.  With --step 1 it checks every day;
the years before 1600, which accuracy.md leaves out, are checked every day
whatever the step.  docs/far-years.md is made by

    python3 docs/accuracy.py --reach 5 --first 1583 --last 32767 --step 97 --jobs 12
"""

import argparse
import concurrent.futures
import datetime
import math
import os
import re
import subprocess
import sys

try:
    import ephem
except ImportError:
    ephem = None

LATITUDE = "33.2"  # degrees north
LONGITUDE = "-84.0"  # degrees east
EST = datetime.timedelta(hours=5)  # UTC - EST

REPORT = re.compile(r"sunrise: *(\d+):(\d+) sunset: *(\d+):(\d+) EST\n\Z")


def dawnly_minutes(program, day):
    """dawnly's sunrise and sunset of a date, in minutes after midnight EST."""
    out = subprocess.run(
        [program, str(day.year), str(day.month), str(day.day)],
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    match = REPORT.search(out)
    if match is None:
        sys.exit(f"{program} {day}: unexpected output {out!r}")
    rh, rm, sh, sm = map(int, match.groups())
    return rh * 60 + rm, sh * 60 + sm


def ephem_minutes(observer, sun, day):
    """PyEphem's sunrise and sunset of a local date, minutes after midnight EST."""
    midnight = datetime.datetime(day.year, day.month, day.day) + EST
    start = ephem.Date(midnight)
    observer.date = start
    rise = observer.next_rising(sun, use_center=True)
    observer.date = start
    sets = observer.next_setting(sun, use_center=True)
    # ephem dates count days.
    return (rise - start) * 1440.0, (sets - start) * 1440.0


def days_between(first, last, step):
    day = first
    while day <= last:
        yield day
        day += datetime.timedelta(days=step)


def site_observer():
    """The site at sea level, the sun's centre 50' below a level horizon:
    PyEphem's own refraction is off, since the 50' holds it."""
    observer = ephem.Observer()
    observer.lat = LATITUDE
    observer.lon = LONGITUDE
    observer.elevation = 0
    observer.pressure = 0
    observer.horizon = "-0:50"
    return observer


def compare(program, days):
    """Per date: (date, rise error, set error, rise same minute, set same minute,
    dawnly's sunset in minutes)."""
    observer, sun = site_observer(), ephem.Sun()
    days = list(days)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1) as pool:
        ours = list(pool.map(lambda d: dawnly_minutes(program, d), days))
    rows = []
    for day, (rise, sets) in zip(days, ours):
        ref_rise, ref_set = ephem_minutes(observer, sun, day)
        rows.append(
            (
                day,
                rise - ref_rise,
                sets - ref_set,
                rise == math.floor(ref_rise + 0.5),
                sets == math.floor(ref_set + 0.5),
                sets,
            )
        )
    return rows


def stats(errors):
    n = len(errors)
    return (
        min(errors),
        max(errors),
        sum(errors) / n,
        math.sqrt(sum(e * e for e in errors) / n),
    )


def cells(errors, same=None):
    least, most, mean, rms = stats(errors)
    out = [f"{least:+.1f}", f"{most:+.1f}", f"{mean:+.1f}", f"{rms:.1f}"]
    if same is not None:
        out.append(f"{100.0 * sum(same) / len(same):.0f}%")
    return out


def century_table(rows, first, last):
    lines = [
        "| years | dates | rise least | rise most | rise mean | rise RMS | rise same minute "
        "| set least | set most | set mean | set RMS | set same minute |",
        "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |",
    ]

    def line(label, part):
        row = [label, str(len(part))]
        row += cells([r[1] for r in part], [r[3] for r in part])
        row += cells([r[2] for r in part], [r[4] for r in part])
        return "| " + " | ".join(row) + " |"

    for start in range(first - first % 100, last + 1, 100):
        part = [r for r in rows if start <= r[0].year < start + 100]
        if part:
            low, high = max(start, first), min(start + 99, last)
            lines.append(line(str(low) if low == high else f"{low}–{high}", part))
    lines.append(line(f"**{first}–{last}**", rows))
    return "\n".join(lines)


SEVEN_PM = 19 * 60  # minutes after midnight


def sunset_split(rows):
    """The sunset error of dawnly's sunsets before 19:00 EST and from 19:00 on."""
    lines = [
        "| dawnly's sunset | dates | least | most | mean | RMS |",
        "| --- | ---: | ---: | ---: | ---: | ---: |",
    ]
    for label, keep in (
        ("before 19:00 EST", lambda r: r[5] < SEVEN_PM),
        ("19:00 EST or later", lambda r: r[5] >= SEVEN_PM),
    ):
        part = [r[2] for r in rows if keep(r)]
        if part:
            lines.append("| " + " | ".join([label, str(len(part))] + cells(part)) + " |")
    return "\n".join(lines)


def early_or_late(minutes):
    """A mean error in words, as the manual page puts it."""
    return f"{abs(minutes):.1f} minutes {'early' if minutes < 0 else 'late'}"


def write_figures(folder, part, text):
    """Puts text in the manual page between the comment lines that mark
    part as the script's, when folder is the manual page's own; prints it
    otherwise."""
    here = os.path.dirname(os.path.abspath(__file__))
    if os.path.abspath(folder) != here:
        print(f"docs/dawnly.1, {part}:\n{text}")
        return
    path = os.path.join(here, "dawnly.1")
    with open(path, encoding="utf-8") as page:
        lines = page.read().split("\n")
    start = lines.index(f'.\\" Written by docs/accuracy.py: {part}') + 1
    end = lines.index('.\\" End of what docs/accuracy.py writes', start)
    lines[start:end] = text.split("\n")
    with open(path, "w", encoding="utf-8") as page:
        page.write("\n".join(lines))


def near_years_figures(rows, first, last):
    """The manual page's words on the sunrise and the early sunset of first
    to last, from the table of accuracy.md."""
    rise = [r[1] for r in rows]
    early = [r[2] for r in rows if r[5] < SEVEN_PM]
    return (
        f"from {first} to {last}, sunrise is {early_or_late(sum(rise) / len(rise))} on average\n"
        f"and at most {max(abs(e) for e in rise):.1f} minutes off,\n"
        f"and a sunset before 19:00 EST {early_or_late(sum(early) / len(early))} on average\n"
        f"and at most {max(abs(e) for e in early):.1f} minutes off;\n"
        "a later sunset is late (see\n"
        ".BR BUGS )."
    )


def late_sunset_figures(rows, first, last):
    """The manual page's words on the late sunset, from the sunset table."""
    late = [r[2] for r in rows if r[5] >= SEVEN_PM]
    early = [r[2] for r in rows if r[5] < SEVEN_PM]
    if min(late) <= 0.0:
        sys.exit("a sunset from 19:00 EST on is not always late: reword the manual page")
    if max(early) >= min(late):
        sys.exit("an early sunset is as late as a late one: reword the manual page")
    return (
        "A sunset after 0h Universal Time, at Atlanta from 19:00 EST (20:00 EDT),\n"
        f"comes out {min(late):.1f} to {max(late):.1f} minutes late, "
        f"{sum(late) / len(late):.1f} on average, from {first} to {last}."
    )


# The centre of Atlanta as gazetteers give it, degrees north and east: the
# documents say how far the site lies from it, and how much its times differ.
CENTRAL_ATLANTA = ("33.749", "-84.388")
COMPASS = (
    "north north-north-east north-east east-north-east east east-south-east south-east "
    "south-south-east south south-south-west south-west west-south-west west "
    "west-north-west north-west north-north-west"
).split()


def site_offset(year):
    """From central Atlanta to the site: the distance in km, the direction,
    and the largest difference of PyEphem's sunrise or sunset between the
    two places over every day of year, in minutes."""
    lat1, lon1 = (math.radians(float(v)) for v in CENTRAL_ATLANTA)
    lat2, lon2 = math.radians(float(LATITUDE)), math.radians(float(LONGITUDE))
    # Haversine, on a sphere of the Earth's mean radius.
    h = (
        math.sin((lat2 - lat1) / 2) ** 2
        + math.cos(lat1) * math.cos(lat2) * math.sin((lon2 - lon1) / 2) ** 2
    )
    km = 2 * 6371.0 * math.asin(math.sqrt(h))
    bearing = math.degrees(
        math.atan2(
            math.sin(lon2 - lon1) * math.cos(lat2),
            math.cos(lat1) * math.sin(lat2)
            - math.sin(lat1) * math.cos(lat2) * math.cos(lon2 - lon1),
        )
    )
    direction = COMPASS[round(bearing % 360 / 22.5) % 16]
    site, sun = site_observer(), ephem.Sun()
    city = site_observer()
    city.lat, city.lon = CENTRAL_ATLANTA
    worst = 0.0
    for day in days_between(datetime.date(year, 1, 1), datetime.date(year, 12, 31), 1):
        here, there = ephem_minutes(site, sun, day), ephem_minutes(city, sun, day)
        worst = max(worst, abs(here[0] - there[0]), abs(here[1] - there[1]))
    return km, direction, worst


SITE_WORDS = re.compile(
    r"about \d+(\s+)km(\s+)[a-z-]+(\s+)of(\s+)central(\s+)Atlanta,(\s+)whose(\s+)times"
    r"(\s+)differ(\s+)by(\s+)up(\s+)to(\s+)\d+(\s+)minutes"
)


def write_site(folder, km, direction, minutes):
    """Puts the site's distance from central Atlanta and the difference of
    its times in the words of the README and of the manual page that say
    them, their line breaks kept, when folder is the manual page's own;
    prints them otherwise."""
    words = [f"about {10 * round(km / 10)}", "km", direction, "of", "central", "Atlanta,"]
    words += ["whose", "times", "differ", "by", "up", "to", f"{minutes:.0f}", "minutes"]
    here = os.path.dirname(os.path.abspath(__file__))
    if os.path.abspath(folder) != here:
        print("README.md and docs/dawnly.1, site: " + " ".join(words))
        return
    for path in (os.path.join(here, "..", "README.md"), os.path.join(here, "dawnly.1")):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        found = SITE_WORDS.findall(text)
        if len(found) != 1:
            sys.exit(f"{path}: not one sentence on the site's distance from central Atlanta")
        # Each word, then the blank or line end that followed it there.
        new = "".join(w + gap for w, gap in zip(words, found[0] + ("",)))
        with open(path, "w", encoding="utf-8") as f:
            f.write(SITE_WORDS.sub(new, text))


def year_plot(rows, year, path):
    # Only the plot needs matplotlib: the almanac's tables are made without it.
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    doy = [r[0].timetuple().tm_yday for r in rows]
    fig, ax = plt.subplots(figsize=(10, 5), dpi=100)
    ax.axhline(0.0, color="0.6", linewidth=0.8)
    ax.plot(doy, [r[1] for r in rows], ".", markersize=4, label="sunrise")
    ax.plot(doy, [r[2] for r in rows], ".", markersize=4, label="sunset")
    starts = [datetime.date(year, m, 1).timetuple().tm_yday for m in range(1, 13)]
    ax.set_xticks(starts)
    ax.set_xticklabels([datetime.date(year, m, 1).strftime("%b") for m in range(1, 13)])
    ax.set_xlim(1, doy[-1])
    ax.set_xlabel(f"{year}, day of year")
    ax.set_ylabel("dawnly − PyEphem, minutes")
    ax.set_title(
        f"dawnly's error in {year} at 33.2 N, 84.0 W (EST), "
        "against the sun's centre 50′ below the horizon"
    )
    late = [r[2] for r in rows if r[5] >= SEVEN_PM]
    early = [r[2] for r in rows if r[5] < SEVEN_PM]
    if late and early:
        step = sum(late) / len(late) - sum(early) / len(early)
        peak = max(rows, key=lambda r: r[2])
        ax.annotate(
            f"sunsets printed at 19:00 or later: {step:+.1f} min more",
            (peak[0].timetuple().tm_yday, peak[2]),
            xytext=(0, 12),
            textcoords="offset points",
            ha="center",
        )
        ax.set_ylim(top=peak[2] + 1.0)
    ax.grid(True, color="0.9")
    ax.legend()
    fig.tight_layout()
    fig.savefig(path)
    plt.close(fig)


# Far years.  Python's dates stop at 9999 and dawnly's years go on to 32767,
# so these functions count days with PyEphem's own dates (Gregorian from
# 1582 October 15 on).


class CalendarDay:
    """A local date, for dawnly_minutes, from PyEphem's 0h UT of it."""

    def __init__(self, date):
        self.year, self.month, day = date.triple()
        self.day = int(day)
        self.midnight = ephem.Date(date + 5 * ephem.hour)  # 0h EST in UT


def far_days(first, last, step):
    date = ephem.Date((first, 1, 1))
    while date.triple()[0] <= last:
        yield CalendarDay(date)
        date = ephem.Date(date + step)


def far_compare(program, days, jobs):
    """Per date: (year, sunrise error, sunset error), in minutes."""
    days = list(days)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        ours = list(pool.map(lambda d: dawnly_minutes(program, d), days))
    observer, sun = site_observer(), ephem.Sun()
    rows = []
    for day, (rise, sets) in zip(days, ours):
        start = day.midnight
        observer.date = start
        ref_rise = (observer.next_rising(sun, use_center=True) - start) * 1440.0
        observer.date = start
        ref_set = (observer.next_setting(sun, use_center=True) - start) * 1440.0
        rows.append((day.year, rise - ref_rise, sets - ref_set))
    return rows


def apparent_altitude(observer, sun, when, shift):
    """The sun's altitude at the UT when, with the sun where it is shift
    days later: the Earth's rotation as PyEphem has it, but a Delta T
    larger by shift.  Degrees, geocentric (the sun's parallax is 9")."""
    observer.date = when
    hour_angle = float(observer.sidereal_time())
    sun.compute(ephem.Date(when + shift))
    hour_angle -= float(sun.g_ra)
    lat = float(observer.lat)
    dec = float(sun.g_dec)
    return math.degrees(
        math.asin(
            math.sin(lat) * math.sin(dec) + math.cos(lat) * math.cos(dec) * math.cos(hour_angle)
        )
    )


def event_with_shift(observer, sun, event, shift):
    """Bisects for the moment near event when the sun's centre is 50' down."""
    rising = apparent_altitude(observer, sun, event + 0.01, 0.0) > -50.0 / 60.0
    low, high = ephem.Date(event - 0.03), ephem.Date(event + 0.03)
    for _ in range(40):
        mid = ephem.Date((low + high) / 2)
        above = apparent_altitude(observer, sun, mid, shift) > -50.0 / 60.0
        if above == rising:
            high = mid
        else:
            low = mid
    return (low + high) / 2


def delta_t_effect(year):
    """How far one more hour of Delta T moves PyEphem's sunrise and sunset
    over a year: the largest shift of each, in seconds."""
    observer, sun = site_observer(), ephem.Sun()
    worst = [0.0, 0.0]
    for day in far_days(year, year, 7):
        for i, kind in enumerate((observer.next_rising, observer.next_setting)):
            observer.date = day.midnight
            event = kind(sun, use_center=True)
            moved = event_with_shift(observer, sun, event, ephem.hour)
            kept = event_with_shift(observer, sun, event, 0.0)
            worst[i] = max(worst[i], abs(moved - kept) * 86400.0)
    return worst


def reach(program, first, last, step, limit, block, jobs, out):
    """The years within which dawnly's times stay within limit minutes of
    PyEphem's: a date every step days, then every day of the hundred years
    up to the first error beyond the limit that showed."""
    rows = far_compare(program, far_days(first, last, step), jobs)
    # accuracy.md starts at 1600: the years before it are checked every day.
    early_last = min(last, 1600)
    early = far_compare(program, far_days(first, early_last, 1), jobs) if first < 1600 else []

    def off(part):
        return [r[0] for r in part if abs(r[1]) > limit or abs(r[2]) > limit]

    beyond = sorted(off(early) + off(rows))
    edge = None
    start = None
    if beyond:
        start = max(first, beyond[0] - 100)
        daily = far_compare(program, far_days(start, beyond[0], 1), jobs)
        edge = min(off(daily) + off(early))
    lines = [
        "| years | dates | rise least | rise most | set least | set most | Delta T |",
        "| --- | ---: | ---: | ---: | ---: | ---: | ---: |",
    ]
    for low in range(first, last + 1, block):
        high = min(low + block - 1, last)
        part = [r for r in rows if low <= r[0] <= high]
        if not part:
            continue
        dt = ephem.delta_t(ephem.Date((high, 7, 1))) / 3600.0
        lines.append(
            "| "
            + " | ".join(
                [
                    f"{low}–{high}",
                    str(len(part)),
                    f"{min(r[1] for r in part):+.1f}",
                    f"{max(r[1] for r in part):+.1f}",
                    f"{min(r[2] for r in part):+.1f}",
                    f"{max(r[2] for r in part):+.1f}",
                    f"{dt:.1f} h",
                ]
            )
            + " |"
        )
    table = "\n".join(lines)
    days = [f"{first} to {early_last}"] if early else []
    days += [f"{start} to {beyond[0]}"] if beyond else []
    checked = f"a date every {step} days" + (
        f", and every day of {' and of '.join(days)}" if days else ""
    )
    if edge is None:
        verdict = (
            f"Every date checked from {first} to {last} is within {limit:g} minutes ({checked})."
        )
    else:
        verdict = (
            f"Every date checked from {first} to {edge - 1} is within {limit:g} minutes of "
            f"PyEphem ({checked}); "
            f"{edge} is the first year with a time more than {limit:g} minutes off."
        )
    checks = [edge - 1] if edge else []
    effects = [(y, delta_t_effect(y)) for y in sorted({2400, 3000, *checks})]
    with open(os.path.join(out, "far-years.md"), "w", encoding="utf-8") as md:
        md.write(
            "# dawnly against PyEphem in far years\n\n"
            f"Made by `python3 docs/accuracy.py --reach {limit:g} --first {first} "
            f"--last {last} --step {step}`\n"
            "(do not edit by hand): dawnly's sunrise and sunset for one date every "
            f"{step} days, minus PyEphem's\n"
            f"(PyEphem {ephem.__version__}), as in accuracy.md. Errors in minutes; "
            "*Delta T* is PyEphem's own guess\n"
            "of it for the last year of the row.\n\n"
        )
        md.write(table + "\n\n" + verdict + "\n\n")
        md.write(
            "PyEphem computes the sun's place in uniform time and the Earth's turning in\n"
            "Universal Time; Delta T, the difference, has to be guessed for the future.\n"
            "One hour more of it moves PyEphem's times, at most, by:\n\n"
        )
        for year, (rise, sets) in effects:
            md.write(f"- {year}: sunrise {rise:.0f} s, sunset {sets:.0f} s\n")
    print(table)
    print(verdict)
    for year, (rise, sets) in effects:
        print(f"{year}: one hour more of Delta T moves sunrise {rise:.0f} s, sunset {sets:.0f} s")
    write_figures(out, "far years", far_years_figures(rows, edge, limit, first, last))


def far_years_figures(rows, edge, limit, first, last):
    """The manual page's words on the far years: how far dawnly's times
    stay within limit of PyEphem's, and the largest error of any year."""
    worst = max(max(abs(r[1]), abs(r[2])) for r in rows)
    within = (
        f"Every date checked from {first} to {edge - 1} is within {limit:g} minutes.\n"
        if edge is not None
        else f"Every date checked from {first} to {last} is within {limit:g} minutes.\n"
    )
    return (
        within + f"Far beyond, the fixed 1980 orbit gives times up to {worst:.0f} minutes off:\n"
        "read them as the model's, not as a forecast."
    )


# The almanac table of the tests: solstices and equinoxes every 50 years, a
# date between each pair, and the dates of the extreme errors above.
ALMANAC_DAYS = [(3, 20), (5, 5), (6, 21), (9, 22), (11, 5), (12, 21)]
ALMANAC_EXTREMES = ["1600-01-29", "1602-06-15", "1602-06-22", "2390-07-21"]


def almanac_days(first, last):
    days = {datetime.date.fromisoformat(d) for d in ALMANAC_EXTREMES}
    for year in range(first, last + 1, 50):
        days.update(datetime.date(year, m, d) for m, d in ALMANAC_DAYS)
    return sorted(d for d in days if first <= d.year <= last)


def clock(minutes):
    """Minutes after midnight as HH:MM:SS, to the nearest second."""
    seconds = math.floor(minutes * 60.0 + 0.5)
    return f"{seconds // 3600:02d}:{seconds // 60 % 60:02d}:{seconds % 60:02d}"


# The sweep of --every: every such day of years spread over the centuries
# that accuracy.md covers, and 2027, each year starting a day later than the
# one before, so that the days of the year all come up.
SWEEP_YEARS = (1600, 1700, 1800, 1900, 2000, 2027, 2100, 2200, 2300, 2400)


def sweep_days(every):
    for k, year in enumerate(SWEEP_YEARS):
        day = datetime.date(year, 1, 1) + datetime.timedelta(days=k % every)
        while day.year == year:
            yield day
            day += datetime.timedelta(days=every)


def set_site(latitude, longitude, offset):
    """Another site, as the build names it: 42.36N, 71.06W, and the standard
    zone's whole hours from UTC, -5."""
    global LATITUDE, LONGITUDE, EST
    for text, letters in ((latitude, "NS"), (longitude, "EW")):
        if not re.fullmatch(r"[0-9]+(\.[0-9]+)?[" + letters + "]", text):
            sys.exit(f"--site: {text!r} is not degrees and one of {letters}")
    LATITUDE = ("-" if latitude[-1] == "S" else "") + latitude[:-1]
    LONGITUDE = ("-" if longitude[-1] == "W" else "") + longitude[:-1]
    EST = datetime.timedelta(hours=-int(offset))


def write_almanac(path, days, made_by):
    """PyEphem's sunrise and sunset at the site, in its standard time, for
    days: a table that the tests hold dawnly's times to.  A day without a
    rising or a setting is left out, and counted in the last line."""
    observer, sun = site_observer(), ephem.Sun()
    out = sys.stdout if path == "-" else open(path, "w", encoding="utf-8")
    hours = -EST.total_seconds() / 3600
    zone = "EST" if (LATITUDE, LONGITUDE, hours) == ("33.2", "-84.0", -5) else f"UTC{hours:+.0f}"
    north = f"{LATITUDE.lstrip('-')} {'S' if LATITUDE.startswith('-') else 'N'}"
    east = f"{LONGITUDE.lstrip('-')} {'W' if LONGITUDE.startswith('-') else 'E'}"
    out.write(
        f"# PyEphem {ephem.__version__}: the sun's centre 50' below a level horizon at\n"
        f"# {north}, {east}, in {zone}; made by {made_by}.\n"
        "# date\tsunrise\tsunset\n"
    )
    left_out = 0
    for day in days:
        try:
            rise, sets = ephem_minutes(observer, sun, day)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            left_out += 1
            continue
        out.write(f"{day}\t{clock(rise)}\t{clock(sets)}\n")
    if left_out:
        out.write(f"# left out: {left_out} days without a rising or a setting\n")
    if out is not sys.stdout:
        out.close()


# What accuracy.md says of other sites: the bound that the test
# Almanac.AtTheSiteWithinWhatTheModelLeavesOut holds a build for any site
# to, and what it found at six (every 5th day of SWEEP_YEARS, PyEphem 4.1.4).
OTHER_SITES = """
## At another site

A build for another site (README.md) is held to PyEphem at that site by the
test `Almanac.AtTheSiteWithinWhatTheModelLeavesOut` (tests/almanac_test.cpp),
which has this script make PyEphem's times for it when it runs, every 5th day
of ten years from 1600 to 2400, the sun's centre 50′ below a level horizon, in
the site's standard time. The bound is not fitted to what was found: on each
date it is the sum of what the model leaves out, each term at its largest for
the sun's longitudes within 2° of the date's (a day's motion either way, and
the errors of that longitude) at the site's latitude, in minutes:

- the rounding: dawnly's minute, ±0.5, and the almanac's second;
- the interpolation: each event's sidereal time is taken between the sun's
  places at 0h UT of the date and of the next day at the fraction of the day
  that the local clock has run, not Universal Time: |zone| / 24 of the
  event's daily change of sidereal time (the sun's motion in right ascension,
  and in declination times how fast that moves the hour angle at the horizon);
- the horizon: the step from the geometric horizon to the centre 50′ down is
  of the first order, whose second order grows towards the poles, and is
  taken at the mean of the two days' declinations, not the event's;
- the altitude: dawnly's 50.14′ and the sun's parallax, which it leaves out;
- the elements of 1980, kept for every year: the perigee's motion (1.72° a
  century, which moves the sun's longitude by up to 2e as much), the
  obliquity's (47″ a century), nutation, aberration, the Moon's and the
  planets' pull, and no Delta T (taken as −20 + 32 t² s, t in centuries from
  1820): through the sun's right ascension and declination;
- and on one side only, the sidereal day: an event more than a sidereal day
  (23.934 h) after 0h UT of its date, as a late sunset west of Greenwich,
  comes out 3.93 min late, and one before 0h UT, as a sunrise far east, as
  much early.

On the days where the sun only just rises or sets, dawnly may refuse the date
instead: it asks whether the sun's centre crosses the geometric horizon, and
the almanac whether it reaches 50′ below it.

| site | zone | bound, least | largest | sunrise mean | least | most | sunset mean | least | most | closest to the bound |
| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |
| Atlanta's, 33.2 N 84.0 W | UTC−5 | ±1.22 | ±3.06 | −0.84 | −2.50 | +0.67 | +0.87 | −2.30 | +4.27 | 0.18 |
| Boston, 42.36 N 71.06 W | UTC−5 | ±1.15 | ±3.29 | −0.81 | −2.88 | +0.77 | +0.12 | −2.33 | +4.20 | 0.20 |
| Denver, 39.74 N 104.99 W | UTC−7 | ±1.37 | ±3.64 | −1.16 | −3.12 | +0.40 | +2.04 | −2.67 | +3.95 | 0.22 |
| Fairbanks, 64.84 N 147.72 W | UTC−9 | ±0.87 | ±9.40 | −1.42 | −6.50 | +4.52 | +2.08 | −2.43 | +5.15 | 0.27 |
| Berlin, 52.52 N 13.40 E | UTC+1 | ±0.77 | ±2.74 | +0.15 | −1.87 | +2.03 | +0.18 | −1.03 | +1.67 | 0.14 |
| Sydney, 33.87 S 151.21 E | UTC+10 | ±1.77 | ±4.10 | −2.29 | −3.63 | −0.55 | +1.67 | +0.12 | +3.47 | 0.13 |

The largest bound is that of 2400, where the elements are furthest from
1980; it grows with |zone| and towards the poles: at Fairbanks, near the
June solstice, the horizon's second order alone is 3.2 min, and the
interpolation 2.3. Sydney's sunrises, all before 0h UT, take the sidereal
day's 3.93 min early, less the interpolation's 2.1 late.
"""


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("dawnly", nargs="?", default="build/default/dawnly")
    parser.add_argument("--first", type=int, default=1600)
    parser.add_argument("--last", type=int, default=2400)
    parser.add_argument("--step", type=int, default=7, help="days between dates")
    parser.add_argument("--year", type=int, default=2024, help="the year plotted")
    parser.add_argument("--out", default=here, help="folder of the table and plot")
    parser.add_argument(
        "--reach",
        type=float,
        metavar="MINUTES",
        help="instead: the years within MINUTES of PyEphem, written to far-years.md",
    )
    parser.add_argument("--block", type=int, default=1000, help="years a --reach row spans")
    parser.add_argument("--jobs", type=int, default=4, help="dawnly runs at once for --reach")
    parser.add_argument("--almanac", metavar="TSV", help="write only the tests' almanac table")
    parser.add_argument(
        "--every",
        type=int,
        metavar="DAYS",
        help="with --almanac: every DAYS-th day of SWEEP_YEARS, not the solstices and equinoxes",
    )
    parser.add_argument(
        "--site",
        nargs=3,
        metavar=("LATITUDE", "LONGITUDE", "OFFSET"),
        help="with --almanac: another site, e.g. 42.36N 71.06W -5 (standard time's hours from UTC)",
    )
    args = parser.parse_args()
    if ephem is None:
        print("no PyEphem: install Debian's python3-ephem", file=sys.stderr)
        # The tests' code for a check that cannot run here.
        sys.exit(77)
    if args.almanac:
        made_by = "docs/accuracy.py --almanac"
        if args.site:
            set_site(*args.site)
            made_by += " --site " + " ".join(args.site)
        if args.every:
            made_by += f" --every {args.every}"
        days = sweep_days(args.every) if args.every else almanac_days(args.first, args.last)
        write_almanac(args.almanac, days, made_by)
        return
    if args.site or args.every:
        sys.exit("--site and --every go with --almanac")
    program = os.path.abspath(args.dawnly)
    if args.reach is not None:
        reach(program, args.first, args.last, args.step, args.reach, args.block, args.jobs, args.out)
        return

    rows = compare(
        program,
        days_between(datetime.date(args.first, 1, 1), datetime.date(args.last, 12, 31), args.step),
    )
    table = century_table(rows, args.first, args.last)
    split = sunset_split(rows)
    with open(os.path.join(args.out, "accuracy.md"), "w", encoding="utf-8") as md:
        md.write(
            "# dawnly against PyEphem\n\n"
            "Made by `python3 docs/accuracy.py` (do not edit by hand): dawnly's\n"
            f"sunrise and sunset for one date every {args.step} days from {args.first} to "
            f"{args.last}, minus PyEphem's\n"
            f"(PyEphem {ephem.__version__}) for the sun's centre 50′ below a level horizon "
            "at 33.2 N, 84.0 W,\n"
            "in EST. Errors in minutes, dawnly's minute minus PyEphem's unrounded time, so\n"
            "rounding alone spreads them over ±0.5; *same minute* is the share of dates on\n"
            "which dawnly prints PyEphem's time rounded to the nearest minute.\n\n"
        )
        md.write(table + "\n\n")
        md.write("The sunset error by dawnly's time of sunset:\n\n" + split + "\n\n")
        md.write("The extremes:\n\n")
        for name, col in (("sunrise", 1), ("sunset", 2)):
            for pick in (min, max):
                r = pick(rows, key=lambda row: row[col])
                md.write(f"- {name} {r[col]:+.1f} min on {r[0]}\n")
        md.write(
            f"\nThe error through {args.year}, day by day:\n\n"
            f"![dawnly's error in {args.year}](accuracy-{args.year}.png)\n"
        )
    print(table)
    print(split)
    write_figures(args.out, "near years", near_years_figures(rows, args.first, args.last))
    write_figures(args.out, "late sunset", late_sunset_figures(rows, args.first, args.last))

    year_rows = compare(
        program, days_between(datetime.date(args.year, 1, 1), datetime.date(args.year, 12, 31), 1)
    )
    year_plot(year_rows, args.year, os.path.join(args.out, f"accuracy-{args.year}.png"))
    km, direction, minutes = site_offset(args.year)
    with open(os.path.join(args.out, "accuracy.md"), "a", encoding="utf-8") as md:
        md.write(
            f"\nThe site lies {km:.0f} km {direction} of central Atlanta "
            f"({CENTRAL_ATLANTA[0]} N, {CENTRAL_ATLANTA[1][1:]} W).\n"
            f"There, in {args.year}, PyEphem's sunrise or sunset is up to {minutes:.1f} minutes "
            "from the site's.\n"
        )
    write_site(args.out, km, direction, minutes)
    with open(os.path.join(args.out, "accuracy.md"), "a", encoding="utf-8") as md:
        md.write(OTHER_SITES)
    for name, col in (("sunrise", 1), ("sunset", 2)):
        lo, hi, mean, rms = stats([r[col] for r in year_rows])
        print(f"{args.year} {name}: least {lo:+.2f} most {hi:+.2f} mean {mean:+.2f} RMS {rms:.2f}")


if __name__ == "__main__":
    main()
