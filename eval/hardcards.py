"""The harder evaluation's cards: the generator of cardgen.py on the further
countries of countries_more.py and the first ten, with what real cards add:
degrees and family-first names, departments, extensions, post-office boxes,
web addresses with paths, social profiles, logos that hold text, icons before
the contact lines, bands of light text on a dark ground, right-aligned
blocks and second columns, in the fonts of several Debian font packages.

Each card's truth holds the field values of cardgen.py and their parts:
the name's vCard N components, each number's type, E.164 form and
extension, the address parts, the department and the social profiles.
The same seed always gives the same cards.
"""
import cardgen
from cardgen import PAGE_H, PAGE_W, add_parts, company_of, fill, slug, typed_numbers
from countries import COUNTRIES, SLOGANS
from countries_more import COUNTRY_NAMES, EXTRAS, MORE_COUNTRIES, SLOGANS_MORE

HARD_COUNTRIES = list(MORE_COUNTRIES) + list(COUNTRIES)

_T = "/usr/share/fonts/truetype/"
# Font families: regular, bold, italic, light faces, and the average advance
# of a character as a share of the type size.
FAMILIES = {
    "dejavu": (_T + "dejavu/DejaVuSans.ttf", _T + "dejavu/DejaVuSans-Bold.ttf",
               _T + "dejavu/DejaVuSans-Oblique.ttf", _T + "dejavu/DejaVuSans-ExtraLight.ttf", 0.60),
    "liberation-sans": (_T + "liberation/LiberationSans-Regular.ttf",
                        _T + "liberation/LiberationSans-Bold.ttf",
                        _T + "liberation/LiberationSans-Italic.ttf",
                        _T + "liberation/LiberationSans-Regular.ttf", 0.56),
    "liberation-serif": (_T + "liberation/LiberationSerif-Regular.ttf",
                         _T + "liberation/LiberationSerif-Bold.ttf",
                         _T + "liberation/LiberationSerif-Italic.ttf",
                         _T + "liberation/LiberationSerif-Regular.ttf", 0.52),
    "liberation-narrow": (_T + "liberation/LiberationSansNarrow-Regular.ttf",
                          _T + "liberation/LiberationSansNarrow-Bold.ttf",
                          _T + "liberation/LiberationSansNarrow-Italic.ttf",
                          _T + "liberation/LiberationSansNarrow-Regular.ttf", 0.46),
    "noto-sans": (_T + "noto/NotoSans-Regular.ttf", _T + "noto/NotoSans-Bold.ttf",
                  _T + "noto/NotoSans-Italic.ttf", _T + "noto/NotoSans-Regular.ttf", 0.58),
    "noto-serif": (_T + "noto/NotoSerif-Regular.ttf", _T + "noto/NotoSerif-Bold.ttf",
                   _T + "noto/NotoSerif-Italic.ttf", _T + "noto/NotoSerif-Regular.ttf", 0.58),
    "freesans": (_T + "freefont/FreeSans.ttf", _T + "freefont/FreeSansBold.ttf",
                 _T + "freefont/FreeSansOblique.ttf", _T + "freefont/FreeSans.ttf", 0.56),
    "freeserif": (_T + "freefont/FreeSerif.ttf", _T + "freefont/FreeSerifBold.ttf",
                  _T + "freefont/FreeSerifItalic.ttf", _T + "freefont/FreeSerif.ttf", 0.50),
    "open-sans": (_T + "open-sans/OpenSans-Regular.ttf", _T + "open-sans/OpenSans-Bold.ttf",
                  _T + "open-sans/OpenSans-Italic.ttf", _T + "open-sans/OpenSans-Light.ttf", 0.58),
    "open-sans-cond": (_T + "open-sans/OpenSans-CondLight.ttf",
                       _T + "open-sans/OpenSans-CondBold.ttf",
                       _T + "open-sans/OpenSans-CondLightItalic.ttf",
                       _T + "open-sans/OpenSans-CondLight.ttf", 0.46),
}
FACES = {"regular": 0, "bold": 1, "italic": 2, "light": 3}
ICON_FONT = _T + "dejavu/DejaVuSans.ttf"
# Icons drawn before contact lines, by the line's role.
ICONS = {"tel": ["☎", "✆", "T"], "email": ["✉", "@"], "web": ["⌂", "➤"],
         "address": ["⌖", "●"], "social": ["in", "●"]}


def country(key):
    """The country's vocabulary with what the harder cards add."""
    if key in MORE_COUNTRIES:
        c = dict(MORE_COUNTRIES[key])
        c.setdefault("slogans", SLOGANS_MORE[key])
    else:
        c = dict(COUNTRIES[key], **EXTRAS[key])
        c.setdefault("slogans", SLOGANS[key])
    return c


