"""The game's rules, written again from the rules themselves, to check every step of a play.

Each check takes the game before an action, works out what the rules make of it,
and compares that with the game after it and with what the driver printed. A
difference stops the play with both sides, so that a transcript is only made
from a game that did what it should.
"""

from game import BUILDINGS, FOILS, MEC_BIG, MODELS, PUBLICITY, PUBLICITY_ORDER, Order, \
    amount, repair_cost

NO_ROOM = "Sorry, you have too less place in your building!"
GOALS = [
    # level test, message, page afterwards (None: unchanged)
    (lambda s, big: s.level == 0 and s.saldo > 99999, "CONGRATULATIONS!! YOU DID IT!!!", None),
    (lambda s, big: s.level == 1 and s.saldo > 9999, "CONGRATULATIONS!! Level 1 completed!",
     "TabSheet7"),
    (lambda s, big: s.level == 2 and s.saldo > 19999, "CONGRATULATIONS!! Level 2 completed!",
     "TabSheet7"),
    (lambda s, big: s.level == 3 and s.saldo > 29999, "CONGRATULATIONS!! Level 3 completed!",
     "TabSheet7"),
    (lambda s, big: s.level == 4 and big, "CONGRATULATIONS!! Level 4 completed!", "TabSheet7"),
    (lambda s, big: s.level == 5 and s.stock_count == 0, "CONGRATULATIONS!! Level 5 completed!",
     "TabSheet7"),
    (lambda s, big: s.level == 6 and s.saldo > 199999, "CONGRATULATIONS!! Level 6 completed!",
     "TabSheet7"),
    (lambda s, big: s.level == 7 and s.saldo > 999999,
     "CONGRATULATIONS!! You completed the whole game!!! You`re the best!!!", "TabSheet7"),
    (lambda s, big: s.level != 7 and s.saldo < -9999, "SORRY YOU ARE BANKRUPT!!!", None),
    (lambda s, big: s.level == 7 and s.saldo < -49999, "SORRY YOU ARE BANKRUPT!!!", None),
]
WIDTH_TO_FOIL = {300: 2, 400: 3, 500: 4, 600: 5, 800: 6, 1000: 7, 1200: 8}


class RuleBroken(AssertionError):
    pass


