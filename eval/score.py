"""Reading vCards back into field values and scoring them against the
ground truth.

Field level. Each kind is scored over all cards: a found value that equals
a true value of the same card (each true value taken once) is a hit;
precision is hits over found values, recall hits over true values, F1 their
harmonic mean. "overall" adds the counts of all kinds. Values are compared
after these normalisations, the same for every system:
  FN, ORG, TITLE, ADR  case and white space ignored; ADR values are the
                       printed lines (the LABEL parameter, else the street
                       component's lines);
  TEL                  digits only, a "(0)" trunk prefix and an extension
                       left out; the national and the E.164 digits both count;
  EMAIL                case ignored;
  URL                  case, the scheme and a final slash ignored; a URL that
                       is one of the card's social profiles is left out.

Structured (the parts an address book imports), scored the same way:
  N          the five components of vCard N all right (case, blanks and
             commas between prefixes ignored);
  TEL typed  a number in E.164 form (tel:+…, an extension as ;ext=) with its
             type (voice, fax or cell);
  ADR parts  each component of the first ADR on its own (post-office box,
             extended, street, locality, region, postcode, country; a
             postcode's country prefix "D-" ignored; the country by any of
             its names or its ISO code);
  URL exact  as printed: scheme (when printed), host and path;
  SOCIAL     SOCIALPROFILE or X-SOCIALPROFILE, as service and user name;
  DEPT       the organisation unit (ORG's second component).
Rates on what was found: names found (FN right) whose N is right; numbers
found whose E.164 form and type are right; addresses found whose postcode
and locality stand in their own components; URLs found that are as printed.
"""
import re

KINDS = ["FN", "ORG", "TITLE", "TEL", "EMAIL", "URL", "ADR"]
LIST_KINDS = {"TEL", "EMAIL", "URL", "ADR"}
N_PARTS = ["family", "given", "additional", "prefix", "suffix"]
ADR_PARTS = ["pobox", "extended", "street", "locality", "region", "postcode", "country"]
STRUCTURED = ["N", "TEL typed", "URL exact", "SOCIAL", "DEPT"] + ["ADR " + p for p in ADR_PARTS]
RATES = ["N right, of names found", "E.164 and type right, of numbers found",
         "postcode and locality apart, of addresses found", "as printed, of URLs found"]


def _unescape(value):
    out, i = [], 0
    while i < len(value):
        c = value[i]
        if c == "\\" and i + 1 < len(value):
            n = value[i + 1]
            out.append("\n" if n in "nN" else n)
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def _split_unescaped(value, sep):
    parts, cur, i = [], [], 0
    while i < len(value):
        c = value[i]
        if c == "\\" and i + 1 < len(value):
            cur.append(value[i:i + 2])
            i += 2
            continue
        if c == sep:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(c)
        i += 1
    parts.append("".join(cur))
    return parts


def _split_property(line):
    """name, params {NAME: [values]}, value of one unfolded content line."""
    quoted, cut = False, len(line)
    for i, c in enumerate(line):
        if c == '"':
            quoted = not quoted
        elif c == ":" and not quoted:
            cut = i
            break
    head, value = line[:cut], line[cut + 1:]
    pieces, cur, quoted = [], "", False
    for c in head:
        if c == '"':
            quoted = not quoted
        if c == ";" and not quoted:
            pieces.append(cur)
            cur = ""
        else:
            cur += c
    pieces.append(cur)
    name = pieces[0].split(".")[-1].upper()
    params = {}
    for p in pieces[1:]:
        k, _, v = p.partition("=")
        v = v.strip('"')
        if k.upper() == "LABEL":
            params["LABEL"] = [v]
        else:
            params.setdefault(k.upper(), []).extend(x.strip('"').lower() for x in v.split(","))
    return name, params, value


def _label_lines(label):
    """The lines of an RFC 6868 LABEL parameter."""
    out, i = [], 0
    while i < len(label):
        if label[i] == "^" and i + 1 < len(label):
            out.append({"n": "\n", "^": "^", "'": '"'}.get(label[i + 1], "^" + label[i + 1]))
            i += 2
        else:
            out.append(label[i])
            i += 1
    return [l for l in "".join(out).split("\n") if l.strip()]


def _empty():
    card = {k: ([] if k in LIST_KINDS else "") for k in KINDS}
    card.update({"N": None, "TYPED": [], "ADR_PARTS": None, "SOCIAL": [], "DEPT": "", "UID": ""})
    return card


