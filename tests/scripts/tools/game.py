"""The game's catalogues and controls, and a snapshot of a running game read through the driver."""

import copy


class Model:
    def __init__(self, name, speed, full, wear, prices, min_foil, max_foil):
        self.name, self.speed, self.full, self.wear = name, speed, full, wear
        self.prices, self.min_foil, self.max_foil = prices, min_foil, max_foil

    @property
    def list_price(self):
        return self.prices[2]

    def fits(self, foil):
        return self.min_foil <= foil <= self.max_foil


MODELS = {
    1: Model("BABY-SL", 10, 1000, 1, (700, 800, 1000, 1200, 1400), 1, 3),
    2: Model("BABY-3246", 15, 2000, 1, (1500, 1800, 2000, 2200, 2500), 1, 3),
    3: Model("EVO-3246", 16, 2000, 1, (2000, 2200, 2500, 2800, 3000), 1, 4),
    4: Model("EVO-4255", 17, 2000, 2, (2500, 2700, 3000, 3500, 4000), 1, 5),
    5: Model("DIBI-4255", 18, 5000, 2, (4000, 4200, 4500, 5000, 5500), 1, 5),
    6: Model("DIBI-6084", 19, 5000, 2, (6000, 6200, 6500, 7000, 7500), 3, 6),
    7: Model("DIBI-80150", 20, 5000, 2, (7000, 7500, 8000, 8500, 9000), 3, 8),
    8: Model("ESPERT-5040", 30, 10000, 3, (5500, 6200, 7000, 7500, 8000), 1, 3),
    9: Model("ESPERT-7555", 35, 10000, 4, (8000, 8500, 9000, 9500, 10000), 1, 6),
    10: Model("ESPERT-11580", 40, 10000, 5, (10000, 10500, 11000, 11500, 12000), 3, 8),
    11: Model("MEC-A", 50, 20000, 6, (8500, 9200, 10000, 10800, 11500), 1, 3),
    12: Model("MEC-B", 60, 20000, 10, (13500, 14000, 15000, 15500, 16500), 1, 4),
    13: Model("MEC-C", 70, 50000, 14, (18500, 19200, 20000, 21200, 22500), 1, 5),
    14: Model("MEC-D", 80, 100000, 17, (32500, 33500, 35000, 36000, 37500), 3, 6),
    15: Model("MEC-BIG", 100, 100000, 20, (42000, 46000, 50000, 55000, 60000), 3, 8),
}
MEC_BIG = 15

# Building: places, storage, rent.
BUILDINGS = {1: (1, 1000, 400), 2: (2, 5000, 800), 3: (3, 10000, 1500),
             4: (4, 20000, 2000), 5: (6, 40000, 3500), 6: (8, 100000, 5000)}
FOILS = {1: "F200", 2: "F300", 3: "F400", 4: "F500", 5: "F600", 6: "F800", 7: "F1000",
         8: "F1200"}

# The controls of the eight machine places.
LOAD = [None, "SpeedButton13", "SpeedButton1", "SpeedButton4", "SpeedButton7",
        "SpeedButton10", "SpeedButton16", "SpeedButton19", "SpeedButton22"]
START = [None, "SpeedButton14", "SpeedButton2", "SpeedButton5", "SpeedButton8",
         "SpeedButton11", "SpeedButton17", "SpeedButton20", "SpeedButton23"]
REPAIR = [None, "ColorButton16", "ColorButton20", "ColorButton24", "ColorButton28",
          "ColorButton32", "ColorButton36", "ColorButton40", "ColorButton44"]
CONDITION_GAUGES = [None, "Gauge18", "Gauge3", "Gauge5", "Gauge7", "Gauge9", "Gauge11",
                    "Gauge13", "Gauge15"]
# The BUY button of each model's card.
BUY = {1: "ColorButton55", 2: "ColorButton56", 3: "ColorButton57", 4: "ColorButton58",
       5: "ColorButton59", 6: "ColorButton64", 7: "ColorButton63", 8: "ColorButton62",
       9: "ColorButton61", 10: "ColorButton60", 11: "ColorButton65", 12: "ColorButton66",
       13: "ColorButton67", 14: "ColorButton68", 15: "ColorButton69"}
BUILDING_PICTURES = [None, "Image30", "Image31", "Image32", "Image33", "Image34", "Image35"]
LEVEL_BUTTONS = [None, "ColorButton5", "ColorButton71", "ColorButton73", "ColorButton74",
                 "ColorButton75", "ColorButton76", "ColorButton77"]
FOIL_LOTS = {1: "ColorButton12", 10: "ColorButton13", 100: "ColorButton14"}


class Publicity:
    def __init__(self, box, cost, draws, kinds, qty, days, price):
        self.box, self.cost, self.kinds = box, cost, kinds
        self.draws = draws  # at most
        # (n, step), (span, first), (spread, addend)
        self.qty, self.days, self.price = qty, days, price


