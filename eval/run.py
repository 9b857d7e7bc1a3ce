#!/usr/bin/env python3
"""The accuracy benchmark: generates cards, runs cardfields and the baseline
on their clean text and on what Tesseract reads from their images, and
prints precision, recall and F1 per field kind and per structured part,
side by side.

  run.py --bin build/bin/cardfields --baseline build/bin/eval_baseline --out build/eval
  run.py ... --hard      the harder cards, photographed (hardcards.py, photo.py)
  run.py ... --scan      `cardfields scan IMAGE` as a further setting

Settings: "clean" (the printed lines as a card), "hocr" (Tesseract's hOCR of
the image through `cardfields parse --hocr`; the baseline reads its lines)
and "scan" (the image through `cardfields scan`; the baseline's row is its
reading of the same hOCR).
"""
import argparse
import concurrent.futures
import glob
import json
import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cardgen  # noqa: E402
import render  # noqa: E402
import score  # noqa: E402
from countries import COUNTRIES  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def run(cmd, stdin=None, env=None):
    p = subprocess.run(cmd, input=stdin, capture_output=True, text=True, env=env)
    return p.returncode, p.stdout, p.stderr


def hocr_lines(path):
    """Blocks of lines (text, box, words) in the order Tesseract wrote them."""
    try:
        tree = ET.parse(path)
    except (ET.ParseError, FileNotFoundError):
        return []
    ns = {"h": "http://www.w3.org/1999/xhtml"}
    blocks = []
    for area in tree.iter("{http://www.w3.org/1999/xhtml}div"):
        if area.get("class") != "ocr_carea":
            continue
        lines = []
        for span in area.iter("{http://www.w3.org/1999/xhtml}span"):
            if span.get("class") not in ("ocr_line", "ocr_header", "ocr_caption",
                                         "ocr_textfloat"):
                continue
            words = []
            for w in span.findall(".//h:span[@class='ocrx_word']", ns):
                t = "".join(piece.strip() for piece in w.itertext())
                if t:
                    words.append((t, [int(x) for x in w.get("title").split(";")[0].split()[1:5]]))
            if not words:
                continue
            bbox = [int(x) for x in span.get("title").split(";")[0].split()[1:5]]
            lines.append((" ".join(t for t, _ in words), bbox, words))
        if lines:
            blocks.append(lines)
    return blocks


