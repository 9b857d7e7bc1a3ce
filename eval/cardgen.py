#!/usr/bin/env python3
"""Seeded generator of realistic business cards with their ground truth.

For every card it writes, in the output folder:
  <id>.truth.json  every printed line (text, position, type size, font) with
                   the fields it holds, and the card's field values
                   (FN, ORG, TITLE, TEL, EMAIL, URL, ADR);
  <id>.card.json   the clean text as a card for `cardfields parse` (line
                   boxes from the layout, the recognizer's language name);
  <id>.render.json what render.py draws.
The same seed always gives the same cards.
"""
import argparse
import json
import os
import random
import re
import subprocess
import sys
import unicodedata

from countries import COUNTRIES, SLOGANS
from countries_more import COUNTRY_NAMES

PAGE_W, PAGE_H = 1050, 600
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
FONTS = {
    "sans": FONT_DIR + "DejaVuSans.ttf",
    "sans-bold": FONT_DIR + "DejaVuSans-Bold.ttf",
    "serif": FONT_DIR + "DejaVuSerif.ttf",
    "serif-bold": FONT_DIR + "DejaVuSerif-Bold.ttf",
    "condensed": FONT_DIR + "DejaVuSansCondensed.ttf",
    "condensed-bold": FONT_DIR + "DejaVuSansCondensed-Bold.ttf",
}
# Average advance of a character, as a share of the type size.
WIDTH = {"sans": 0.60, "sans-bold": 0.68, "serif": 0.60, "serif-bold": 0.68,
         "condensed": 0.54, "condensed-bold": 0.61}

FOLD = {"ı": "i", "ł": "l", "Ł": "L", "ß": "ss", "ø": "o", "æ": "ae", "İ": "I"}


def ascii_fold(text):
    text = "".join(FOLD.get(c, c) for c in text)
    text = unicodedata.normalize("NFKD", text)
    return "".join(c for c in text if not unicodedata.combining(c))


def slug(text):
    return re.sub(r"[^a-z0-9]", "", ascii_fold(text).lower())


def digits(rng, pattern):
    out = []
    for c in pattern:
        if c == "d":
            out.append(str(rng.randint(0, 9)))
        elif c == "L":
            out.append(rng.choice("ABCEGHJKLMNPRSTVWXZ"))
        else:
            out.append(c)
    return "".join(out)


