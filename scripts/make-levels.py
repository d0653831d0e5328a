#!/usr/bin/env python3
"""Writes data/levels.json: the story's 20 levels, the arcade's 10 and the open world's 9 tasks.

Each level is one line of the tables below: where it starts, what it is about (its subject:
the suspects, the escorted car, the bay, the crash site or the first checkpoint), and the props
that keep its briefing's words. The intro's camera keys follow from the subject and the start:
a high look over the subject, down over it so that the player sees what the level is about,
up again and down to the car.

Each level's star times follow from how the autopilot drives it: scripts/autopilot-times.md
holds scripts/mission-table's output (the seconds left at the goal from several starts), and
`star_times` turns those runs into the times at or under which a run earns three and two stars.
After a mission changes, measure again and run this script:

    scripts/mission-table --jobs 3 --offsets 1,3 > scripts/autopilot-times.md && scripts/make-levels.py
"""
import json
import math
import os
import re
import sys
import zlib


def p(place, offset=None):
    point = {"place": place}
    if offset:
        point["offset"] = offset
    return point


def j(i, k, offset=None):
    return p(f"junction_{i}_{k}", offset)


# Starts a little way up or down the street from a crossing, facing along it.
def north_of(i, k):
    return j(i, k, [0, 0, 14])


def south_of(i, k):
    return j(i, k, [0, 0, -14])


# Headings in degrees from +Z (north) toward +X (east).
NORTH, EAST, SOUTH, WEST = 0, 90, 180, 270
STEP = {NORTH: (0, 1), EAST: (1, 0), SOUTH: (0, -1), WEST: (-1, 0)}


def start(i, k, heading, metres):
    """A start on the street that leaves crossing (i, k) `heading`, `metres` out along it (less
    than 0: that far before the crossing, driving toward it), on the lane that faces that way."""
    dx, dz = STEP[heading]
    return dict(j(i, k, [dx * metres, 0, dz * metres]), heading=heading)


# Suspects set off slower than the lanes allow, so a patrol car on duty can close in; they
# speed up as it closes in on them.
SUSPECT_SPEED_FACTOR = 0.62


def vehicle(kind, start, speed):
    if kind != "mayorscar":
        speed = round(speed * SUSPECT_SPEED_FACTOR)
    return {"vehicle": kind, "start": start, "speed": speed}


# The briefing at the station (the news room) that opens the flagged story levels, before
# their flyover; the game's briefing runs this long.
BRIEFING_SECONDS = 18


def add(point, delta):
    base = point.get("offset", [0, 0, 0])
    return [base[0] + delta[0], base[1] + delta[1], base[2] + delta[2]]


def at(point, delta):
    place = {key: value for key, value in point.items() if key != "heading"}
    return dict(place, offset=add(point, delta))


def turned(offset, degrees):
    """An offset (east, up, north) turned about the vertical by a heading's degrees."""
    r = math.radians(degrees)
    x, y, z = offset
    return [round(x * math.cos(r) + z * math.sin(r), 1), y, round(z * math.cos(r) - x * math.sin(r), 1)]


def bearing_of(title):
    """Each level's own side to fly in from, fixed by its title."""
    return zlib.crc32(title.encode()) % 360


def intro(flyover, spawn, subjects, close, bearing, briefing=False):
    """The flyover: high over the first subject from the level's own bearing, down to `close` (an
    offset from each subject, turned to the street of the bearing's quarter) for a good look at
    it (and then at the second one, if there are two), up over the roofs, over the start and
    down behind the car.

    The high keys stay above the tallest buildings (52 m), so the camera never skims a roof."""
    start = BRIEFING_SECONDS if briefing else 0
    seconds = start + flyover
    subject = subjects[0]
    high = {"eye": at(subject, turned([-40, 70, -40], bearing)), "look": subject}
    keys = [{"time": 0, **high}] if briefing else []
    quarter = round(bearing / 90) * 90 % 360
    if subject["place"].endswith("_10") and quarter != 0:
        quarter = 0  # on the quay's road: look from the town, not from among the cranes
    look = turned(close, quarter) if close[1] < 12 else close  # street looks turn; lot and field looks keep clear of roofs
    facing = spawn.get("heading", 0)

    def key(share, eye, look):
        return {"time": round(start + flyover * share, 2), "eye": eye, "look": look}

    keys += [{"time": start, **high}, key(0.35, at(subject, look), subject)]
    last = subject
    if len(subjects) > 1:
        last = subjects[1]
        keys.append(key(0.55, at(last, look), last))
    keys += [
        key(0.65 if len(subjects) > 1 else 0.55, at(last, [look[0] * 0.5, 64, look[2] * 0.5]), last),
        key(0.8, at(spawn, turned([10, 62, -24], facing)), at(spawn, [0, 0, 0])),
        {"time": seconds, "eye": at(spawn, turned([6, 7, -18], facing)), "look": at(spawn, [0, 0, 0])},
    ]
    return {"seconds": seconds, "keys": keys}