class Rules:
    def __init__(self, driver):
        self.d = driver
        self.catalog = {}

    # --- the item catalogue, asked once per item -----------------------------------------

    def item(self, k, field):
        if (k, field) not in self.catalog:
            self.catalog[(k, field)] = self.d.state("Catalog[%d].%s" % (k, field))
        return self.catalog[(k, field)]

    def stock_line(self, k, o):
        return "%02d. %d %s" % (k, o.qty, self.item(o.item, "Plural"))

    # --- comparing ------------------------------------------------------------------------

    def fail(self, what, expected, actual):
        raise RuleBroken("%s: expected %r, the game has %r" % (what, expected, actual))

    def same(self, what, expected, actual):
        if expected != actual:
            self.fail(what, expected, actual)

    def compare(self, exp, act, random_shop=False, random_promo=False, offers=True):
        for name in ("saldo", "day", "day_tick", "ticks_per_day", "house", "places", "level",
                     "stock_count", "stock_total", "chosen_house", "price_level", "page", "clock"):
            self.same(name, getattr(exp, name), getattr(act, name))
        for p in range(1, 9):
            self.same("Slots[%d]" % p, exp.slots[p].key(), act.slots[p].key())
        self.same("FoilStock", exp.foil_stock, act.foil_stock)
        self.same("HouseFree", exp.house_free, act.house_free)
        self.same("Stock", [o.key() for o in exp.stock[1:]], [o.key() for o in act.stock[1:]])
        if offers and exp.offers is not None and act.offers is not None:
            self.same("OfferCount", exp.offer_count, act.offer_count)
            self.same("OfferCursor", exp.offer_cursor, act.offer_cursor)
            self.same("Offers", [o.key() for o in exp.offers[1:]],
                      [o.key() for o in act.offers[1:]])
        if random_shop:
            for m in range(1, 16):
                if act.shop_price[m] not in (0,) + MODELS[m].prices:
                    self.fail("ShopPrice[%d] after a restock" % m, MODELS[m].prices,
                              act.shop_price[m])
        else:
            self.same("ShopPrice", exp.shop_price, act.shop_price)
        promo = (act.promo_foil, act.promo_rolls, act.promo_price)
        if random_promo:
            if not any(Rules.promo_of(r) == promo for r in range(9999)):
                self.fail("a drawn promotion", "one of the draws 0..9998", promo)
        else:
            self.same("promotion", (exp.promo_foil, exp.promo_rolls, exp.promo_price), promo)

    @staticmethod
    def promo_of(r):
        rolls = (r % 7 + 2) * 100
        price = rolls * (3 if r < 2000 else 7 if r > 7000 else 5)
        return (r % 8 + 1, rolls, price)

    def show(self, name):
        return self.d.run("show " + name, record=False)

    def check_displays(self, s):
        """The header, the day bar and the stock list as the state says."""
        self.same("Label143", 'Label143: text="BALANCE: $%s" visible=1 enabled=1' %
                  amount(s.saldo, 11), self.show("Label143")[0])
        self.same("Label144", 'Label144: text="Day %d" visible=1 enabled=1' % s.day,
                  self.show("Label144")[0])
        self.same("Gauge16", "Gauge16: visible=1 enabled=1 max=%d pos=%d" %
                  (s.ticks_per_day, s.day_tick), self.show("Gauge16")[0])
        lines = self.show("ListBox1")[1:]
        expected = ['  %d: "%s"' % (k, self.stock_line(k, s.stock[k]))
                    for k in range(1, s.stock_count + 1)]
        self.same("ListBox1", expected, lines)

    @staticmethod
    def messages(printed):
        return [line for line in printed if not line.startswith("clock off after")]

    # --- the clock ------------------------------------------------------------------------

    def ticks(self, before, after, printed, n):
        s = before.copy()
        said = []
        ran = 0
        restock = promo = False
        goal = None
        while ran < n and s.clock:
            ran += 1
            s.day_tick += 1
            big = False
            for p in range(1, 9):
                slot = s.slots[p]
                if slot.model == MEC_BIG:
                    big = True
                if not slot.running:
                    continue
                m = MODELS[slot.model]
                slot.condition -= m.wear
                if slot.condition < 1:
                    said.append("message: You lost a machine")
                    self.take_back(s, p)
                    slot.model = 0
                    continue
                slot.topack -= m.speed
                slot.done = slot.jobqty - slot.topack
                if slot.topack <= 0:
                    slot.topack, slot.done = 0, slot.jobqty
                    s.saldo += slot.jobprice
                    slot.running = 0
                    slot.jobqty = slot.jobitem = 0
            if s.day_tick > s.ticks_per_day:
                s.day_tick = 0
                s.day += 1
                if s.day > 0:
                    if s.day % 7 == 0 and 1 <= s.house <= 6:
                        s.saldo -= BUILDINGS[s.house][2]
                    if s.shop_restock_days > 0 and s.day % s.shop_restock_days == 0:
                        restock = True
                    if s.promo_days > 0 and s.day % s.promo_days == 0:
                        promo = True
                for k in range(1, s.stock_count + 1):
                    o = s.stock[k]
                    o.days -= 1
                    if o.days < 0:
                        penalty = int(o.price / 5)
                        said.append("message: The order %d is over time! A penalty of $%d!" %
                                    (k, penalty))
                        s.saldo -= penalty
            for test, text, page in GOALS:
                if test(s, big):
                    goal = text
                    said.append("message: " + text)
                    s.clock = False
                    if page:
                        s.page = page
                    break
        if ran < n and not s.clock:
            said.append("clock off after %d ticks" % ran)
        self.same("what tick %d printed" % n, said, printed)
        if restock:
            s.shop_price = after.shop_price
        if promo:
            s.promo_foil, s.promo_rolls, s.promo_price = (after.promo_foil, after.promo_rolls,
                                                          after.promo_price)
        self.compare(s, after, random_shop=restock, random_promo=promo)
        self.check_displays(after)
        if promo:
            self.same("Label100", 'Label100: text="%d rolls %s for $%s" visible=1 enabled=1' %
                      (after.promo_rolls, FOILS[after.promo_foil], amount(after.promo_price, 5)),
                      self.show("Label100")[0])
        if goal and goal.startswith("CONGRATULATIONS!! Level") and after.level <= 3:
            self.same("Memo1 after the goal", False, self.visible("Memo1"))
        return goal

    def visible(self, name):
        return " visible=1" in self.show(name)[0]

    def take_back(self, s, p):
        slot = s.slots[p]
        slot.running = 0
        s.stock_count += 1
        o = Order(slot.topack, slot.jobitem, slot.jobdays, slot.jobprice, slot.jobfoil)
        s.stock.append(o)
        s.stock_total += o.qty
        slot.jobqty = slot.jobitem = 0
        s.foil_stock[o.foil] += (o.qty + 89) // 100

    # --- the player's actions ---------------------------------------------------------------

    def unchanged(self, before, after, printed, page=None, clock=None, what="this"):
        s = before.copy()
        if page:
            s.page = page
        if clock is not None:
            s.clock = clock
        self.same("what %s printed" % what, [], printed)
        self.compare(s, after)

    def accept(self, before, after, printed):
        s = before.copy()
        idle = s.offer_cursor == 0
        o = s.idle_offer if idle else s.offers[s.offer_cursor]
        storage = BUILDINGS[s.house][1] if s.house else 0
        if s.stock_total + o.qty > storage or s.stock_count >= 99:
            self.same("ACCEPT refused", ["message: " + NO_ROOM], printed)
            self.compare(s, after)
            return
        self.same("what ACCEPT printed", [], printed)
        s.stock_count += 1
        s.stock_total += o.qty
        s.stock.append(Order(*o.key()))
        if not idle:
            if s.offer_cursor < s.offer_count:
                s.offers[s.offer_cursor] = s.offers[s.offer_count]
            s.offers.pop()
            s.offer_count -= 1
            if s.offer_cursor > s.offer_count:
                s.offer_cursor = s.offer_count
        self.compare(s, after)

    def arrow(self, before, after, printed, forward):
        s = before.copy()
        if forward:
            if s.offer_cursor < s.offer_count:
                s.offer_cursor += 1
            else:
                if s.offer_cursor == s.offer_count:
                    s.offer_cursor = 1
                if s.offer_count == 0:
                    s.offer_cursor = 0
        else:
            if s.offer_cursor > 1:
                s.offer_cursor -= 1
            else:
                if s.offer_count == 0:
                    s.offer_cursor = 0
                if s.offer_cursor == 1:
                    s.offer_cursor = s.offer_count
        self.unchanged(s, after, printed, what="an arrow")

    def load(self, before, after, printed, p, k):
        s = before.copy()
        slot = s.slots[p]
        m = MODELS[slot.model]
        o = s.stock[k]
        if slot.jobitem > 0:
            said = "Sorry, but you can wrap only one product at the time!"
        elif not m.fits(o.foil):
            said = "Sorry, but your machine can not handle that type of foil (%s)!" % FOILS[o.foil]
        elif s.foil_stock[o.foil] < o.rolls():
            said = "Sorry, but you have not enough %s foil for this task!" % FOILS[o.foil]
        else:
            said = None
        if said:
            self.same("the refused load", ["message: " + said], printed)
            self.compare(s, after)
            return
        self.same("what the load printed", [], printed)
        s.foil_stock[o.foil] -= o.rolls()
        slot.jobqty, slot.jobitem, slot.jobdays, slot.jobprice, slot.jobfoil = (
            o.qty, o.item, o.days, o.price, o.foil)
        slot.topack, slot.done = o.qty, 0
        if k < s.stock_count:
            s.stock[k] = s.stock[s.stock_count]
        s.stock.pop()
        s.stock_count -= 1
        s.stock_total = sum(e.qty for e in s.stock[1:])
        self.compare(s, after)
        self.same("Label190 after a load", 'Label190: text="-" visible=1 enabled=1',
                  self.show("Label190")[0])

    def start(self, before, after, printed, p):
        s = before.copy()
        if s.slots[p].model != 0 and s.slots[p].jobqty != 0:
            s.slots[p].running = 1
        self.unchanged(s, after, printed, what="start")

    def repair(self, before, after, printed, p):
        s = before.copy()
        slot = s.slots[p]
        cost = repair_cost(slot.model, slot.condition)
        if cost > s.saldo:
            self.same("the refused repair",
                      ["message: Sorry, your balance is too low for repairing this machine!"],
                      printed)
        else:
            self.same("what the repair printed", ["message: Repaired at $%d" % cost], printed)
            s.saldo -= cost
            slot.condition = MODELS[slot.model].full
        self.compare(s, after)
        return cost

    def foil_lot(self, before, after, printed, foil, lot):
        s = before.copy()
        cost = lot * s.foil_price[foil]
        if cost > s.saldo:
            self.same("the refused lot",
                      ["message: Sorry, but you have no money enough to buy this foil!"], printed)
        else:
            self.same("what the lot printed", [], printed)
            s.saldo -= cost
            s.foil_stock[foil] += lot
        self.compare(s, after)

    def promo(self, before, after, printed):
        s = before.copy()
        if s.saldo < s.promo_price:
            self.same("the refused promotion",
                      ["message: Sorry, but you have no money enough to buy all this foil!"],
                      printed)
        else:
            self.same("what the promotion printed", [], printed)
            s.saldo -= s.promo_price
            s.foil_stock[s.promo_foil] += s.promo_rolls
        self.compare(s, after)

    def buy(self, before, after, printed, model):
        s = before.copy()
        price = s.shop_price[model]
        free = s.free_places()
        if price > s.saldo:
            said = ["message: Sorry, you are not rich enough to buy this!"]
        elif not free:
            said = ["message: Sorry, you have no place enough for this machine!"]
        else:
            said = []
            s.slots[free[0]].model = model
            s.slots[free[0]].condition = MODELS[model].full
            s.saldo -= price
            s.page, s.clock = "TabSheet2", True
        self.same("what BUY printed", said, printed)
        self.compare(s, after)

    def choose_house(self, before, after, printed, b):
        s = before.copy()
        if s.house_free[b] == 1:
            s.chosen_house = b
        self.unchanged(s, after, printed, what="a building picture")

    def hire(self, before, after, printed):
        s = before.copy()
        b = s.chosen_house
        places = BUILDINGS[b][0]
        if places == s.places:
            said = ["message: Sorry, you`re already hiring that building!"]
        elif len(s.machines()) > places:
            said = ["message: Sorry, but this building has too less place for all your machines!"]
        else:
            said = []
            s.house, s.places = b, places
            s.page, s.clock = "TabSheet2", True
        self.same("what HIRE printed", said, printed)
        self.compare(s, after)

    def publicity(self, before, after, printed, options):
        s = before.copy()
        self.same("what EXECUTE printed", [], printed)
        if s.offer_count > 1:
            survivors = s.offers[3::2]
            s.offers = [None] + survivors
            s.offer_count = (before.offer_count - 1) // 2
            self.same("offers left by the thinning", s.offer_count, len(survivors))
        made = after.offers[s.offer_count + 1:]
        if after.offer_count < 200:
            self.check_new_offers(made, [o for o in PUBLICITY_ORDER if o in options],
                                  s.price_level)
        s.offers = s.offers + made
        s.offer_count = after.offer_count
        s.offer_cursor = s.offer_count
        s.saldo -= sum(PUBLICITY[o].cost for o in options)
        s.page, s.clock = "TabSheet2", True
        self.compare(s, after)
        for o in options:
            self.same(PUBLICITY[o].box + " after EXECUTE", False,
                      " checked=1" in self.show(PUBLICITY[o].box)[0])

    def offer_from(self, o, option, price_level):
        opt = PUBLICITY[option]
        n, step = opt.qty
        span, first = opt.days
        spread, addend = opt.price
        kind = self.item(o.item, "Kind")
        width = self.item(o.item, "Width")
        return (o.qty % step == 0 and step <= o.qty <= n * step
                and first <= o.days < first + span
                and (opt.kinds is None or kind in opt.kinds)
                and o.foil == WIDTH_TO_FOIL.get(width, 1)
                and o.price in [(sp + price_level + addend + o.foil) * o.qty // 90 * 5
                                for sp in range(spread)])

    def check_new_offers(self, made, options, price_level):
        """The new offers come option after option, each within its option's bounds."""
        # The ways to have made the offers so far: (option, offers of that option).
        ways = {(-1, 0)}
        for o in made:
            nxt = set()
            for k, count in ways:
                if k >= 0 and count < PUBLICITY[options[k]].draws and \
                        self.offer_from(o, options[k], price_level):
                    nxt.add((k, count + 1))
                for later in range(k + 1, len(options)):
                    if self.offer_from(o, options[later], price_level):
                        nxt.add((later, 1))
            ways = nxt
            if not ways:
                self.fail("new offer", "an offer of %s" % options, o.key())

    def level_start(self, s, level, difficulty):
        """The values a level button sets, as its table gives them."""
        table = {
            1: (8000, [100] * 8, (60, 40, 20), 0, 9),
            2: (10000, [10] * 8, (45, 35, 20), 0, 6),
            3: (10000, [0] * 8, (40, 30, 20), 1, 0),
            4: (20000, [100] * 8, (35, 25, 20), 1, 0),
            5: (10000, None, (35, 25, 20), 1, 0),
            6: (None, None, (35, 25, 20), 1, 0),
            7: (0, [None, None] + [5000] * 6, (40, 30, 20), 1, 0),
        }
        saldo, foils, days, free6, hints = table[level]
        self.same("Level", level, s.level)
        if saldo is not None:
            self.same("Saldo", saldo, s.saldo)
        for f in range(1, 9):
            if foils is not None and foils[f - 1] is not None:
                self.same("FoilStock[%d]" % f, foils[f - 1], s.foil_stock[f])
        self.same("TicksPerDay", days[difficulty - 1], s.ticks_per_day)
        self.same("HouseFree[6]", free6, s.house_free[6])
        self.same("page", "TabSheet2", s.page)
        self.same("clock", True, s.clock)
        self.same("Label164 shown", free6 == 0, self.visible("Label164"))
        self.same("Memo1 shown", hints > 0, self.visible("Memo1"))
        if level == 7:
            for p, c in enumerate((1, 5, 1, 2, 8, 6, 4000, 5), 1):
                self.same("Slots[%d].Condition" % p, c, s.slots[p].condition)
        self.check_displays(s)
