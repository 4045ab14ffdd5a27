#!/usr/bin/env python3
"""Writes the goal table (assets/Levels/missions.csv) and the experience table (assets/Levels/Exp.csv).

Standard library only; the same output on every run.

Goals: CODES day sets, each with rows in three difficulty groups (1 easy, 2 medium, 3 hard) from
which a player is given one each day. Targets and limits grow with the code week by week and level
off after about two months; rewards grow with the difficulty. Ids are code * 10 + row (1..9).

Experience: LEVELS medal levels; level L needs 10 * L stars and shows the picture medal_lv{L}.
Three goals a day give about 40 stars, so the first levels come within days and the last after
some months of daily play.
"""
import argparse
import os

CODES = 120
LEVELS = 30

# typeId values of the goal kinds.
WIN, COLLECT, DAILY, VICTORY, IN_TIME, VIDEO, START, IN_MOVES, DRAW3 = range(9)

# Description keys of the localization table: (plural, singular for a target of 1).
KEYS = {
    WIN: ("mission win games", "mission win a game"),
    VICTORY: ("mission win games", "mission win a game"),
    COLLECT: ("mission collect cards", None),
    DAILY: ("mission daily challenge", "mission win a daily challenge"),
    IN_TIME: ("mission win in time", "mission win a game in time"),
    VIDEO: ("mission watch videos", "mission watch a video"),
    START: ("mission start games", None),
    IN_MOVES: ("mission win in moves", "mission win a game in moves"),
    DRAW3: ("mission win draw 3", "mission win a game in draw 3"),
}


def ramp(code, low, high, weeks=9):
    """From low in the first week to high after `weeks` weeks, in whole steps."""
    week = min((code - 1) // 7, weeks)
    return low + (high - low) * week // weeks


def rows_for(code):
    """(typeId, baseNum, expectNum, difficulty, reward, category) for one code."""
    turn = code % 4
    easy = [
        (START, ramp(code, 2, 4), 0, 1, 5, 0),
        (COLLECT, ramp(code, 20, 60) // 5 * 5, 0, 1, 6, 0),
        (VIDEO, 1 + (code % 5 == 0), 0, 1, 5, 0) if turn in (0, 2) else (WIN, 1, 0, 1, 6, 0),
    ]
    medium = [
        (VICTORY, ramp(code, 2, 4), 0, 2, 12, 0),
        (DAILY, 1 + (code > 60 and code % 3 == 0), 0, 2, 12, 1),
        (DRAW3, ramp(code, 1, 2), 0, 2, 14, 0) if turn != 1 else (COLLECT, ramp(code, 60, 120) // 10 * 10, 0, 2, 10, 0),
    ]
    hard = [
        (IN_TIME, ramp(code, 1, 2), 300 - ramp(code, 0, 120) // 30 * 30, 3, 25, 0),
        (IN_MOVES, ramp(code, 1, 2), 150 - ramp(code, 0, 40) // 10 * 10, 3, 25, 0),
        (WIN, ramp(code, 4, 6), 0, 3, 20 + ramp(code, 0, 10), 0),
    ]
    return easy + medium + hard[: 2 + (turn % 2)]


def description(type_id, base):
    plural, singular = KEYS[type_id]
    return singular if base == 1 and singular else plural


def missions():
    lines = ["id,typeId,baseNum,expectNum,codeNum,difficulty,rewardValue,description,category"]
    for code in range(1, CODES + 1):
        for k, (type_id, base, expect, difficulty, reward, category) in enumerate(rows_for(code), start=1):
            lines.append(f"{code * 10 + k},{type_id},{base},{expect},{code},{difficulty},{reward},"
                         f"{description(type_id, base)},{category}")
    return "\n".join(lines) + "\n"


def experience():
    lines = ["id,level,expValue,medal"]
    for level in range(1, LEVELS + 1):
        lines.append(f"{level},{level},{10 * level},{level}")
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "Levels"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, text in (("missions.csv", missions()), ("Exp.csv", experience())):
        with open(os.path.join(args.out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
