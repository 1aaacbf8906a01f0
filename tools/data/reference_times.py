#!/usr/bin/python3
"""Prints independent reference times for a few cities and dates, computed with
PyEphem (Debian python3-ephem, VSOP87 sun), for checking the data tool's tables.

Settings: Egyptian General Authority of Survey method: Fajr at the sun's centre
19.5 degrees below the horizon, Isha at 17.5; sunrise and sunset at the centre
0.833 degrees below (upper limb with standard refraction), no elevation, ephem's
own refraction off (pressure 0); Dhuhr is transit plus one minute; Asr when the
sun's centre is at atan(1 / (1 + tan|latitude - declination at transit|)).
Times are exact to the second on the tables' clock, UTC+2.

Usage: reference_times.py > tests/core/data/store_reference_times.tsv
"""
import math

import ephem

CASES = [  # table, latitude, longitude, date in 2000
    ("Tripoli", 32.87, 13.18, (3, 1)),
    ("Tripoli", 32.87, 13.18, (6, 21)),
    ("Benghazi", 32.12, 20.07, (1, 1)),
    ("Benghazi", 32.12, 20.07, (9, 23)),
    ("Tobrek", 32.08, 23.96, (12, 21)),
    ("Sabha", 27.04, 14.43, (2, 29)),
    ("Koufra", 24.18, 23.29, (7, 15)),
    ("Ekdames", 30.13, 9.50, (4, 10)),
    ("Derna", 32.75, 22.64, (11, 5)),
    ("Mosrata", 32.38, 15.09, (8, 8)),
    ("Ubari", 26.58, 12.77, (10, 31)),
    ("Emsaed", 31.59, 25.05, (5, 20)),
]


def events(lat, lon, month, day):
    o = ephem.Observer()
    o.lat, o.lon, o.elevation, o.pressure = str(lat), str(lon), 0, 0
    start = ephem.Date((2000, month, day, 0, 0, 0)) - 2 / 24.0  # local midnight
    sun = ephem.Sun()
    transit = o.next_transit(sun, start=start)
    o.date = transit
    sun.compute(o)
    dec = math.degrees(float(sun.dec))
    asr_alt = math.degrees(math.atan(1 / (1 + math.tan(math.radians(abs(lat - dec))))))

    def at(alt, morning):
        o.horizon = str(alt)
        if morning:
            return o.next_rising(sun, start=start, use_center=True)
        return o.next_setting(sun, start=transit, use_center=True)

    found = [at(-19.5, True), at(-0.833, True), ephem.Date(transit + 1 / 1440.0),
             at(asr_alt, False), at(-0.833, False), at(-17.5, False)]
    out = []
    for t in found:
        s = round((float(t) - float(start)) * 86400)
        out.append("%02d:%02d:%02d" % (s // 3600, s // 60 % 60, s % 60))
    return out


print("# Reference times from PyEphem %s (tools/data/reference_times.py; settings in its"
      % ephem.__version__)
print("# header): exact to the second, clock UTC+2, Dhuhr = transit + 1 minute.")
print("# table\tdd/mm\tFajer\tSherook\tDahor\tAser\tMakrib\tEsha")
for table, lat, lon, (month, day) in CASES:
    print("\t".join([table, "%02d/%02d" % (day, month)] + events(lat, lon, month, day)))