STATION = p("spawn_player")

# What the news anchor says on the briefing TV, line by line (shown as subtitles).
NEWS = {
    "THE GETAWAY BIKE": [
        "Good evening. A biker has snatched a bag from a shopper at the market.",
        "He was last seen riding away through the town centre at speed.",
        "Officers are giving chase. Drivers are asked to keep clear.",
    ],
    "BANK JOB": [
        "Breaking news: robbers are leaving the city bank in a black car.",
        "Witnesses say the car is heading into the busy streets of the town.",
        "Patrol cars are on their way. Please stay off the roads.",
    ],
    "VAN ON THE RUN": [
        "We interrupt this programme: a van full of explosives is on the move.",
        "The police are searching the streets to find it before it reaches the crowds.",
        "Keep well away from the van and follow the officers' directions.",
    ],
    "LAST DUTY": [
        "Tonight the mayor leaves the ceremony after a last day in office.",
        "A police car will see the mayor safely home to the suburb.",
        "Crowds are gathering along the route to say goodbye.",
    ],
}
# When a level is played ("timeOfDay"; without one, by day): at night the levels whose words say
# night, at dusk those that close a working day.
DUSK, NIGHT = "dusk", "night"
# Looking at a subject on a crossing from down the street south of it, or from above a bay.
STREET_LOOK = [-3, 9, -24]
LOT_LOOK = [-14, 16, -14]
FIELD_LOOK = [-34, 16, -40]
# Down the old town's lane from behind a subject on it: the lanes' houses stand close to the road.
OLD_TOWN_LANE_LOOK = [-26, 14, -3]


def level(title, kind, task, instruction, spawn, subject, seconds, end, close=STREET_LOOK, props=(),
          briefing=False, **mission):
    """`seconds` is the flyover's length; a briefing level's intro opens with the briefing, whose
    news anchor reads the level's lines of NEWS. `props` are (kind, point) pairs."""
    out = {"title": title, "kind": kind, "task": task, "instruction": instruction, "spawn": spawn}
    subjects = subject if isinstance(subject, list) else [subject]
    if briefing:
        out["briefing"] = True
    if briefing and title in NEWS:
        out["news"] = NEWS[title]
    out.update(mission)
    out["intro"] = intro(seconds, spawn, subjects, close, bearing_of(title), briefing)
    out["intro"]["actors"] = [{"kind": k, "at": point} for k, point in props]
    out["end"] = {"rig": end}
    return out


def chase(title, task, instruction, spawn, suspects, health, end, seconds, props=(), finish=None, **extra):
    kind = "chase" if len(suspects) == 1 else "twochase"
    mission = {"suspects": suspects, "healthSpeed": health}
    if finish:
        mission["finish"] = finish
    return level(title, kind, task, instruction, spawn, [s["start"] for s in suspects], seconds, end, props=props,
                 **mission, **extra)


def parking(title, task, spawn, bay, seconds, end, props=(), **extra):
    point = p(bay)
    return level(title, "parking", task, "Drive into the marked bay", spawn, point, seconds, end, close=LOT_LOOK,
                 props=[("baycones", point)] + list(props), bay=point, **extra)


def crash(title, task, instruction, spawn, way, seconds, end, **extra):
    return level(title, "crash", task, instruction, spawn, p("crash_field"), seconds, end, close=FIELD_LOOK,
                 checkpoints=way, **extra)


def escort(title, task, instruction, spawn, car, route, seconds, end, **extra):
    return level(title, "escort", task, instruction, spawn, car["start"], seconds, end, escorted=car, route=route,
                 **extra)