def read_vcards(text):
    """Field values and their parts of every vCard in `text`, in order."""
    cards, cur = [], None
    lines = []
    for raw in text.replace("\r\n", "\n").split("\n"):
        if raw.startswith((" ", "\t")) and lines:
            lines[-1] += raw[1:]
        else:
            lines.append(raw)
    for line in lines:
        if not line:
            continue
        name, params, value = _split_property(line)
        if name == "BEGIN":
            cur = _empty()
        elif name == "END":
            if cur is not None:
                cards.append(cur)
            cur = None
        elif cur is None:
            continue
        elif name in ("FN", "TITLE", "UID"):
            cur[name] = _unescape(value)
        elif name == "ORG":
            units = [_unescape(u) for u in _split_unescaped(value, ";")]
            cur["ORG"] = units[0]
            cur["DEPT"] = ", ".join(u for u in units[1:] if u.strip())
        elif name == "N":
            comps = [_unescape(c) for c in _split_unescaped(value, ";")] + [""] * 5
            cur["N"] = dict(zip(N_PARTS, comps[:5]))
        elif name == "TEL":
            types = set(params.get("TYPE", []))
            cur["TEL"].append(_unescape(value))
            cur["TYPED"].append({"types": types, "value": _unescape(value)})
        elif name in ("EMAIL", "URL"):
            cur[name].append(_unescape(value))
        elif name in ("SOCIALPROFILE", "X-SOCIALPROFILE"):
            service = (params.get("SERVICE-TYPE") or params.get("TYPE") or [""])[0]
            cur["SOCIAL"].append((service, _unescape(value)))
        elif name == "ADR":
            comps = [_unescape(c) for c in _split_unescaped(value, ";")] + [""] * 7
            if cur["ADR_PARTS"] is None:
                cur["ADR_PARTS"] = dict(zip(ADR_PARTS, comps[:7]))
            if "LABEL" in params:
                cur["ADR"] += _label_lines(params["LABEL"][0])
            else:
                street = _split_unescaped(value, ";")
                street = street[2] if len(street) > 2 else value
                cur["ADR"] += [_unescape(p) for p in _split_unescaped(street, ",") if p.strip()]
    return cards


# --- field level -----------------------------------------------------------

_EXT = re.compile(r"(;ext=\d+|\s*(ext\.?|extn\.?|x|#)\s*\d+)\s*$", re.I)


def normalise(kind, value):
    v = value.strip()
    if kind == "TEL":
        v = v[4:] if v.lower().startswith("tel:") else v
        return re.sub(r"\D", "", _EXT.sub("", v).replace("(0)", ""))
    if kind == "EMAIL":
        return v.lower()
    if kind == "URL":
        v = re.sub(r"^[a-z]+://", "", v.lower())
        return v.rstrip("/")
    return re.sub(r"\s+", "", v).casefold()


def values(fields, kind):
    v = fields.get(kind, [] if kind in LIST_KINDS else "")
    items = v if isinstance(v, list) else ([v] if v else [])
    return [n for n in (normalise(kind, x) for x in items) if n]


def truth_values(truth, kind):
    """Each true value as the set of forms that count for it."""
    if kind == "TEL" and truth.get("TYPED"):
        return [{normalise("TEL", t["number"])} | ({t["e164"][1:]} if t["e164"] else set())
                for t in truth["TYPED"]]
    return [{v} for v in values(truth, kind)]


def match(true_sets, found):
    """Pairs each found value with a true one: (hits, true sets left, wrong)."""
    left, wrong, hits = list(true_sets), [], []
    for x in found:
        for i, t in enumerate(left):
            if x in t:
                hits.append((x, left.pop(i)))
                break
        else:
            wrong.append(x)
    return hits, left, wrong


class Counts:
    def __init__(self, names):
        self.hit = {k: 0 for k in names}
        self.found = {k: 0 for k in names}
        self.true = {k: 0 for k in names}

    def add(self, kind, hit, found, true):
        self.hit[kind] += hit
        self.found[kind] += found
        self.true[kind] += true

    def prf(self, kinds):
        hit = sum(self.hit[k] for k in kinds)
        found = sum(self.found[k] for k in kinds)
        true = sum(self.true[k] for k in kinds)
        p = hit / found if found else 0.0
        r = hit / true if true else 0.0
        return p, r, (2 * p * r / (p + r) if p + r else 0.0)


