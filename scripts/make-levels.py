#!/usr/bin/env python3
"""Writes data/levels.json: the story's 20 and the arcade's 10 levels.

Each level is one line of the tables below; the intro's camera keys and actors follow from
the level's places, so a level reads as what it asks of the player.
"""
import json
import os


def p(place, offset=None):
    point = {"place": place}
    if offset:
        point["offset"] = offset
    return point


def j(i, k, offset=None):
    return p(f"junction_{i}_{k}", offset)


def vehicle(kind, start, speed):
    # Suspects flee slower than the lanes allow, so a patrol car on duty can close in.
    if kind != "mayorscar":
        speed = round(speed * 0.62)
    return {"vehicle": kind, "start": start, "speed": speed}


# The briefing at the station (the news room) that opens the flagged story levels, before
# their flyover; the game's briefing runs this long.
BRIEFING_SECONDS = 18


def intro(flyover, spawn, focus, actors, briefing=False):
    """A high look over the mission's area, a pass over its goal, and down to the car.

    The flying keys stay above the tallest buildings (52 m), so the camera never skims a roof;
    it comes down over the car at the end. A briefing holds the first look while the news room
    is on screen, and the flyover follows it."""
    start = BRIEFING_SECONDS if briefing else 0
    seconds = start + flyover
    high = {"eye": dict(focus, offset=add(focus, [-45, 85, -45])), "look": focus}
    keys = [{"time": 0, **high}] if briefing else []
    keys += [
        {"time": start, **high},
        {"time": round(start + flyover * 0.5, 2), "eye": dict(focus, offset=add(focus, [40, 70, -25])), "look": focus},
        {"time": round(start + flyover * 0.8, 2), "eye": dict(spawn, offset=add(spawn, [10, 62, -24])), "look": spawn},
        {"time": seconds, "eye": dict(spawn, offset=add(spawn, [10, 9, -24])), "look": spawn},
    ]
    return {"seconds": seconds, "keys": keys, "actors": actors}


def add(point, delta):
    base = point.get("offset", [0, 0, 0])
    return [base[0] + delta[0], base[1] + delta[1], base[2] + delta[2]]


def actors(near, kinds):
    out = []
    for n, kind in enumerate(kinds):
        out.append({"kind": kind, "at": dict(near, offset=add(near, [8 - 6 * n, 0, 7]))})
    return out


STATION = p("spawn_player")