class Bench:
    def __init__(self, args):
        self.args = args
        self.cards_dir = os.path.join(args.out, "cards")
        self.extra = ["--no-prelabel"] if args.no_host else []
        self.env = dict(os.environ, OMP_THREAD_LIMIT="1")
        self.accepted = {}

    def language(self, card):
        """The first of the card's language names that the program accepts."""
        for name in card.get("languages", [card["language"]]):
            if name not in self.accepted:
                with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
                    json.dump({"id": "probe", "language": name,
                               "blocks": [{"lines": [{"text": "probe", "box": [0, 0, 50, 20]}]}]},
                              f)
                rc = run([self.args.bin, "parse", f.name, "--language", name])[0]
                os.remove(f.name)
                self.accepted[name] = rc == 0
            if self.accepted[name]:
                return name
        return "auto"

    def cards(self):
        out = []
        for path in sorted(glob.glob(os.path.join(self.cards_dir, "*.truth.json"))):
            with open(path, encoding="utf-8") as f:
                out.append(json.load(f))
        return out

    def vcard(self, cmd):
        rc, out, err = run(cmd + self.extra, env=self.env)
        cards = score.read_vcards(out) if rc == 0 and out else []
        return cards[0] if cards else None

    def cardfields_clean(self, card):
        base = os.path.join(self.cards_dir, card["id"])
        return self.vcard([self.args.bin, "parse", base + ".card.json", "--language",
                           card["lang"], "--format", "vcard"])

    def image(self, card):
        return os.path.join(self.cards_dir, card["id"] + (".jpg" if self.args.hard else ".png"))

    def recognise(self, card):
        base = os.path.join(self.cards_dir, card["id"])
        if not os.path.exists(base + ".hocr"):
            if self.args.hard:
                import photo
                photo.render(card, self.image(card))
            else:
                render.render(card, self.image(card))
            tess = card["recognizer"]
            lang = tess + ("" if tess == "eng" else "+eng")
            run(["tesseract", self.image(card), base, "-l", lang, "-c", "hocr_char_boxes=1",
                 "hocr"], env=self.env)
        return base + ".hocr"

    def cardfields_hocr(self, card):
        return self.vcard([self.args.bin, "parse", "--hocr",
                           os.path.join(self.cards_dir, card["id"] + ".hocr"),
                           "--language", card["lang"], "--format", "vcard"])

    def cardfields_scan(self, card):
        tess = card["recognizer"]
        # `scan` takes a recognizer language without a card language of its
        # own (por, swe, ...) only behind one that has one, when the card's
        # language is left to the program.
        ocr = tess if card["lang"] != "auto" else "eng+" + tess
        return self.vcard([self.args.bin, "scan", self.image(card), "--language", card["lang"],
                           "--format", "vcard"] + ([] if tess == "eng" else ["--ocr-lang", ocr]))

    def baseline(self, inputs):
        text = "".join(json.dumps(i, ensure_ascii=False) + "\n" for i in inputs)
        rc, out, err = run([self.args.baseline], stdin=text)
        if rc != 0:
            sys.exit("baseline failed: " + err.strip())
        found = {}
        for card in score.read_vcards(out):
            found[card["UID"]] = card
        return found

    def generate(self):
        args = self.args
        os.makedirs(self.cards_dir, exist_ok=True)
        if args.reuse and glob.glob(os.path.join(self.cards_dir, "*.truth.json")):
            # The corpus of an earlier run, with its images and hOCR as they
            # were recognized then: a rule change is measured on the same text.
            cards = [c for c in self.cards() if c["country"] in args.countries.split(",")]
            for c in cards:
                c["lang"] = self.language(c)
            return cards
        for old in glob.glob(os.path.join(self.cards_dir, "*")):
            os.remove(old)
        subprocess.run([sys.executable, os.path.join(HERE, "cardgen.py"),
                        "--seed", str(args.seed), "--per-country", str(args.cards),
                        "--countries", args.countries, "--out", self.cards_dir,
                        "--validator", args.baseline] + (["--hard"] if args.hard else []),
                       check=True)
        cards = self.cards()
        for c in cards:
            c["lang"] = self.language(c)
        return cards

    def main(self):
        args = self.args
        started = time.time()
        cards = self.generate()
        ids = [c["id"] for c in cards]
        pool = concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs)

        def each(fn):
            return dict(zip(ids, pool.map(fn, cards)))

        def lines_of(c):
            return [l["text"] for l in c["lines"]]

        results = {"clean": {"cardfields": each(self.cardfields_clean),
                             "baseline": self.baseline([{"id": c["id"], "region": c["region"],
                                                         "lines": lines_of(c)} for c in cards])}}
        if not args.no_ocr:
            hocrs = each(self.recognise)
            ocr_base = self.baseline([{"id": c["id"], "region": c["region"],
                                       "lines": [l[0] for b in hocr_lines(hocrs[c["id"]]) for l in b]}
                                      for c in cards])
            results["hocr"] = {"cardfields": each(self.cardfields_hocr), "baseline": ocr_base}
            read = [score.in_reading(c["truth"], " ".join(
                l[0] for b in hocr_lines(hocrs[c["id"]]) for l in b)) for c in cards]
            self.in_reading = sum(f for f, _ in read) / max(1, sum(t for _, t in read))
            if args.scan or args.hard:
                results["scan"] = {"cardfields": each(self.cardfields_scan), "baseline": ocr_base}
        self.report(cards, results, time.time() - started)

    def report(self, cards, results, seconds):
        args = self.args
        report = ["%d cards (%d per country: %s), seed %d%s, %.0f s" %
                  (len(cards), args.cards, args.countries, args.seed,
                   ", harder cards photographed" if args.hard else "", seconds)]
        summary = {"cards": len(cards), "seed": args.seed, "hard": args.hard, "seconds": seconds}
        if "hocr" in results:
            report.append("true values standing verbatim in the hOCR: %.3f" % self.in_reading)
            summary["in_reading"] = self.in_reading
        misses = []
        for setting, systems in results.items():
            tallies = []
            for name, found in systems.items():
                t = score.Tally()
                for c in cards:
                    t.add(c["id"], c["truth"], found.get(c["id"]))
                tallies.append((name, t))
                summary.setdefault(setting, {})[name] = {
                    "fields": {k or "overall": dict(zip("prf", t.prf(k)))
                               for k in score.KINDS + [None]},
                    "parts": {k: dict(zip("prf", t.parts_prf(k))) for k in score.STRUCTURED},
                    "rates": {k: dict(zip(("rate", "of"), t.rate(k))) for k in score.RATES}}
                misses += ["%s %s %s %s: true %s found %s" % (setting, name, cid, kind, left, wrong)
                           for cid, kind, left, wrong in t.misses]
            report += ["", score.table(setting, tallies), "", score.parts_table(setting, tallies)]
            if args.per_country:
                for key in args.countries.split(","):
                    row = "  %-4s" % key
                    for name, found in systems.items():
                        t = score.Tally()
                        for c in cards:
                            if c["country"] == key:
                                t.add(c["id"], c["truth"], found.get(c["id"]))
                        row += "  %s F1 %.3f" % (name, t.prf()[2])
                    report.append(row)
        text = "\n".join(report)
        print(text)
        with open(os.path.join(args.out, "report.txt"), "w", encoding="utf-8") as f:
            f.write(text + "\n")
        with open(os.path.join(args.out, "misses.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(misses) + "\n")
        with open(os.path.join(args.out, "summary.json"), "w", encoding="utf-8") as f:
            json.dump(summary, f, indent=1)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin", default="build/bin/cardfields")
    ap.add_argument("--baseline", default="build/bin/eval_baseline")
    ap.add_argument("--out", default="build/eval")
    ap.add_argument("--cards", type=int, default=10, help="cards per country")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--countries", help="comma-separated keys (default: all of the corpus)")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--hard", action="store_true",
                    help="the harder cards of 26 countries, photographed; read through "
                         "`parse --hocr` and `scan`")
    ap.add_argument("--reuse", action="store_true",
                    help="keep the cards, images and hOCR an earlier run left in OUT/cards "
                         "(same seed and count) instead of generating and recognizing again")
    ap.add_argument("--no-ocr", action="store_true", help="clean text only")
    ap.add_argument("--per-country", action="store_true", help="F1 per country too")
    ap.add_argument("--no-host", action="store_true",
                    help="cardfields without the host's labelling (--no-prelabel): the "
                         "library's finders alone")
    ap.add_argument("--scan", action="store_true",
                    help="also recognise with `cardfields scan IMAGE` (the same engine and "
                         "languages as the hOCR)")
    args = ap.parse_args()
    if not args.countries:
        if args.hard:
            import hardcards
            args.countries = ",".join(hardcards.HARD_COUNTRIES)
        else:
            args.countries = ",".join(COUNTRIES)
    Bench(args).main()


if __name__ == "__main__":
    main()
