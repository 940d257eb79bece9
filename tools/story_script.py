#!/usr/bin/env python3
"""Writes a headless script that plays the story from a fresh save up to a
day, as a player would, and checks that every day from FIRST on shows its own
bubble, question and result (so no slot replays another day's text), and that
every bonus chain offered on the way plays its own levels.

It answers each day with the first or second answer in turn, unless that
answer would end the week (then the other), never takes a rewarded answer,
takes every week reward, closes the rate-us popup, declines the chains
offered before FIRST and accepts the later ones.

    python3 tools/story_script.py FIRST LAST > tests/scripts/FILE.txt

FIRST and LAST are 1-based day numbers. Run from the repository root.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
STORY = os.path.join(ROOT, "assets", "story")
RATE_US_WEEK = 3  # the week of the rate-us popup (remote value rateus_show_week)
STATS = ("MotherMood", "BabyHealth", "Morality")


def record(name):
    with open(os.path.join(STORY, "levels", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def quoted(text):
    return '"%s"' % text


class Player:
    def __init__(self, first):
        self.first = first
        self.lines = []
        self.rated = False

    def out(self, *lines):
        self.lines.extend(lines)

    def answer(self, data, stats, preferred, check):
        """Plays one level's talk; returns the stats after the answer."""
        wait = math.ceil(data.get("staging", {}).get("questionStartDelay", 6.0)) + 1
        self.out("wait %d" % wait)
        if check:
            if data["isDialog"]:
                self.out("expect text DialogText " + quoted(data["newDialogTexts"][0]))
            if data["isThought"]:
                self.out("expect text ThoughtText " + quoted(data["newThoughtTexts"][0]))
            self.out("expect text QuestionText " + quoted(data["newQuestionTexts"][0]))
        choices = [preferred, 1 - preferred]
        for choice in choices:
            option = data["options"][choice]
            after = [min(150, max(0, s + option["optionChange%sValueAggressive" % name]))
                     for s, name in zip(stats, STATS)]
            if min(after) >= 1:
                break
        self.out("tap Option%dButton" % (choice + 1))
        if check:
            self.out("expect text ResultText " + quoted(option["newResultTexts"][0]))
        self.out("tap NextLevelButton")
        return after

    def chain(self, start, bonus, check):
        name = start
        while name in bonus:
            entry = bonus[name]
            self.out("expect state levelName %s(Clone)" % name)
            self.answer(record(entry["levelData"]), [100, 100, 100], 0, check)
            name = entry["nextLevel"]

    def play(self, days, bonus, last):
        stats = [100, 100, 100]
        self.out("wait 3")  # the game scene loads behind the loading screen
        for day in days[:last]:
            index = day["index"]
            check = index + 1 >= self.first
            if index % 3 == 0:
                stats = [100, 100, 100]
                if index > 0:
                    self.out("", "# --- Week %d ---" % (index // 3), "tap StartButton")
            self.out("expect state levelName %s(Clone)" % day["template"])
            stats = self.answer(record(day["levelData"]), stats, index % 2, check)
            if index // 3 == RATE_US_WEEK and not self.rated:
                self.out("tap NotNowButton")
                self.rated = True
            if index % 3 == 2:
                self.out("tap RewardButton")
            if day["isSpecialBonusOnEnd"]:
                if check:
                    self.out("tap StartSpecialLevelButton")
                    self.chain(day["nextLevel"], bonus, check)
                else:
                    self.out("tap NoThanksButton")
        self.out("expect state currentLevel %d" % last)


def main():
    first, last = int(sys.argv[1]), int(sys.argv[2])
    with open(os.path.join(STORY, "levels.json"), encoding="utf-8") as f:
        story = json.load(f)
    days = sorted(story["days"], key=lambda d: d["index"])
    bonus = {b["template"]: b for b in story.get("bonus", [])}
    player = Player(first)
    player.play(days, bonus, last)
    print("# Written by tools/story_script.py %d %d: the story played from a fresh save to day %d;" % (
        first, last, last))
    print("# from day %d on, every day and bonus level must show its own bubble, question and result." % first)
    print("\n".join(player.lines))


if __name__ == "__main__":
    main()