def level(title, kind, task, instruction, spawn, focus, seconds, end, briefing=False, **mission):
    """`seconds` is the flyover's length; a briefing level's intro opens with the briefing."""
    out = {"title": title, "kind": kind, "task": task, "instruction": instruction, "spawn": spawn}
    if briefing:
        out["briefing"] = True
    out.update(mission)
    props = actors(focus, ["cones", "barrier", "patrolcar"][: 1 + seconds // 10])
    out["intro"] = intro(seconds, spawn, focus, props, briefing)
    out["end"] = {"rig": end}
    return out


story = [
    level("THE GETAWAY BIKE", "chase", "A biker snatched a bag near the station: stop him",
          "Stay close to the bike until he is busted", STATION, j(6, 5), 10, "orbit", briefing=True,
          suspects=[vehicle("bike", j(5, 5), 30)], healthSpeed=0.4, finish=STATION),
    level("NIGHT WATCH", "checkpoints", "Patrol the north-west streets", "Drive through the glowing checkpoints",
          STATION, j(3, 7), 9, "crane", checkpoints=[j(4, 6), j(3, 7), j(2, 8)], finish=j(1, 8)),
    level("THE MAYOR'S RIDE", "escort", "Escort the mayor to the town hall", "Keep close to the mayor's car",
          STATION, j(5, 3), 11, "sweep", escorted=vehicle("mayorscar", j(5, 3), 28),
          route=[j(7, 3), j(7, 2), j(8, 2)]),
    level("PARK IT", "parking", "Leave the car in the lot across town", "Drive into the marked bay",
          STATION, p("parking_bay_2"), 9, "orbit", bay=p("parking_bay_2")),
    level("BANK JOB", "chase", "Robbers are leaving the bank in a black car", "Catch the robbers' car",
          STATION, j(2, 3), 10, "crane", briefing=True, suspects=[vehicle("robberscar", j(5, 4), 38)], healthSpeed=0.28,
          finish=STATION),
    level("MAYDAY", "crash", "An aeroplane came down by the airfield", "Get to the crash site",
          STATION, p("crash_field"), 14, "sweep", checkpoints=[j(8, 5), p("field_entrance")]),
    level("SCAN THE DOCKS", "checkpoints", "Search the east side for the stolen goods",
          "Drive to the checkpoints the scan shows", STATION, j(7, 7), 12, "orbit",
          checkpoints=[j(6, 6), j(7, 7), j(8, 8)], scan=j(6, 6), finish=j(9, 8)),
    level("TWO CARS", "twochase", "Two getaway cars split up", "Arrest both vehicles", STATION, j(7, 2), 13,
          "crane", suspects=[vehicle("robberscar", j(5, 4), 26), vehicle("robbersvan", j(4, 5), 24)],
          healthSpeed=0.6, finish=STATION),
    level("QUIET ROUTE", "escort", "A witness must reach the court safely", "Meet the car and follow it",
          STATION, j(2, 5), 12, "sweep", escorted=vehicle("mayorscar", j(2, 5), 30),
          route=[j(2, 7), j(1, 7), j(1, 8)], startTrigger=j(3, 5)),
    level("TIGHT SPOT", "parking", "Park at the lot on the west side", "Drive into the marked bay",
          STATION, p("parking_bay_7"), 10, "orbit", bay=p("parking_bay_7")),
    level("VAN ON THE RUN", "chase", "A van full of explosives is on the move", "Find the van and stop it",
          STATION, j(6, 2), 11, "crane", briefing=True, suspects=[vehicle("terroristvan", j(6, 4), 40)], healthSpeed=0.25,
          startTrigger=j(5, 4), finish=STATION),
    level("THE LONG LOOP", "checkpoints", "Show the new officer the whole south side",
          "Drive through the glowing checkpoints", STATION, j(2, 2), 13, "sweep",
          checkpoints=[j(3, 3), j(2, 2), j(1, 1), j(3, 1), j(5, 1)], finish=j(6, 1)),
    level("SMOKE ON THE FIELD", "crash", "Smoke is rising over the airfield", "Scan the way and get to the site",
          STATION, p("crash_field"), 15, "orbit", checkpoints=[j(6, 5), j(8, 5), p("field_entrance")],
          scan=j(6, 5)),
    level("BIKE AND CAR", "twochase", "A biker and his driver are on the run", "Arrest both vehicles",
          STATION, j(3, 6), 16, "crane", suspects=[vehicle("bike", j(4, 5), 40), vehicle("robberscar", j(3, 6), 42)],
          healthSpeed=0.27, finish=STATION),
    level("THE SUMMIT", "escort", "The mayor drives to the summit on the far side", "Keep close to the mayor's car",
          STATION, j(4, 7), 16, "sweep", escorted=vehicle("mayorscar", j(4, 7), 31),
          route=[j(4, 9), j(6, 9), j(7, 9), j(7, 8)]),
    level("CROWDED LOT", "parking", "The lot is full: find the free bay", "Drive into the marked bay",
          STATION, p("parking_bay_12"), 11, "orbit", bay=p("parking_bay_12")),
    level("STOLEN PATROL CAR", "chase", "Thieves took a patrol car", "Catch the stolen patrol car",
          STATION, j(8, 6), 17, "crane", suspects=[vehicle("policecar", j(5, 4), 34)], healthSpeed=0.3,
          finish=STATION),
    level("SWEEP THE NORTH", "checkpoints", "Sweep the north of the town", "Drive to the checkpoints the scan shows",
          STATION, j(5, 8), 18, "sweep", checkpoints=[j(5, 6), j(5, 8), j(3, 9), j(6, 9)], scan=j(5, 6),
          finish=j(8, 9)),
    level("CONVOY", "twochase", "Two vans broke through the road block", "Arrest both vans", STATION, j(8, 4),
          19, "crane", suspects=[vehicle("terroristvan", j(5, 4), 32), vehicle("robbersvan", j(7, 3), 28)],
          healthSpeed=0.42, finish=STATION),
    level("LAST DUTY", "escort", "Bring the mayor home after the ceremony", "Meet the car and follow it",
          STATION, j(6, 3), 12, "sweep", briefing=True, escorted=vehicle("mayorscar", j(7, 4), 32),
          route=[j(8, 4), j(8, 6), j(7, 6)], startTrigger=j(6, 3)),
]

arcade = [
    level("SPRINT", "checkpoints", "Race through the checkpoints", "Go for the checkpoint", j(2, 2, [0, 0, -14]),
          j(3, 1), 8, "orbit", checkpoints=[j(2, 1), j(3, 1), j(4, 1)]),
    level("ROBBERS' CAR", "chase", "The robbers drive off in a black car", "Catch the robbers' car",
          j(3, 5, [0, 0, -14]), j(4, 6), 9, "crane", suspects=[vehicle("robberscar", j(4, 6), 36)],
          healthSpeed=0.3),
    level("THE BIKER", "chase", "A biker is racing through the west side", "Stay close to the bike",
          j(1, 4, [0, 0, -14]), j(2, 5), 10, "orbit", suspects=[vehicle("bike", j(2, 5), 38)], healthSpeed=0.28),
    level("ROBBERS' VAN", "chase", "The gang's van is heading south", "Catch the robbers' van",
          j(6, 3, [0, 0, -14]), j(7, 2), 11, "sweep", suspects=[vehicle("robbersvan", j(7, 2), 38)],
          healthSpeed=0.27),
    level("TERROR ALERT", "chase", "A terrorist van is loose in the north", "Stop the terrorist van",
          j(4, 8, [0, 0, -14]), j(5, 9), 12, "crane", suspects=[vehicle("terroristvan", j(5, 9), 40)],
          healthSpeed=0.25),
    level("ROGUE PATROL", "chase", "A patrol car was stolen in the east", "Catch the stolen patrol car",
          j(8, 7, [0, 0, -14]), j(9, 8), 13, "orbit", suspects=[vehicle("policecar", j(9, 8), 44)],
          healthSpeed=0.22),
    level("ESCORT DUTY", "escort", "Escort the mayor across the west side", "Keep close to the mayor's car",
          j(1, 2, [0, 0, -14]), j(1, 3), 12, "sweep", escorted=vehicle("mayorscar", j(1, 3), 30),
          route=[j(1, 5), j(2, 5), j(2, 6)]),
    level("PARKING ACE", "parking", "Park in the bay before the time runs out", "Drive into the marked bay",
          j(7, 5, [0, 0, -14]), p("parking_bay_9"), 10, "orbit", bay=p("parking_bay_9")),
    level("CRASH RESPONSE", "crash", "A plane is down by the airfield", "Race to the crash site",
          j(7, 6, [0, 0, -14]), p("crash_field"), 14, "crane", checkpoints=[j(9, 5), p("field_entrance")]),
    level("GRAND SWEEP", "checkpoints", "Scan the town and race the whole circuit",
          "Drive to the checkpoints the scan shows", j(6, 3, [0, 0, -14]), j(6, 4), 16, "sweep",
          checkpoints=[j(6, 4), j(7, 6), j(6, 8), j(4, 8)], scan=j(6, 4)),
]

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
path = os.path.join(root, "data", "levels.json")
existing = {}
if os.path.exists(path):
    with open(path) as f:
        existing = json.load(f)
existing["story"] = story
existing["arcade"] = arcade
with open(path, "w") as f:
    json.dump(existing, f, indent=1)
    f.write("\n")