def run(title, task, instruction, spawn, checkpoints, seconds, end, finish=None, **extra):
    mission = {"checkpoints": checkpoints}
    if finish:
        mission["finish"] = finish
    return level(title, "checkpoints", task, instruction, spawn, checkpoints[0], seconds, end, **mission, **extra)


story = [
    chase("THE GETAWAY BIKE", "A biker snatched a bag at the market: stop him",
          "Stay close to the bike until he is busted", start(7, 6, SOUTH, 30), [vehicle("bike", j(6, 5), 30)], 0.4,
          "orbit", 10, briefing=True, props=[("cones", j(6, 5, [6, 0, 8]))], finish=STATION, timeOfDay=DUSK),
    run("NIGHT WATCH", "Patrol the quiet streets of the suburb", "Drive through the glowing checkpoints",
        start(2, 6, NORTH, 20), [j(2, 7), j(1, 8), j(2, 9)], 9, "crane", finish=j(3, 9), timeOfDay=NIGHT),
    escort("THE MAYOR'S RIDE", "Escort the mayor from the old town to the town hall", "Keep close to the mayor's car",
           start(2, 2, EAST, -75), vehicle("mayorscar", j(2, 2, [-20, 0, -3]), 28), [j(3, 2), j(4, 2), j(4, 3)], 11,
           "sweep", close=OLD_TOWN_LANE_LOOK),
    parking("PARK IT", "Leave the car in the lot behind the offices", start(7, 6, NORTH, 14), "parking_bay_7", 9, "orbit",
            timeOfDay=DUSK),
    chase("BANK JOB", "Robbers are leaving the bank in a black car", "Catch the robbers' car", start(7, 4, NORTH, 30),
          [vehicle("robberscar", j(7, 5), 38)], 0.28, "crane", 10, briefing=True,
          props=[("patrolcar", j(7, 5, [-9, 0, -9]))], finish=STATION),
    crash("MAYDAY", "An aeroplane came down by the airfield", "Get to the crash site", start(9, 5, EAST, 20),
          [j(10, 5), p("field_entrance")], 14, "sweep"),
    run("SCAN THE DOCKS", "Search the quays for the stolen goods", "Drive to the checkpoints the scan shows",
        start(5, 10, EAST, 25), [j(7, 10), j(8, 10), j(9, 9)], 12, "orbit", finish=j(9, 10), scan=j(6, 10)),
    chase("TWO CARS", "Two getaway cars split up at the market", "Arrest both vehicles", start(6, 4, NORTH, 20),
          [vehicle("robberscar", j(7, 5), 26), vehicle("robbersvan", j(6, 6), 24)], 0.6, "crane", 13,
          finish=STATION, timeOfDay=DUSK),
    escort("QUIET ROUTE", "A witness must reach the court safely", "Meet the car and follow it", start(1, 5, SOUTH, 30),
           vehicle("mayorscar", j(2, 4), 30), [j(3, 4), j(3, 5), j(2, 5)], 12, "sweep"),
    parking("TIGHT SPOT", "Park at the lot on the west side", start(1, 4, NORTH, -14), "parking_bay_12", 10, "orbit",
            props=[("patrolcar", p("parking_bay_12", [10, 0, -6]))]),
    chase("VAN ON THE RUN", "A van full of explosives is on the move", "Find the van and stop it",
          start(8, 8, NORTH, 14), [vehicle("terroristvan", j(9, 9), 40)], 0.25, "crane", 11, briefing=True,
          finish=STATION, timeOfDay=DUSK),
    run("THE LONG LOOP", "Show the new officer the lanes of the old town", "Drive through the glowing checkpoints",
        start(3, 1, WEST, 20), [j(2, 1), j(1, 1), j(1, 2), j(2, 2)], 13, "sweep", finish=j(3, 2), timeOfDay=DUSK),
    crash("SMOKE ON THE FIELD", "Smoke is rising over the airfield", "Scan the way and get to the site",
          start(10, 7, SOUTH, 20), [j(10, 6), j(10, 5), p("field_entrance")], 15, "orbit", scan=j(10, 6)),
    chase("BIKE AND CAR", "A biker and his driver are on the run by the market", "Arrest both vehicles",
          south_of(5, 6), [vehicle("bike", j(7, 6), 34), vehicle("robberscar", j(6, 6), 32)], 0.36, "crane", 16,
          finish=STATION),
    escort("THE SUMMIT", "The mayor drives to the summit on the quay", "Keep close to the mayor's car",
           start(6, 8, NORTH, 20), vehicle("mayorscar", j(6, 9), 31), [j(6, 10), j(8, 10), j(9, 10)], 16, "sweep"),
    parking("CROWDED LOT", "The lot is full: find the free bay", start(4, 6, NORTH, 14), "parking_bay_2", 11, "orbit",
            props=[("parkedcars", p("parking_bay_2"))]),
    chase("STOLEN PATROL CAR", "Thieves took a patrol car from the station", "Catch the stolen patrol car",
          STATION, [vehicle("policecar", j(5, 4), 34)], 0.3, "crane", 17, finish=STATION),
    run("NIGHT SWEEP", "Sweep the north of the town by night", "Drive to the checkpoints the scan shows",
        start(4, 8, NORTH, 14), [j(4, 9), j(2, 9), j(3, 10)], 18, "sweep", finish=j(5, 10), scan=j(4, 9),
        timeOfDay=NIGHT),
    chase("CONVOY", "Two vans broke through the road block", "Arrest both vans", south_of(9, 6),
          [vehicle("terroristvan", j(8, 7), 32), vehicle("robbersvan", j(9, 7), 28)], 0.42, "crane", 19,
          props=[("roadblock", j(9, 6, [0, 0, -40]))], finish=STATION),
    escort("LAST DUTY", "Bring the mayor home to the suburb after the ceremony", "Meet the car and follow it",
           start(2, 5, NORTH, 14), vehicle("mayorscar", j(3, 5), 32), [j(3, 6), j(3, 7), j(2, 7)], 12, "sweep",
           briefing=True, timeOfDay=DUSK),
]

