"""Reading vCards back into field values and scoring them against the
ground truth.

Each kind is scored over all cards: a found value that equals a true value
of the same card (each true value taken once) is a hit; precision is hits
over found values, recall hits over true values, F1 their harmonic mean.
"overall" adds the counts of all kinds. Values are compared after these
normalisations, the same for every system:
  FN, ORG, TITLE, ADR  case and white space ignored;
  TEL                  digits only, a "(0)" trunk prefix left out;
  EMAIL                case ignored;
  URL                  case, the scheme and a final slash ignored.
"""
import re

KINDS = ["FN", "ORG", "TITLE", "TEL", "EMAIL", "URL", "ADR"]
LIST_KINDS = {"TEL", "EMAIL", "URL", "ADR"}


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
    """name, params, value of one unfolded content line (quotes respected)."""
    quoted = False
    for i, c in enumerate(line):
        if c == '"':
            quoted = not quoted
        elif c == ":" and not quoted:
            head, value = line[:i], line[i + 1:]
            name = head.split(";", 1)[0].upper()
            return name, head, value
    return line.upper(), line, ""


def read_vcards(text):
    """Field values of every vCard in `text`, in order."""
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
        name, head, value = _split_property(line)
        if name == "BEGIN":
            cur = {k: ([] if k in LIST_KINDS else "") for k in KINDS}
        elif name == "END":
            if cur is not None:
                cards.append(cur)
            cur = None
        elif cur is None:
            continue
        elif name in ("FN", "ORG", "TITLE"):
            cur[name] = _unescape(_split_unescaped(value, ";")[0] if name == "ORG" else value)
        elif name == "TEL":
            v = value[4:] if value.lower().startswith("tel:") else value
            v = v[5:] if v.lower().startswith("text:") else v
            cur["TEL"].append(_unescape(v))
        elif name in ("EMAIL", "URL"):
            cur[name].append(_unescape(value))
        elif name == "ADR":
            comps = _split_unescaped(value, ";")
            street = comps[2] if len(comps) > 2 else value
            for part in _split_unescaped(street, ","):
                if part.strip():
                    cur["ADR"].append(_unescape(part))
    return cards


def normalise(kind, value):
    v = value.strip()
    if kind == "TEL":
        return re.sub(r"\D", "", v.replace("(0)", ""))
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


class Tally:
    def __init__(self):
        self.hit = {k: 0 for k in KINDS}
        self.found = {k: 0 for k in KINDS}
        self.true = {k: 0 for k in KINDS}
        self.misses = []  # (card id, kind, true values left, found values left)

    def add(self, card_id, truth, found):
        for kind in KINDS:
            t, f = values(truth, kind), values(found or {}, kind)
            left = list(t)
            wrong = []
            for x in f:
                if x in left:
                    left.remove(x)
                    self.hit[kind] += 1
                else:
                    wrong.append(x)
            self.found[kind] += len(f)
            self.true[kind] += len(t)
            if left or wrong:
                self.misses.append((card_id, kind, left, wrong))

    def prf(self, kind=None):
        kinds = KINDS if kind is None else [kind]
        hit = sum(self.hit[k] for k in kinds)
        found = sum(self.found[k] for k in kinds)
        true = sum(self.true[k] for k in kinds)
        p = hit / found if found else 0.0
        r = hit / true if true else 0.0
        f1 = 2 * p * r / (p + r) if p + r else 0.0
        return p, r, f1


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