class Person:
    """A name as printed and its vCard N parts."""

    def __init__(self, rng, key, c):
        first, last = rng.choice(c["first"]), rng.choice(c["last"])
        if key == "pl" and first.endswith("a") and last.endswith("ski"):
            last = last[:-1] + "a"
        family = last
        if c.get("double") and rng.random() < 0.4:
            family = last + " " + rng.choice([x for x in c["last"] if x != last])
        prefix = rng.choice(c["prefixes"]) if c.get("prefixes") and rng.random() < 0.2 else ""
        suffix = rng.choice(c["suffixes"]) if c.get("suffixes") and rng.random() < 0.2 else ""
        family_first = rng.random() < c.get("family_first", 0.6 if key == "hk" and " " in first
                                            else 0.0)
        if family_first:
            shown = family.upper() if key in ("jp", "sg") and rng.random() < 0.6 else family
            printed = shown + " " + first
        else:
            printed = first + " " + family
        if prefix:
            printed = prefix + " " + printed
        if suffix:
            printed += rng.choice([", ", " "]) + suffix
        self.first, self.last, self.printed = first, family, printed
        self.parts = {"family": family, "given": first, "additional": "",
                      "prefix": prefix, "suffix": suffix}

    def local_part(self, rng):
        return cardgen.local_part(rng, self.first, self.last.split()[0])


def social_lines(rng, person, brand_slug):
    """Zero to two social-profile lines: (printed text, truth)."""
    handle = slug(person.first) + rng.choice(["", ".", "-", "_"]) + slug(person.last)
    handle = handle.strip(".-_")
    choices = [
        ("linkedin", handle.replace("_", "-"),
         rng.choice(["linkedin.com/in/{h}", "www.linkedin.com/in/{h}",
                     "https://www.linkedin.com/in/{h}", "LinkedIn: linkedin.com/in/{h}"])),
        ("x", handle.replace(".", "_").replace("-", "_"), rng.choice(["@{h}", "x.com/{h}", "X: @{h}",
                                                                     "Twitter: @{h}"])),
        ("instagram", brand_slug, rng.choice(["instagram.com/{h}", "Instagram: @{h}", "IG @{h}"])),
        ("github", handle.replace(".", "-").replace("_", "-"), rng.choice(["github.com/{h}"])),
    ]
    n = 0 if rng.random() < 0.6 else (1 if rng.random() < 0.7 else 2)
    picked = rng.sample(choices, n)
    return [(form.format(h=h), {"service": service, "id": h, "printed": form.format(h=h)})
            for service, h, form in picked]