# In the order EXECUTE works through them.
PUBLICITY = {
    "magazine": Publicity("CheckBox1", 10, 3, ("div", "food"), (20, 50), (10, 5), (4, 2)),
    "toy magazine": Publicity("CheckBox2", 20, 4, ("toy",), (20, 50), (10, 10), (4, 2)),
    "appliance magazine": Publicity("CheckBox3", 40, 5, ("app",), (40, 50), (10, 15),
                                    (6, 1)),
    "internet": Publicity("CheckBox10", 50, 3, None, (40, 50), (20, 5), (6, 2)),
    "local radio": Publicity("CheckBox7", 250, 6, None, (20, 100), (25, 5), (6, 2)),
    "national radio": Publicity("CheckBox8", 1000, 12, None, (30, 100), (25, 10), (6, 1)),
    "international radio": Publicity("CheckBox9", 2000, 24, None, (25, 150), (25, 15),
                                     (6, 2)),
    "local television": Publicity("CheckBox4", 1000, 10, None, (30, 200), (25, 15), (6, 2)),
    "national television": Publicity("CheckBox5", 4000, 33, None, (30, 300), (25, 15),
                                     (8, 1)),
    "international television": Publicity("CheckBox6", 8000, 50, None, (100, 500),
                                          (25, 25), (7, 2)),
}
PUBLICITY_ORDER = list(PUBLICITY)


class Order:
    FIELDS = ("Qty", "Item", "Days", "Price", "Foil")

    def __init__(self, qty, item, days, price, foil):
        self.qty, self.item, self.days, self.price, self.foil = qty, item, days, price, foil

    def key(self):
        return (self.qty, self.item, self.days, self.price, self.foil)

    def rolls(self):
        return (self.qty + 99) // 100


class Slot:
    FIELDS = ("Model", "Running", "Condition", "ToPack", "Done", "JobQty", "JobItem", "JobDays",
              "JobPrice", "JobFoil")

    def key(self):
        return tuple(getattr(self, f.lower()) for f in Slot.FIELDS)


class Snapshot:
    """The game's values as `state` prints them, with the page and the clock."""

    SCALARS = ("Saldo", "Day", "DayTick", "TicksPerDay", "House", "Places", "Level", "StockCount",
               "StockTotal", "OfferCount", "OfferCursor", "PromoFoil", "PromoRolls", "PromoPrice",
               "ShopRestockDays", "PromoDays", "ChosenHouse", "PriceLevel")

    @staticmethod
    def read(d, offers=True):
        s = Snapshot()
        names = list(Snapshot.SCALARS)
        names += ["Slots[%d].%s" % (p, f) for p in range(1, 9) for f in Slot.FIELDS]
        names += ["FoilStock[%d]" % f for f in range(1, 9)]
        names += ["FoilPrice[%d]" % f for f in range(1, 9)]
        names += ["ShopPrice[%d]" % m for m in range(1, 16)]
        names += ["HouseFree[%d]" % b for b in range(1, 7)]
        v = d.states(names)
        for n in Snapshot.SCALARS:
            setattr(s, _snake(n), v[n])
        s.slots = [None]
        for p in range(1, 9):
            slot = Slot()
            for f in Slot.FIELDS:
                setattr(slot, f.lower(), v["Slots[%d].%s" % (p, f)])
            s.slots.append(slot)
        s.foil_stock = [None] + [v["FoilStock[%d]" % f] for f in range(1, 9)]
        s.foil_price = [None] + [v["FoilPrice[%d]" % f] for f in range(1, 9)]
        s.shop_price = [None] + [v["ShopPrice[%d]" % m] for m in range(1, 16)]
        s.house_free = [None] + [v["HouseFree[%d]" % b] for b in range(1, 7)]
        idle = d.states(["IdleOffer.%s" % f for f in Order.FIELDS])
        s.idle_offer = Order(*(idle["IdleOffer.%s" % f] for f in Order.FIELDS))
        s.stock = _orders(d, "Stock", s.stock_count)
        s.offers = _orders(d, "Offers", s.offer_count) if offers else None
        s.page = d.page()
        s.clock = d.clock_on()
        return s

    def copy(self):
        return copy.deepcopy(self)

    # What the player needs to know.
    def machines(self):
        return [p for p in range(1, self.places + 1) if self.slots[p].model > 0]

    def free_places(self):
        return [p for p in range(1, self.places + 1) if self.slots[p].model == 0]

    def day_length(self):
        return self.ticks_per_day + 1

    def work_left(self):
        pieces = self.stock_total
        for p in range(1, 9):
            if self.slots[p].jobitem > 0:
                pieces += self.slots[p].topack
        return pieces


def _snake(name):
    out = ""
    for i, ch in enumerate(name):
        if ch.isupper() and i:
            out += "_"
        out += ch.lower()
    return out


def _orders(d, array, count):
    names = ["%s[%d].%s" % (array, k, f) for k in range(1, count + 1) for f in Order.FIELDS]
    v = d.states(names)
    return [None] + [Order(*(v["%s[%d].%s" % (array, k, f)] for f in Order.FIELDS))
                     for k in range(1, count + 1)]


def repair_cost(model, condition):
    m = MODELS[model]
    # Halves to the even dollar, as Python's round does.
    return round((m.full - condition) / m.full * (m.list_price // 8))


def amount(value, width):
    """The "%N.0n" formats in the en_US locale."""
    return ("{:,}".format(value)).rjust(width)