class Tally:
    def __init__(self):
        self.fields = Counts(KINDS)
        self.parts = Counts(STRUCTURED)
        self.rates = {k: [0, 0] for k in RATES}
        self.misses = []  # (card id, kind, true values left, found values left)
        # Kept for callers of the field-level counts.
        self.hit, self.found, self.true = self.fields.hit, self.fields.found, self.fields.true

    def add(self, card_id, truth, found):
        found = found or _empty()
        profiles = _true_profiles(truth)
        for kind in KINDS:
            t, f = truth_values(truth, kind), values(found, kind)
            if kind == "URL":
                f = [x for x, raw in zip(f, found.get("URL", []))
                     if _profile("", raw) not in profiles]
            hits, left, wrong = match(t, f)
            self.fields.add(kind, len(hits), len(f), len(t))
            if left or wrong:
                self.misses.append((card_id, kind, [sorted(s)[0] for s in left], wrong))
        if "N" in truth:
            self._structured(card_id, truth, found)

    def _note(self, card_id, kind, true, found):
        self.misses.append((card_id, kind, true, found))

    def _structured(self, cid, truth, found):
        # Name parts.
        fn_right = bool(truth["FN"]) and values(found, "FN") == values(truth, "FN")
        n = found.get("N")
        has_n = bool(n and (n["family"].strip() or n["given"].strip()))
        right = has_n and all(_part(n[p]) == _part(truth["N"][p]) for p in N_PARTS)
        self.parts.add("N", int(right), int(has_n), 1)
        if has_n and not right:
            self._note(cid, "N", [truth["N"][p] for p in N_PARTS], [n[p] for p in N_PARTS])
        if fn_right:
            self._rate(RATES[0], right)
        # Numbers: typed and in E.164 form.
        typed = [t for t in found.get("TYPED", [])]
        true_sets = truth_values(truth, "TEL")
        f = [normalise("TEL", t["value"]) for t in typed]
        left = list(zip(true_sets, truth["TYPED"]))
        hits = 0
        for x, t in zip(f, typed):
            for i, (s, tt) in enumerate(left):
                if x in s:
                    left.pop(i)
                    good = _e164(t["value"]) == (tt["e164"], tt["ext"]) and \
                        _type(t["types"]) == tt["type"]
                    hits += good
                    self._rate(RATES[1], good)
                    if not good:
                        self._note(cid, "TEL typed", ["%s %s ext=%s" % (tt["type"], tt["e164"], tt["ext"])],
                                   ["%s %s" % (",".join(sorted(t["types"])), t["value"])])
                    break
        self.parts.add("TEL typed", hits, len(typed), len(truth["TYPED"]))
        # Address parts.
        tp, fp = truth.get("ADR_PARTS") or {}, found.get("ADR_PARTS") or {}
        alts = truth.get("COUNTRY_NAMES", [])
        for p in ADR_PARTS:
            # The country counts on every card, printed or not.
            tv = _adr(p, tp.get(p) or (alts[0] if p == "country" and alts else ""))
            fv = _adr(p, fp.get(p, ""))
            if p == "country":
                ok = bool(fv) and fv in {_adr(p, a) for a in alts + [tp.get(p, "")] if a}
            else:
                ok = bool(fv) and fv == tv
            self.parts.add("ADR " + p, int(ok), int(bool(fv)), int(bool(tv)))
            if (tv or fv) and not ok:
                self._note(cid, "ADR " + p, [tp.get(p, "")], [fp.get(p, "")])
        if fp:
            self._rate(RATES[2], _adr("postcode", fp.get("postcode", "")) == _adr("postcode", tp.get("postcode", ""))
                       and _adr("locality", fp.get("locality", "")) == _adr("locality", tp.get("locality", "")))
        # URL as printed.
        urls = [u for u in found.get("URL", []) if _profile("", u) not in _true_profiles(truth)]
        exact = [_url(u) for u in urls]
        hits_u, left_u, wrong_u = match([{_url(u), _url("http://" + u), _url("https://" + u)}
                                         if "://" not in u else {_url(u)} for u in truth["URL"]], exact)
        self.parts.add("URL exact", len(hits_u), len(exact), len(truth["URL"]))
        loose_hits = match(truth_values(truth, "URL"), values({"URL": urls}, "URL"))[0]
        for x, _ in loose_hits:
            self._rate(RATES[3], _url_loose_exact(x, exact, truth["URL"]))
        if left_u or wrong_u:
            self._note(cid, "URL exact", truth["URL"], wrong_u)
        # Social profiles.
        fs = list(dict.fromkeys(_profile(s, v) for s, v in found.get("SOCIAL", [])))
        ts = [{p} for p in _true_profiles(truth)]
        hits_s, left_s, wrong_s = match(ts, fs)
        self.parts.add("SOCIAL", len(hits_s), len(fs), len(ts))
        if left_s or wrong_s:
            self._note(cid, "SOCIAL", [s["printed"] for s in truth.get("SOCIAL", [])], wrong_s)
        # Department.
        td, fd = _part(truth.get("DEPT", "")), _part(found.get("DEPT", ""))
        self.parts.add("DEPT", int(bool(fd) and fd == td), int(bool(fd)), int(bool(td)))
        if (td or fd) and fd != td:
            self._note(cid, "DEPT", [truth.get("DEPT", "")], [found.get("DEPT", "")])

    def _rate(self, name, good):
        self.rates[name][0] += int(bool(good))
        self.rates[name][1] += 1

    def prf(self, kind=None):
        return self.fields.prf(KINDS if kind is None else [kind])

    def parts_prf(self, kind):
        return self.parts.prf([kind])

    def rate(self, name):
        good, n = self.rates[name]
        return (good / n if n else 0.0), n