arcade = [
    run("SPRINT", "Race through the checkpoints round the station", "Go for the checkpoint", north_of(4, 3),
        [j(4, 4), j(3, 4), j(3, 5)], 8, "orbit"),
    chase("ROBBERS' CAR", "The robbers drive off in a black car", "Catch the robbers' car", start(5, 0, EAST, 14),
          [vehicle("robberscar", j(6, 0), 36)], 0.3, "crane", 9),
    chase("THE BIKER", "A biker is racing through the old town", "Stay close to the bike", start(2, 3, SOUTH, 14),
          [vehicle("bike", j(2, 2), 38)], 0.28, "orbit", 10),
    chase("ROBBERS' VAN", "The gang's van is heading south", "Catch the robbers' van", start(8, 10, SOUTH, 14),
          [vehicle("robbersvan", j(8, 9), 38)], 0.27, "sweep", 11),
    chase("TERROR ALERT", "A terrorist van is loose in the suburb", "Stop the terrorist van", start(3, 8, WEST, 14),
          [vehicle("terroristvan", j(2, 8), 40)], 0.25, "crane", 12),
    chase("ROGUE PATROL", "A patrol car was stolen on the quay", "Catch the stolen patrol car", start(10, 9, NORTH, -14),
          [vehicle("policecar", j(10, 10), 44)], 0.22, "orbit", 13),
    escort("ESCORT DUTY", "Escort the mayor across the west side", "Keep close to the mayor's car", south_of(1, 5),
           vehicle("mayorscar", j(1, 6), 30), [j(1, 7), j(2, 7), j(2, 8)], 12, "sweep", timeOfDay=DUSK),
    parking("PARKING ACE", "Park in the bay before the time runs out", north_of(2, 4), "parking_bay_17", 10,
            "crane"),
    crash("CRASH RESPONSE", "A plane is down by the airfield", "Race to the crash site", start(10, 7, SOUTH, 20),
          [j(10, 6), p("field_entrance")], 14, "crane", timeOfDay=DUSK),
    run("GRAND SWEEP", "Scan the town and race the whole circuit", "Drive to the checkpoints the scan shows",
        start(8, 5, WEST, 30), [j(7, 5), j(8, 6), j(7, 7), j(6, 7)], 16, "sweep", scan=j(7, 5), timeOfDay=DUSK),
]