class Validator:
    """Asks `baseline --valid` whether a number is valid for its region."""

    def __init__(self, path):
        self.proc = subprocess.Popen([path, "--valid"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True) if path else None

    def number(self, rng, patterns, region):
        for _ in range(60):
            n = digits(rng, rng.choice(patterns))
            if self.proc is None:
                return n
            self.proc.stdin.write(region + "\t" + n + "\n")
            self.proc.stdin.flush()
            if self.proc.stdout.readline().startswith("1"):
                return n
        return n

    def e164(self, number, region):
        """The number's E.164 form, or "" when it is not a valid number."""
        if self.proc is None:
            return ""
        self.proc.stdin.write(region + "\t" + number + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline().split()
        return answer[1] if len(answer) > 1 and answer[0] == "1" else ""


VALIDATOR = Validator(None)


# Address template marks (countries_more.py describes them).
PARTS = {"S": "street", "E": "extended", "B": "pobox", "L": "locality", "R": "region",
         "Z": "postcode", "C": "country", "X": None}
ADR_PARTS = ["pobox", "extended", "street", "locality", "region", "postcode", "country"]
MARK = re.compile(r"\[([SEBLRZCX]):([^\]]*)\]")


def fill(rng, template, c, default="street"):
    """A template filled in: the printed text and its address parts."""
    values = {
        "n": str(rng.randint(1, 250)), "s": str(rng.randint(2, 60) * 10 + rng.randint(0, 9)),
        "f": str(rng.randint(2, 28)), "k": str(rng.randint(1, 5)),
        "b": rng.choice(c.get("buildings", ["Central"])),
        "z": digits(rng, c["zip"]) if c["zip"] else "",
    }
    if "«" in template:
        template = re.sub("«([^»]*)»", lambda m: digits(rng, m.group(1)), template)
    # A postcode outside a mark is marked as one.
    pieces, at = [], 0
    for m in MARK.finditer(template):
        pieces += [template[at:m.start()].replace("{z}", "[Z:{z}]"), m.group(0)]
        at = m.end()
    template = "".join(pieces) + template[at:].replace("{z}", "[Z:{z}]")
    text = template.format(**values).strip()
    parts = {}
    for m in MARK.finditer(text):
        if PARTS[m.group(1)]:
            parts.setdefault(PARTS[m.group(1)], []).append(m.group(2).strip())
    rest = re.sub(r"^[\s,\-/|()]+|[\s,\-/|(]+$", "", MARK.sub("", text))
    if rest and default and default not in parts:
        parts[default] = [rest]
    return MARK.sub(lambda m: m.group(2), text).strip(), parts


def add_parts(address, parts):
    """Adds a line's address parts to the card's (pieces of a part joined by ", ")."""
    for key, pieces in parts.items():
        address[key] = ", ".join(([address[key]] if address.get(key) else []) + pieces)
    return address


class Person:
    def __init__(self, rng, key, c):
        first = rng.choice(c["first"])
        last = rng.choice(c["last"])
        if key == "pl" and first.endswith("a") and last.endswith("ski"):
            last = last[:-1] + "a"
        if key == "hk" and " " in first and rng.random() < 0.6:
            printed = last + " " + first  # "Wong Ka Ming"
        elif key == "es" and rng.random() < 0.4:
            second = rng.choice([x for x in c["last"] if x != last])
            printed = first + " " + last + " " + second
        else:
            printed = first + " " + last
        prefix = ""
        if c.get("prefixes") and rng.random() < 0.2:
            prefix = rng.choice(c["prefixes"])
            printed = prefix + " " + printed
        self.first, self.last, self.printed = first, last, printed
        family = printed[len(prefix):].strip()
        family = family[len(first):].strip() if family.startswith(first + " ") else last
        # The name's parts as a vCard N gives them.
        self.parts = {"family": family, "given": first, "additional": "",
                      "prefix": prefix, "suffix": ""}

    def local_part(self, rng):
        return local_part(rng, self.first, self.last)


def local_part(rng, first, last):
    """An e-mail local part from a name: first.last, f.last, firstlast, ..."""
    f, l = slug(first), slug(last)
    style = rng.random()
    if style < 0.45:
        return f + "." + l
    if style < 0.65:
        return f[0] + "." + l
    if style < 0.78:
        return f + l
    if style < 0.88:
        return f[0] + l
    if style < 0.95:
        return f
    return rng.choice(["info", "sales", "office", "contact"])


def company_of(rng, c):
    stems = c["stems"]
    a, b = rng.choice(stems[0]), rng.choice(stems[1])
    form = rng.choice(c["forms"])
    if a == b:
        b = stems[1][0]
    name = a + " " + b
    if form:
        sep = ", " if form.startswith("Inc") and rng.random() < 0.3 else " "
        name += sep + form
    domain_words = rng.choice([[a, b], [a], [a, b]])
    domain = "".join(slug(w) for w in domain_words)
    return name, a, domain


def phone_line(rng, kind, number, label_table):
    if rng.random() < 0.15 and kind == "tel":
        return number
    label = rng.choice(label_table[kind])
    if not label.endswith(":") and rng.random() < 0.25:
        label += ":"
    return label + " " + number


TEL_TYPES = {"tel": "voice", "fax": "fax", "mob": "cell"}


def typed_numbers(phones, region, extensions=None):
    """The truth of each number: its type, its E.164 form and extension."""
    extensions = extensions or {}
    return [{"number": n, "type": TEL_TYPES[k], "e164": VALIDATOR.e164(n, region),
             "ext": extensions.get(i, "")} for i, (k, n) in enumerate(phones)]


def make_card(rng, key, index):
    c = COUNTRIES[key]
    person = Person(rng, key, c)
    title = rng.choice(c["titles"])
    company, brand, domain = company_of(rng, c)
    tld = rng.choice(c["tld"])
    host = domain + "." + tld
    email = person.local_part(rng) + "@" + host
    web = rng.choice(["www." + host, "www." + host, "https://www." + host, host,
                      "http://www." + host])
    if web == host and rng.random() < 0.5:
        web = "www." + host

    # Address lines.
    street, parts = fill(rng, rng.choice(c["streets"]), c)
    address, adr = [street], add_parts({}, parts)
    if c["suite"] and rng.random() < 0.35:
        suite, parts = fill(rng, rng.choice(c["suite"]), c, "extended")
        add_parts(adr, parts)
        if rng.random() < 0.5:
            address[0] += ", " + suite
        else:
            address.append(suite)
    place, parts = fill(rng, rng.choice(c["places"]), c, "locality")
    address.append(place)
    add_parts(adr, parts)
    if key in ("de", "fr", "it", "es", "nl", "pl") and rng.random() < 0.15:
        address.append({"de": "Deutschland", "fr": "France", "it": "Italia",
                        "es": "España", "nl": "Nederland", "pl": "Polska"}[key])
        add_parts(adr, {"country": [address[-1]]})
    if rng.random() < 0.15 and len(address) == 2 and len(address[0]) + len(address[1]) < 40:
        address = [address[0] + ", " + address[1]]

    # Telephone lines: (kind, number).
    phones = []
    if rng.random() < 0.95:
        phones.append(("tel", VALIDATOR.number(rng, c["phones"], c["region"])))
    if rng.random() < 0.45:
        base = phones[0][1] if phones else VALIDATOR.number(rng, c["phones"], c["region"])
        fax = base[:-1] + str((int(base[-1]) + 1) % 10) if rng.random() < 0.6 else \
            VALIDATOR.number(rng, c["phones"], c["region"])
        phones.append(("fax", fax))
    if rng.random() < 0.6:
        phones.append(("mob", VALIDATOR.number(rng, c["mobiles"], c["region"])))

    # Printed lines with their fields: (text, fields, role).
    contact = []
    for a in address:
        contact.append((a, [("ADR", a)], "address"))
    phone_lines = [(phone_line(rng, k, n, c["labels"]), [("TEL", n)], "tel") for k, n in phones]
    email_line = (email, [("EMAIL", email)], "email")
    web_line = (web, [("URL", web)], "web")
    two = rng.random()
    if two < 0.12 and len(phones) >= 2:
        (t1, f1, _), (t2, f2, _) = phone_lines[0], phone_lines[1]
        phone_lines = [(t1 + rng.choice(["  ", " · ", " | "]) + t2, f1 + f2, "tel")] + phone_lines[2:]
    elif two < 0.22 and phone_lines:
        t1, f1, _ = phone_lines.pop(0)
        email_line = (t1 + rng.choice(["  ", "   ", " | "]) + email, f1 + [("EMAIL", email)], "tel+email")
    elif two < 0.32 and len(email) + len(web) < 40:
        sep = rng.choice(["  ", " | ", " · "])
        email_line = (email + sep + web, [("EMAIL", email), ("URL", web)], "email+web")
        web_line = None
    contact += phone_lines
    contact.append(email_line)
    if web_line and rng.random() < 0.85:
        contact.append(web_line)

    logo = brand.upper() if rng.random() < 0.3 else None
    slogan = rng.choice(SLOGANS[key]) if rng.random() < 0.12 else None
    truth = {"FN": person.printed, "ORG": company, "TITLE": title,
             "TEL": [n for _, n in phones], "EMAIL": [email],
             "URL": [web] if (web_line is None or web_line in contact) else [],
             "ADR": address,
             "N": person.parts,
             "TYPED": typed_numbers(phones, c["region"]),
             "ADR_PARTS": adr, "COUNTRY_NAMES": COUNTRY_NAMES[c["region"]],
             "SOCIAL": [], "DEPT": ""}

    layout = rng.choice(["column", "column", "two", "split"])
    font = rng.choice(["sans", "sans", "serif", "condensed"])
    bold = font + "-bold"
    lines = []

    def put(text, fields, role, x, y, size, face, right=PAGE_W - 40):
        width = WIDTH[face] * size * len(text)
        while x + width > right and size > 16:
            size -= 1
            width = WIDTH[face] * size * len(text)
        lines.append({"text": text, "x": int(x), "y": int(y), "size": size,
                      "font": face, "fields": [list(f) for f in fields], "role": role,
                      "box": [int(x), int(y), int(x + width), int(y + size * 1.17)]})
        return y + size * 1.17

    def head(x, y, right):
        if logo:
            y = put(logo, [], "logo", x, y, rng.randint(54, 66), bold, right) + 8
            y = put(company, [("ORG", company)], "company", x, y, rng.randint(22, 26), font, right)
        else:
            y = put(company, [("ORG", company)], "company", x, y, rng.randint(32, 40), bold, right)
        return y

    small = rng.randint(22, 25)
    if layout == "column":
        y = head(60, 36, PAGE_W - 40) + 22
        y = put(person.printed, [("FN", person.printed)], "name", 60, y, rng.randint(34, 40), bold) + 2
        y = put(title, [("TITLE", title)], "title", 60, y, rng.randint(24, 27), font) + 18
        rows = len(contact) + (1 if slogan else 0)
        step = min(small * 1.3, (PAGE_H - 24 - y) / max(rows, 1))
        for text, fields, role in contact:
            put(text, fields, role, 60, y, min(small, int(step / 1.2)), font)
            y += step
        if slogan:
            put(slogan, [], "other", 60, y, min(small, int(step / 1.2)), font)
    elif layout == "two":
        y = head(60, 40, PAGE_W - 40) + 50
        y = put(person.printed, [("FN", person.printed)], "name", 60, y, rng.randint(30, 36), bold, 520) + 4
        y = put(title, [("TITLE", title)], "title", 60, y, rng.randint(22, 25), font, 520)
        if slogan:
            put(slogan, [], "other", 60, PAGE_H - 60, 22, font, 520)
        y = 200 if logo is None else 230
        step = min(small * 1.3, (PAGE_H - 30 - y) / max(len(contact), 1))
        for text, fields, role in contact:
            put(text, fields, role, 560, y, min(small, int(step / 1.2)), font)
            y += step
    else:  # split: name and company above, contacts in two columns below
        y = put(person.printed, [("FN", person.printed)], "name", 60, 40, rng.randint(34, 40), bold) + 2
        y = put(title, [("TITLE", title)], "title", 60, y, rng.randint(23, 26), font) + 20
        y = head(60, y, PAGE_W - 40) + 30
        left = [l for l in contact if l[2] in ("address", "tel")]
        right = [l for l in contact if l[2] not in ("address", "tel")]
        if slogan:
            right.append((slogan, [], "other"))
        rows = max(len(left), len(right), 1)
        step = min(small * 1.3, (PAGE_H - 24 - y) / rows)
        size = min(small - 1, int(step / 1.2))
        for col, x, r in ((left, 60, 525), (right, 560, PAGE_W - 30)):
            yy = y
            for text, fields, role in col:
                put(text, fields, role, x, yy, size, font, r)
                yy += step
    return {"id": "%s-%03d" % (key, index), "country": key, "region": c["region"],
            "recognizer": c["tess"],
            # The host is told the recognizer's language: English leaves the
            # country open ("eng"), the others name it.
            "language": "eng" if c["tess"] == "eng" else key, "layout": layout, "lines": lines, "truth": truth}


def card_json(card):
    """The clean text as a card: one block per column, line boxes as laid out."""
    blocks = {}
    for line in card["lines"]:
        blocks.setdefault(0 if line["x"] < 500 else 1, []).append(
            {"text": line["text"], "box": line["box"]})
    return {"id": card["id"], "language": card["language"],
            "page": {"width": PAGE_W, "height": PAGE_H},
            "blocks": [{"lines": sorted(b, key=lambda l: l["box"][1])}
                       for _, b in sorted(blocks.items())]}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--per-country", type=int, default=10)
    ap.add_argument("--countries", default=",".join(COUNTRIES))
    ap.add_argument("--out", required=True)
    ap.add_argument("--validator", help="`baseline` program: print valid numbers only")
    ap.add_argument("--hard", action="store_true",
                    help="the harder cards of hardcards.py (photographed in photo.py)")
    args = ap.parse_args()
    global VALIDATOR
    VALIDATOR = Validator(args.validator)
    os.makedirs(args.out, exist_ok=True)
    if args.hard:
        # hardcards imports this module by name: let it find this one.
        sys.modules.setdefault("cardgen", sys.modules[__name__])
        import hardcards
        make, clean = hardcards.make_card, hardcards.card_json
        salt = "hard-"
    else:
        make, clean, salt = make_card, card_json, ""
    for key in args.countries.split(","):
        rng = random.Random("%s%d-%s" % (salt, args.seed, key))
        for i in range(args.per_country):
            card = make(rng, key, i)
            base = os.path.join(args.out, card["id"])
            with open(base + ".truth.json", "w", encoding="utf-8") as f:
                json.dump(card, f, ensure_ascii=False, indent=1)
            with open(base + ".card.json", "w", encoding="utf-8") as f:
                json.dump(clean(card), f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