def make_card(rng, key, index):
    c = country(key)
    person = Person(rng, key, c)
    title = rng.choice(c["titles"])
    dept = rng.choice(c["departments"]) if c.get("departments") and rng.random() < 0.35 else ""
    company, brand, domain = company_of(rng, c)
    host = domain + "." + rng.choice(c["tld"])
    email = person.local_part(rng) + "@" + host
    web = rng.choice(["www." + host, "www." + host, "https://www." + host, host,
                      "http://www." + host, "https://" + host])
    if rng.random() < 0.15:
        web += rng.choice(["/" + slug(person.first), "/en", "/contact", "/team/" + slug(person.first)])

    # Address: street, perhaps a suite, the place, perhaps a box and the country.
    street, parts = fill(rng, rng.choice(c["streets"]), c)
    address, adr = [street], add_parts({}, parts)
    if c.get("suite") and rng.random() < 0.25:
        suite, parts = fill(rng, rng.choice(c["suite"]), c, "extended")
        add_parts(adr, parts)
        address.append(suite)
    if c.get("pobox") and rng.random() < 0.15:
        box, parts = fill(rng, rng.choice(c["pobox"]), c, "pobox")
        add_parts(adr, parts)
        address.append(box)
    place, parts = fill(rng, rng.choice(c["places"]), c, "locality")
    add_parts(adr, parts)
    address.append(place)
    if c.get("postcode_line") and "postcode" not in adr and rng.random() < 0.7:
        line, parts = fill(rng, c["postcode_line"], c, None)
        add_parts(adr, parts)
        address.append(line)
    if c.get("country_name") and "country" not in adr and rng.random() < 0.25:
        address.append(c["country_name"])
        add_parts(adr, {"country": [c["country_name"]]})
    if len(address) == 2 and len(address[0]) + len(address[1]) < 44 and rng.random() < 0.25:
        address = [address[0] + ", " + address[1]]

    # Numbers: (kind, number), the extension of the first.
    V = cardgen.VALIDATOR
    phones = []
    if rng.random() < 0.92:
        phones.append(("tel", V.number(rng, c["phones"], c["region"])))
    if rng.random() < 0.3:
        phones.append(("fax", V.number(rng, c["phones"], c["region"])))
    if rng.random() < 0.65:
        phones.append(("mob", V.number(rng, c["mobiles"], c["region"])))
    extensions = {}
    if phones and phones[0][0] == "tel" and c.get("ext") and rng.random() < 0.25:
        extensions[0] = str(rng.randint(10, 899))
    phone_lines = []
    for i, (k, n) in enumerate(phones):
        text = cardgen.phone_line(rng, k, n, c["labels"])
        if i in extensions:
            text += " " + rng.choice(c["ext"]).format(e=extensions[i])
        phone_lines.append((text, [("TEL", n)], "tel"))
    socials = social_lines(rng, person, slug(brand))

    contact = [(a, [("ADR", a)], "address") for a in address]
    contact_net = [(email, [("EMAIL", email)], "email")]
    show_web = rng.random() < 0.9
    if show_web:
        contact_net.append((web, [("URL", web)], "web"))
    contact_net += [(t, [], "social") for t, _ in socials]
    if len(phone_lines) >= 2 and rng.random() < 0.15:
        (t1, f1, _), (t2, f2, _) = phone_lines[0], phone_lines[1]
        phone_lines = [(t1 + rng.choice(["  ", " · ", " | "]) + t2, f1 + f2, "tel")] + phone_lines[2:]

    slogan = rng.choice(c["slogans"]) if rng.random() < 0.12 else None
    truth = {"FN": person.printed, "ORG": company, "TITLE": title,
             "TEL": [n for _, n in phones], "EMAIL": [email], "URL": [web] if show_web else [],
             "ADR": address, "N": person.parts,
             "TYPED": typed_numbers(phones, c["region"], extensions),
             "ADR_PARTS": adr, "COUNTRY_NAMES": COUNTRY_NAMES[c["region"]],
             "SOCIAL": [s for _, s in socials], "DEPT": dept}

    lines = Layout(rng).lay(person, title, dept, company, brand, phone_lines, contact,
                            contact_net, slogan)
    return {"id": "%s-%03d" % (key, index), "country": key, "region": c["region"],
            "recognizer": c["tess"], "languages": c.get("langs", ["auto"]),
            "language": c.get("langs", ["auto"])[0], "layout": lines.layout,
            "style": lines.style, "lines": lines.lines, "truth": truth}