open_world = [
    run("ROOKIE DRILL", "Learn the streets round the station", "Drive through the glowing checkpoints",
        start(2, 5, EAST, 50), [j(3, 5), j(4, 5), j(4, 6)], 8, "orbit"),
    chase("SCHOOL ZONE", "A car tore past the school in the suburb: stop it", "Catch the speeding car",
          start(2, 9, EAST, 20), [vehicle("robberscar", j(3, 9), 34)], 0.3, "crane", 9),
    run("NIGHT MARKET", "Walk the beat of the market square", "Drive past every corner of the market",
        south_of(6, 5), [j(6, 6), j(7, 6), j(7, 5)], 8, "sweep", close=[-3, 12, -30], timeOfDay=NIGHT),
    chase("DOCK PATROL", "Smugglers are running from the quays", "Arrest both vehicles", start(9, 10, WEST, 30),
          [vehicle("robbersvan", j(7, 10), 30), vehicle("robberscar", j(8, 10), 28)], 0.5, "orbit", 10),
    escort("AIRPORT ROAD", "Escort the mayor's car to the airfield", "Keep close to the mayor's car",
           start(9, 6, SOUTH, 30), vehicle("mayorscar", j(10, 5, [-20, 0, 0]), 30), [p("field_entrance")], 10, "sweep",
           timeOfDay=DUSK),
    parking("MALL CAR PARK", "The mall's car park is full: find the free bay", south_of(8, 7), "parking_bay_5", 9,
            "orbit", props=[("parkedcars", p("parking_bay_5"))]),
    crash("RUNWAY FIRE", "A plane came down beside the runway", "Get the medics to the crash site", north_of(10, 4),
          [j(10, 5), p("field_entrance")], 12, "crane"),
    run("OLD TOWN", "Patrol the narrow lanes of the old town", "Mind the tight corners", start(1, 0, NORTH, 20),
        [j(1, 1), j(2, 1), j(2, 2)], 8, "orbit"),
    run("HIGHWAY CHECK", "Man the road block on the east road", "Finish at the road block", start(8, 2, EAST, 14),
        [j(9, 2), j(10, 2), j(10, 3)], 8, "crane", props=[("roadblock", j(10, 3, [0, 0, -26]))]),
]

COUNTDOWN_SECONDS = 300
# The autopilot drives a fair line without hurrying: a quick player beats its fastest run by a
# sixth for three stars, and its slowest run with a quarter to spare still earns two.
THREE_STARS_OF_FASTEST = 0.85
TWO_STARS_OF_SLOWEST = 1.25


def autopilot_times(table_file):
    """{("story", 1): [seconds taken, ...]} from mission-table's table; lost runs left out."""
    out = {}
    if not os.path.exists(table_file):
        return out
    names = {"story": "story", "arcade": "arcade", "open-world task": "openWorld"}
    for line in open(table_file):
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        found = re.fullmatch(r"(story|arcade|open-world task) (\d+)", cells[0]) if cells else None
        if found:
            key = (names[found.group(1)], int(found.group(2)))
            out[key] = [COUNTDOWN_SECONDS - int(c) for c in cells[1:] if c.isdigit()]
    return out


def star_times(runs):
    """Three stars under the autopilot's fastest run, two for its slowest; a mission it does not
    win counts as taking the whole countdown."""
    fastest, slowest = (min(runs), max(runs)) if runs else (COUNTDOWN_SECONDS, COUNTDOWN_SECONDS)
    three = math.floor(fastest * THREE_STARS_OF_FASTEST)
    two = min(COUNTDOWN_SECONDS, math.ceil(slowest * TWO_STARS_OF_SLOWEST))
    return {"three": three, "two": max(two, three + 1)}


root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
measured = autopilot_times(os.path.join(root, "scripts", "autopilot-times.md"))
for mode, levels in (("story", story), ("arcade", arcade), ("openWorld", open_world)):
    for number, entry in enumerate(levels, 1):
        if (mode, number) not in measured:
            print(f"make-levels: no autopilot times for {mode} {number}", file=sys.stderr)
        entry["stars"] = star_times(measured.get((mode, number)))

path = os.path.join(root, "data", "levels.json")
with open(path, "w") as f:
    json.dump({"story": story, "arcade": arcade, "openWorld": open_world}, f, indent=1)
    f.write("\n")