def _part(v):
    return re.sub(r"[\s,]+", " ", v or "").strip().casefold()


def _adr(part, v):
    v = re.sub(r"\s+", " ", v or "").strip(" ,.;").casefold()
    if part == "postcode":
        v = re.sub(r"^[a-z]{1,3}-(?=\d)", "", v)
    return v


def _type(types):
    types = {t.lower() for t in types}
    for t in ("fax", "cell", "pager"):
        if t in types:
            return t
    return "voice"


def _e164(value):
    """(+digits, extension) of a tel: URI in E.164 form, else ("", "")."""
    m = re.fullmatch(r"tel:(\+\d{6,15})(?:;ext=(\d+))?", value.strip())
    return (m.group(1), m.group(2) or "") if m else ("", "")


def _url(u):
    """A URL with its scheme and host in lower case and no final slash alone."""
    m = re.match(r"^([a-zA-Z]+://)?([^/?#]*)(.*)$", u.strip())
    scheme, host, rest = (m.group(1) or "").lower(), m.group(2).lower(), m.group(3)
    return scheme + host + ("" if rest == "/" else rest)


def _url_loose_exact(loose, exact, printed):
    for u in printed:
        if normalise("URL", u) == loose:
            allowed = {_url(u)} if "://" in u else {_url(u), _url("http://" + u), _url("https://" + u)}
            return any(e in allowed for e in exact)
    return False


_SERVICES = {"linkedin.com": "linkedin", "x.com": "x", "twitter.com": "x",
             "instagram.com": "instagram", "github.com": "github", "facebook.com": "facebook",
             "xing.com": "xing", "youtube.com": "youtube"}
_NAMES = {"twitter": "x", "ig": "instagram", "in": "linkedin"}


def _true_profiles(truth):
    return [(s["service"], s["id"].lower()) for s in truth.get("SOCIAL", [])]


def _profile(service, value):
    """A social profile as (service, user name), from a URL, "@name" or a label."""
    v = value.strip()
    m = re.search(r"(?:^|[\s:/.])([a-z]+\.com)/(?:in/)?@?([^/?#\s]+)", v, re.I)
    if m and m.group(1).lower() in _SERVICES:
        return (_SERVICES[m.group(1).lower()], m.group(2).lower())
    label = re.match(r"^([A-Za-z]+)\s*:?\s*@([\w.\-]+)$", v)
    if label:
        service, v = label.group(1), label.group(2)
    name = (service or "").lower()
    return (_NAMES.get(name, name), v.lstrip("@").lower())


def in_reading(truth, text):
    """(true values that stand verbatim in a recognizer's text, true values):
    what no rule on that text can pass."""
    flat, digits = re.sub(r"\s+", "", text).casefold(), re.sub(r"\D", "", text)
    found = total = 0
    for kind in KINDS:
        items = truth.get(kind, [])
        for v in (items if isinstance(items, list) else [items]):
            if v:
                total += 1
                found += (re.sub(r"\D", "", v) in digits) if kind == "TEL" else \
                    (re.sub(r"\s+", "", v).casefold() in flat)
    return found, total


def table(title, systems):
    """Side-by-side P/R/F1 rows per kind; `systems` is [(name, Tally)]."""
    head = "%-8s" % title + "".join("  %-22s" % name for name, _ in systems)
    sub = "%-8s" % "" + "".join("  %6s %6s %6s  " % ("P", "R", "F1") for _ in systems)
    rows = [head, sub]
    for kind in KINDS + [None]:
        row = "%-8s" % (kind or "overall")
        for _, t in systems:
            row += "  %6.3f %6.3f %6.3f  " % t.prf(kind)
        rows.append(row)
    return "\n".join(rows)


def parts_table(title, systems):
    """The structured kinds and the rates, side by side."""
    head = "%-48s" % (title + ", parts") + "".join("  %-22s" % name for name, _ in systems)
    sub = "%-48s" % "" + "".join("  %6s %6s %6s  " % ("P", "R", "F1") for _ in systems)
    rows = [head, sub]
    for kind in STRUCTURED:
        row = "%-48s" % kind
        for _, t in systems:
            row += "  %6.3f %6.3f %6.3f  " % t.parts_prf(kind)
        rows.append(row)
    for name in RATES:
        row = "%-48s" % name
        for _, t in systems:
            r, n = t.rate(name)
            row += "  %6.3f of %-5d         " % (r, n)
        rows.append(row)
    return "\n".join(rows)
