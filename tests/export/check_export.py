#!/usr/bin/env python3
"""Reads qelvor-export's output with independent readers (gpxpy for GPX,
ElementTree for the flight plan) and checks it against the saved log and
the waypoint database: every waypoint in flying order, positions within
0.000001 degrees, every route point in the waypoint table.

usage: check_export.py LOG GPX FPL DATABASE_DIR
"""
import os
import sys
import xml.etree.ElementTree as ET

import gpxpy

FPL_NS = "{http://www8.garmin.com/xmlschemas/FlightPlan/v1}"


def log_route(path):
    """(ident, state) of every waypoint of the saved log, in order."""
    with open(path, "rb") as f:
        text = f.read().split(b"\x1a")[0].decode("ascii")
    points = []
    for line in text.splitlines():
        if not line.strip():
            continue
        fields = line.split(",")
        assert len(fields) >= 17, f"log line with {len(fields)} fields"
        if not points:
            points.append((fields[1].strip(), fields[2].strip()))
        points.append((fields[3].strip(), fields[4].strip()))
    return points


def database_position(directory, ident, state):
    """First record of the state's file with that identifier: lat, lon
    (north and east positive)."""
    name = next(n for n in os.listdir(directory) if n.upper() == state.upper() + ".FIL")
    with open(os.path.join(directory, name), "rb") as f:
        text = f.read().split(b"\x1a")[0].decode("latin-1")
    for line in text.splitlines():
        fields = line.split(",")
        if len(fields) >= 8 and fields[0] == ident:
            lat = float(fields[2]) + float(fields[3]) / 60.0
            lon = -(float(fields[4]) + float(fields[5]) / 60.0)
            return lat, lon, fields[1]
    raise AssertionError(f"{ident} not in {name}")


def main(log, gpx_path, fpl_path, database):
    route = log_route(log)
    expected = [database_position(database, i, s) for i, s in route]

    with open(gpx_path) as f:
        gpx = gpxpy.parse(f)
    assert len(gpx.routes) == 1, "one route"
    points = gpx.routes[0].points
    assert [p.name for p in points] == [i for i, _ in route], "GPX order"
    for p, (lat, lon, name) in zip(points, expected):
        assert abs(p.latitude - lat) <= 1e-6 and abs(p.longitude - lon) <= 1e-6, (
            f"{p.name}: {p.latitude} {p.longitude} vs {lat} {lon}")
        assert p.description == name, f"{p.name}: desc {p.description!r}"

    plan = ET.parse(fpl_path).getroot()
    assert plan.tag == FPL_NS + "flight-plan", plan.tag
    table = {}
    for w in plan.find(FPL_NS + "waypoint-table"):
        key = (w.findtext(FPL_NS + "identifier"), w.findtext(FPL_NS + "type"))
        table[key] = (float(w.findtext(FPL_NS + "lat")), float(w.findtext(FPL_NS + "lon")))
    rpoints = plan.find(FPL_NS + "route").findall(FPL_NS + "route-point")
    assert len(rpoints) == len(route), "flight-plan route length"
    for rp, (ident, _), (lat, lon, _) in zip(rpoints, route, expected):
        key = (rp.findtext(FPL_NS + "waypoint-identifier"), rp.findtext(FPL_NS + "waypoint-type"))
        assert key in table, f"route point {key} not in the table"
        assert key[0] in (ident, "K" + ident, ident[1:]) or key[1] == "USER WAYPOINT", key
        tlat, tlon = table[key]
        assert abs(tlat - lat) <= 1e-6 and abs(tlon - lon) <= 1e-6, f"{key}: position"
    print(f"export check: {len(route)} waypoints agree")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