class Layout:
    """Places the lines of a card in one of the harder layouts."""

    def __init__(self, rng):
        self.rng = rng
        self.family = rng.choice(list(FAMILIES))
        self.lines = []
        self.style = {"family": self.family, "bands": [], "logo": None, "icons": False,
                      "paper": rng.choice(["#ffffff", "#fbf8ef", "#f3efe2", "#eef3f8",
                                           "#f6ecec", "#e8efe6", "#f2f2f2"])}

    def width(self, text, size, face, kerning=0):
        return FAMILIES[self.family][4] * size * len(text) * (1.08 if face == "bold" else 1.0) \
            + kerning * len(text)

    def put(self, text, fields, role, x, y, size, face="regular", right=PAGE_W - 30,
            align="left", light=False, kerning=0, icon=None):
        width = self.width(text, size, face, kerning)
        room = right - x
        while width > room and size > 17:
            size -= 1
            width = self.width(text, size, face, kerning)
        left = right - width if align == "right" else x
        self.lines.append({"text": text, "x": int(left), "y": int(y), "size": size,
                           "face": face, "fields": [list(f) for f in fields], "role": role,
                           "align": align, "right": int(right), "light": light,
                           "kerning": kerning, "icon": icon,
                           "box": [int(left), int(y), int(left + width), int(y + size * 1.2)]})
        return y + size * 1.2

    def head(self, company, brand, x, y, right, light=False, align="left"):
        rng = self.rng
        if rng.random() < 0.4:
            # A logo: a shape with the brand's initials or name in it.
            initials = "".join(w[0] for w in brand.split()[:2]).upper() \
                if rng.random() < 0.5 else brand.upper()
            size = rng.randint(40, 56) if len(initials) <= 3 else rng.randint(30, 40)
            w = self.width(initials, size, "bold") + 30
            lx = right - w if align == "right" else x
            self.style["logo"] = {"text": initials, "x": int(lx), "y": int(y), "w": int(w),
                                  "h": int(size * 1.5), "size": size,
                                  "shape": rng.choice(["box", "round", "circle", "plain"])}
            y += size * 1.5 + 12
        size = rng.randint(24, 34)
        return self.put(company, [("ORG", company)], "company", x, y, size, "bold", right,
                        align, light)

    def lay(self, person, title, dept, company, brand, phone_lines, address, net, slogan):
        rng = self.rng
        self.layout = rng.choice(["band-left", "right-block", "two-col", "band-bottom", "icons"])
        caps = rng.random() < 0.25
        name = person.printed.upper() if caps else person.printed
        kerning = rng.randint(3, 7) if caps else 0
        title_face = "italic" if rng.random() < 0.4 else "regular"
        body_face = "light" if rng.random() < 0.2 else "regular"
        small = rng.randint(20, 25)
        merged = dept and rng.random() < 0.3
        person_lines = [(name, [("FN", person.printed)], "name", rng.randint(30, 38), "bold", kerning)]
        if merged:
            t = title + rng.choice([" | ", ", ", " – "]) + dept
            person_lines.append((t, [("TITLE", title)], "title", rng.randint(20, 25), title_face, 0))
        else:
            person_lines.append((title, [("TITLE", title)], "title", rng.randint(21, 26),
                                 title_face, 0))
            if dept:
                person_lines.append((dept, [], "dept", rng.randint(19, 23), title_face, 0))
        contacts = phone_lines + net + address
        if slogan:
            contacts.append((slogan, [], "other"))
        icons = self.layout == "icons" or rng.random() < 0.25
        self.style["icons"] = icons

        def people(x, y, right, light=False, align="left"):
            for text, fields, role, size, face, k in person_lines:
                y = self.put(text, fields, role, x, y, size, face, right, align, light, k) + 4
            return y

        def column(items, x, y, right, bottom, light=False, align="left"):
            step = min(small * 1.32, (bottom - y) / max(len(items), 1))
            size = min(small, int(step / 1.22))
            offset = 34 if icons and align == "left" else 0
            for text, fields, role in items:
                icon = rng.choice(ICONS[role]) if offset and role in ICONS else None
                self.put(text, fields, role, x + offset, y, size, body_face, right, align,
                         light, icon=icon)
                y += step

        if self.layout == "band-left":
            band = rng.randint(240, 330)
            self.style["bands"].append([0, 0, band, PAGE_H])
            self.head(company, brand, 30, 60, band - 20, light=True)
            y = people(band + 40, 40, PAGE_W - 30) + 14
            column(contacts, band + 40, y, PAGE_W - 30, PAGE_H - 24)
        elif self.layout == "right-block":
            y = self.head(company, brand, 50, 40, 520)
            people(50, max(y + 40, PAGE_H - 200), 520)
            column(contacts, 560, 60, PAGE_W - 40, PAGE_H - 30, align="right")
        elif self.layout == "two-col":
            y = people(50, 36, PAGE_W - 40)
            y = self.head(company, brand, 50, y + 8, PAGE_W - 40) + 16
            left = [l for l in contacts if l[2] in ("tel", "address")]
            right = [l for l in contacts if l[2] not in ("tel", "address")]
            column(left, 50, y, 520, PAGE_H - 20)
            column(right, 560, y, PAGE_W - 30, PAGE_H - 20)
        elif self.layout == "band-bottom":
            top = rng.randint(330, 380)
            self.style["bands"].append([0, top, PAGE_W, PAGE_H])
            y = self.head(company, brand, 50, 30, PAGE_W - 40)
            people(50, y + 12, PAGE_W - 40)
            left = [l for l in contacts if l[2] in ("tel", "address")]
            right = [l for l in contacts if l[2] not in ("tel", "address")]
            column(left, 50, top + 16, 520, PAGE_H - 12, light=True)
            column(right, 560, top + 16, PAGE_W - 30, PAGE_H - 12, light=True)
        else:  # icons: one column with an icon before each contact line
            y = self.head(company, brand, 60, 30, PAGE_W - 40)
            y = people(60, y + 14, PAGE_W - 40) + 10
            column(contacts, 60, y, PAGE_W - 40, PAGE_H - 20)
        return self


def card_json(card):
    """The clean text as a card: one block per column, line boxes as laid out."""
    blocks = {}
    for line in card["lines"]:
        blocks.setdefault(0 if line["box"][0] < 540 else 1, []).append(
            {"text": line["text"], "box": line["box"]})
    # The runner tells the program the language it accepts (--language).
    return {"id": card["id"], "language": "auto",
            "page": {"width": PAGE_W, "height": PAGE_H},
            "blocks": [{"lines": sorted(b, key=lambda l: l["box"][1])}
                       for _, b in sorted(blocks.items())]}
