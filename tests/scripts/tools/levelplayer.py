#!/usr/bin/env python3
"""Plays a level through rollopack-script and writes the commands it sent as a script.

    levelplayer.py --driver build/dev/bin/rollopack-script --level 3 --seed 1 \
        --out tests/scripts/level3-play.script

The player works only through the window: the buttons, check boxes, the stock
list and the drop-down list of the pages, with `tick N` between its turns. It
reads the game with `state` and `show`, which the script does not keep. After a
turn it ticks until the next thing it wants to act on: a job done, a machine to
repair, or at most a day. Every step is checked against the rules (rules.py), and
the finished script is played once more to see that it gives the same game.
"""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

from driver import Driver, quiet_env
from game import BUILDING_PICTURES, BUILDINGS, BUY, FOIL_LOTS, FOILS, LEVEL_BUTTONS, LOAD, \
    MEC_BIG, MODELS, PUBLICITY, REPAIR, START, Snapshot, repair_cost
from rules import Rules


class Plan:
    """What the player does beyond packing, level by level."""

    def __init__(self, publicity=(), reserve=0, grow_above=0, buildings=(), buy_mec_big=False,
                 milestone_days=5, machines=(15, 14, 13), max_days=400, big_lots=False,
                 keep=20000, rich_publicity=None, min_qty=0, work_days=0.8):
        self.publicity = list(publicity)  # options bought together when work runs out
        self.reserve = reserve  # balance kept for rent and foil
        self.grow_above = grow_above  # buys machines above this balance (0: never)
        # (building, balance above which it is hired, only when the places are full)
        self.buildings = list(buildings)
        self.buy_mec_big = buy_mec_big
        self.milestone_days = milestone_days
        self.machines = machines
        self.max_days = max_days
        self.big_lots = big_lots  # foil by the hundred only
        self.keep = keep  # balance left after buying a machine
        self.rich_publicity = rich_publicity  # (balance, options) for a richer workshop
        self.min_qty = min_qty  # smaller offers are not worth a load
        self.work_days = work_days  # publicity when less work than this is left


PLANS = {
    1: Plan(milestone_days=2),
    2: Plan(publicity=["national radio"], reserve=2000, milestone_days=3),
    3: Plan(publicity=["national radio", "local television"], reserve=2000,
            buildings=[(4, 15000, False)], milestone_days=5),
    4: Plan(publicity=["national radio", "local television"], reserve=2000, buy_mec_big=True,
            milestone_days=3),
    5: Plan(milestone_days=2),
    6: Plan(publicity=["local television", "national television"], reserve=5000,
            grow_above=25000, keep=10000, machines=(13, 15, 14),
            buildings=[(5, 40000, True), (6, 60000, True)], milestone_days=20, big_lots=True,
            rich_publicity=(30000, ["national television", "international television"]),
            min_qty=2000, work_days=2),
    7: Plan(publicity=["national television", "international television"], reserve=-30000,
            grow_above=60000, milestone_days=20, big_lots=True, min_qty=1000,
            work_days=2),
}


class Player:
    def __init__(self, driver, level):
        self.d = driver
        self.rules = Rules(driver)
        self.level = level
        self.plan = PLANS[level]
        self.next_milestone = 0
        self.s = None

    # --- acting through the window, each step checked ------------------------------------

    def read(self):
        self.s = Snapshot.read(self.d)

    def act(self, command, check, *args):
        before = self.s
        printed = self.d.run(command)
        self.read()
        return check(before, self.s, printed, *args)

    def plain(self, command, page=None, clock=None):
        """A click that changes no game value: a page, a check box, the drop-down list."""
        self.act(command, lambda b, a, p: self.rules.unchanged(b, a, p, page=page, clock=clock,
                                                               what=command))

    def go(self, button, page, clock=None):
        """A page button: the clock runs on the main page only, unless told otherwise."""
        self.plain("click " + button, page=page, clock=page == "TabSheet2" if clock is None
                   else clock)

    def plural(self, item):
        return self.rules.item(item, "Plural")

    # --- what the player knows -------------------------------------------------------------

    def spendable(self):
        return self.s.saldo - self.plan.reserve

    def worn(self, p):
        slot = self.s.slots[p]
        m = MODELS[slot.model]
        return slot.condition < max(300 * m.wear, m.full // 5)

    def fitting(self, foil):
        return [p for p in self.s.machines() if MODELS[self.s.slots[p].model].fits(foil)]

    def work_ticks(self, foil, extra=0):
        """Ticks the machines that take this foil need for what waits for them."""
        fitting = self.fitting(foil)
        speed = sum(MODELS[self.s.slots[p].model].speed for p in fitting)
        if speed == 0:
            return None
        pieces = extra
        for o in self.s.stock[1:]:
            if any(MODELS[self.s.slots[p].model].fits(o.foil) for p in fitting):
                pieces += o.qty
        for p in fitting:
            if self.s.slots[p].jobitem > 0:
                pieces += self.s.slots[p].topack
        return pieces / speed

    def can_take(self, o):
        if o.qty < self.plan.min_qty:
            return False
        storage = BUILDINGS[self.s.house][1] if self.s.house else 0
        if self.s.stock_total + o.qty > storage or self.s.stock_count >= 99:
            return False
        ticks = self.work_ticks(o.foil, o.qty)
        # In time, with a day to spare, as far as the machines that take it can tell.
        return ticks is not None and ticks <= (o.days - 1) * self.s.day_length()

    # --- a turn -------------------------------------------------------------------------

    def grow(self):
        plan, s = self.plan, self.s
        if plan.buy_mec_big and s.shop_price[MEC_BIG] > 0 and s.saldo >= s.shop_price[MEC_BIG] \
                and s.free_places():
            self.d.blank()
            self.d.comment("Day %d: the MEC-BIG is in the shop for $%d: buy it" %
                           (s.day, s.shop_price[MEC_BIG]))
            self.go("ColorButton3", "TabSheet3")
            self.act("click " + BUY[MEC_BIG], self.rules.buy, MEC_BIG)
            return
        for building, above, when_full in plan.buildings:
            # A bigger store, or the next building once the places are full.
            if s.house < building and s.saldo > above and not (when_full and s.free_places()):
                self.d.blank()
                self.d.comment("Day %d: hire building %d (%d places, storage %d, rent $%d)" %
                               ((s.day, building) + BUILDINGS[building]))
                self.go("ColorButton2", "TabSheet5")
                self.act("click " + BUILDING_PICTURES[building], self.rules.choose_house,
                         building)
                self.act("click ColorButton9", self.rules.hire)
                break
        if plan.grow_above == 0 or self.s.saldo <= plan.grow_above:
            return
        first = True
        for m in plan.machines:
            while (self.s.free_places() and self.s.shop_price[m] > 0
                   and self.s.saldo - self.s.shop_price[m] >= plan.keep):
                if first:
                    self.d.blank()
                    first = False
                self.d.comment("Day %d: buy a %s for $%d" %
                               (self.s.day, MODELS[m].name, self.s.shop_price[m]))
                self.go("ColorButton3", "TabSheet3")
                self.act("click " + BUY[m], self.rules.buy, m)

    def repair(self):
        for p in self.s.machines():
            if not self.worn(p):
                continue
            slot = self.s.slots[p]
            cost = repair_cost(slot.model, slot.condition)
            if self.spendable() >= cost and cost <= self.s.saldo:
                self.d.comment("Repair place %d (%s, condition %d)" %
                               (p, MODELS[slot.model].name, slot.condition))
                self.act("click " + REPAIR[p], self.rules.repair, p)

    def accept(self):
        said = False
        while True:
            n, c = self.s.offer_count, self.s.offer_cursor
            targets = [j for j in range(1, n + 1) if self.can_take(self.s.offers[j])]
            if not targets:
                return
            # The nearest one by the arrows, which wrap around.
            j = min(targets, key=lambda j: min((j - c) % n, (c - j) % n))
            if not said:
                self.d.comment("Accept the offers the machines can pack in time")
                said = True
            if (j - c) % n <= (c - j) % n:
                for _ in range((j - c) % n):
                    self.act("click SpeedButton26", self.rules.arrow, True)
            else:
                for _ in range((c - j) % n):
                    self.act("click SpeedButton25", self.rules.arrow, False)
            self.act("click ColorButton4", self.rules.accept)

    def publicity(self):
        if not self.plan.publicity:
            return
        # New work when the machines would run dry within the day.
        speed = sum(MODELS[self.s.slots[p].model].speed for p in self.s.machines())
        if speed == 0 or self.s.work_left() > speed * self.s.day_length() * self.plan.work_days:
            return
        options = list(self.plan.publicity)
        if self.plan.rich_publicity and self.s.saldo >= self.plan.rich_publicity[0]:
            options = list(self.plan.rich_publicity[1])
        while options and self.spendable() < sum(PUBLICITY[o].cost for o in options):
            options.pop()
        if not options:
            return
        self.d.blank()
        self.d.comment("Day %d: publicity (%s) for $%d" % (
            self.s.day, ", ".join(options), sum(PUBLICITY[o].cost for o in options)))
        self.go("ColorButton52", "TabSheet4")
        for o in options:
            self.plain("click " + PUBLICITY[o].box)
        self.act("click ColorButton7", self.rules.publicity, options)
        self.accept()

    def choose(self, p, taken=()):
        """The order with the nearest deadline that the machine takes."""
        model = MODELS[self.s.slots[p].model]
        best = None
        for k in range(1, self.s.stock_count + 1):
            o = self.s.stock[k]
            if k not in taken and model.fits(o.foil) and (
                    best is None or o.days < self.s.stock[best].days):
                best = k
        return best

    def buy_foil(self, needs):
        """One trip to the wrap roll shop for the rolls the stock list needs."""
        s = self.s
        buys = []
        # The shop wants the money there, whatever reserve the plan allows.
        money = min(self.spendable(), s.saldo)
        for f, rolls in sorted(needs.items()):
            short = rolls - s.foil_stock[f]
            if short <= 0:
                continue
            if (f == s.promo_foil and s.promo_price < s.promo_rolls * s.foil_price[f]
                    and s.promo_rolls <= 4 * short + 100 and money >= s.promo_price):
                buys.append(("promo", f))
                money -= s.promo_price
                short -= s.promo_rolls
            while short > 0:
                lot = 100 if short > 60 or self.plan.big_lots else 10
                if money < lot * s.foil_price[f]:
                    break
                buys.append((lot, f))
                money -= lot * s.foil_price[f]
                short -= lot
        if not buys:
            return
        bought = {}
        for lot, f in buys:
            rolls = s.promo_rolls if lot == "promo" else lot
            bought[f] = bought.get(f, 0) + rolls
        self.d.comment("Foil for the stock list: %s" % ", ".join(
            "%d rolls %s" % (bought[f], FOILS[f]) for f in sorted(bought)) +
            (" (with the promotion)" if any(lot == "promo" for lot, _ in buys) else ""))
        self.go("ColorButton1", "TabSheet6")
        combo = None
        for lot, f in buys:
            if lot == "promo":
                self.act("click ColorButton15", self.rules.promo)
                continue
            if combo != f:
                self.plain("type ComboBox1 %s - $%d" % (FOILS[f], s.foil_price[f]))
                combo = f
            self.act("click " + FOIL_LOTS[lot], self.rules.foil_lot, f, lot)
        self.go("ColorButton11", "TabSheet2")

    def load(self):
        order = sorted(self.s.machines(), key=lambda p: -MODELS[self.s.slots[p].model].speed)
        planned, taken = [], set()
        for p in order:
            if self.s.slots[p].jobitem == 0:
                k = self.choose(p, taken)
                if k is not None:
                    taken.add(k)
                    planned.append(p)
        needs = {}
        for k in taken:
            o = self.s.stock[k]
            needs[o.foil] = needs.get(o.foil, 0) + o.rolls()
        if any(self.s.foil_stock[f] < r for f, r in needs.items()):
            # One trip for the whole stock list, not only for the next jobs.
            needs = {}
            for o in self.s.stock[1:]:
                needs[o.foil] = needs.get(o.foil, 0) + o.rolls()
            self.buy_foil(needs)
        for p in planned:
            k = self.choose(p)
            if k is None:
                continue
            o = self.s.stock[k]
            if self.s.foil_stock[o.foil] < o.rolls():
                continue
            self.d.comment("Place %d takes %s (%s, %d days, $%d)" % (
                p, self.rules.stock_line(k, o), FOILS[o.foil], o.days, o.price))
            self.plain("select ListBox1 %d" % k)
            self.rules.same("Label190 after selecting line %d" % k,
                            'Label190: text="%s" visible=1 enabled=1' % FOILS[o.foil],
                            self.d.run("show Label190", record=False)[0])
            self.act("click " + LOAD[p], self.rules.load, p, k)
            self.start_machine(p, quiet=True)
        for p in order:
            self.start_machine(p)

    def start_machine(self, p, quiet=False):
        slot = self.s.slots[p]
        # A machine about to be lost waits for its repair.
        if slot.jobitem == 0 or slot.running or slot.condition <= 50 * MODELS[slot.model].wear:
            return
        if not quiet:
            self.d.comment("Start place %d with its %d %s" % (p, slot.topack,
                                                                self.plural(slot.jobitem)))
        self.act("click " + START[p], self.rules.start, p)

    def ticks_to_next_event(self):
        steps = [self.s.day_length()]
        for p in self.s.machines():
            slot = self.s.slots[p]
            m = MODELS[slot.model]
            if slot.running:
                steps.append(math.ceil(slot.topack / m.speed))
                threshold = max(300 * m.wear, m.full // 5)
                if slot.condition >= threshold:
                    steps.append((slot.condition - threshold) // m.wear + 1)
                else:
                    steps.append(max(1, (slot.condition - 50 * m.wear) // m.wear))
        return max(1, min(steps))

    def milestone(self):
        if self.s.day >= self.next_milestone:
            self.d.run("state Day")
            self.d.run("state Saldo")
            step = self.plan.milestone_days
            self.next_milestone = (self.s.day // step + 1) * step

    def turn(self):
        self.milestone()
        self.grow()
        self.repair()
        self.accept()
        self.publicity()
        self.load()
        n = self.ticks_to_next_event()
        return self.act("tick %d" % n, self.rules.ticks, n)

    def start(self):
        self.d.comment("Level %d at NORMAL, played from its button through the window." %
                       self.level)
        self.d.comment("NEW GAME, NORMAL, the level button.")
        self.read()
        self.go("ColorButton49", "TabSheet7", clock=True)
        self.plain("click VrAnimate2")
        self.d.run("click " + LEVEL_BUTTONS[self.level])
        self.read()
        self.rules.level_start(self.s, self.level, 2)
        self.d.comment("The main page, and the day length of NORMAL")
        self.d.run("page")
        self.d.run("state TicksPerDay")

    def play(self):
        self.start()
        first_day = self.s.day
        while True:
            goal = self.turn()
            if goal and goal.startswith("CONGRATULATIONS"):
                break
            if goal:
                raise RuntimeError(goal)
            if self.s.day - first_day > self.plan.max_days:
                raise RuntimeError("not won in %d days" % self.plan.max_days)
        self.d.blank()
        self.d.comment("The goal: the levels page, the clock stopped.")
        self.d.run("state Day")
        self.d.run("state Saldo")
        self.d.run("page")
        self.d.run("clock")
        return self.s.day - first_day


def game_copy(bin_dir):
    work = tempfile.mkdtemp(prefix="levelplayer-")
    app = os.path.join(work, "game")
    os.mkdir(app)
    for entry in os.listdir(bin_dir):
        src = os.path.join(bin_dir, entry)
        if os.path.isdir(src):
            shutil.copytree(src, os.path.join(app, entry))
        elif "." in entry:
            shutil.copy(src, app)
    save = os.path.join(app, "save", "rlp.sav")
    if os.path.exists(save):
        os.remove(save)
    return work, app


def replay(driver, script, seed, bin_dir):
    """What the script prints when played by itself from a fresh game folder."""
    work, app = game_copy(bin_dir)
    try:
        done = subprocess.run([driver, "--appdir", app, "--seed", str(seed), script],
                              capture_output=True, text=True, timeout=600, check=True,
                              env=quiet_env())
    finally:
        shutil.rmtree(work)
    return done.stdout


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    ap.add_argument("--level", type=int, required=True)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    bin_dir = os.path.dirname(os.path.abspath(args.driver))

    work, app = game_copy(bin_dir)
    d = Driver(args.driver, app, args.seed)
    try:
        days = Player(d, args.level).play()
    finally:
        d.close()
        shutil.rmtree(work)
    with open(args.out, "w") as f:
        f.write("\n".join(["# seed: %d" % args.seed] + d.lines) + "\n")
    if replay(args.driver, args.out, args.seed, bin_dir) != "\n".join(d.transcript) + "\n":
        sys.exit("%s does not play the same game again" % args.out)
    ticks = sum(int(line.split()[1]) for line in d.lines if line.startswith("tick "))
    commands = sum(1 for line in d.lines if line and line[0] != "#")
    said = [line for line in d.transcript if line.startswith("message: ")]
    late = sum(1 for line in said if "over time" in line)
    lost = sum(1 for line in said if "lost a machine" in line)
    refused = sum(1 for line in said if "Sorry" in line)
    print("level %d seed %d: won in %d days, %d commands, %d ticks, %d transcript lines; "
          "%d late, %d lost, %d refused" % (args.level, args.seed, days, commands, ticks,
                                            len(d.transcript), late, lost, refused))


if __name__ == "__main__":
    main()
