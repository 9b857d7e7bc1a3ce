#!/usr/bin/env python3
"""The accuracy benchmark: generates cards, runs cardfields and the baseline
on their clean text and on what Tesseract reads from their rendered images,
and prints precision, recall and F1 per field kind side by side.

  run.py --bin build/bin/cardfields --baseline build/eval/baseline --out build/eval
"""
import argparse
import concurrent.futures
import glob
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cardgen  # noqa: E402
import render  # noqa: E402
import score  # noqa: E402
from countries import COUNTRIES  # noqa: E402


def run(cmd, stdin=None, env=None):
    p = subprocess.run(cmd, input=stdin, capture_output=True, text=True, env=env)
    return p.returncode, p.stdout, p.stderr


def hocr_lines(path):
    """Blocks of lines (text, box) in the order Tesseract wrote them."""
    tree = ET.parse(path)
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


def hocr_card(path, card_id, language):
    """The hOCR as a card, for a cardfields without `parse --hocr`."""
    return {"id": card_id, "language": language,
            "page": {"width": cardgen.PAGE_W, "height": cardgen.PAGE_H},
            "blocks": [{"lines": [{"text": t, "box": b, "chars": word_chars(words)}
                                  for t, b, words in lines]}
                       for lines in hocr_lines(path)]}


def word_chars(words):
    """Character boxes: each word's box cut evenly, no box for the blanks."""
    chars = []
    for i, (text, (l, t, r, b)) in enumerate(words):
        if i:
            chars.append({"box": None})
        n = len(text)
        for k in range(n):
            chars.append({"box": [l + (r - l) * k // n, t, l + (r - l) * (k + 1) // n, b]})
    return chars


class Bench:
    def __init__(self, args):
        self.args = args
        self.cards_dir = os.path.join(args.out, "cards")
        self.has_hocr = "--hocr" in run([args.bin, "parse", "--help"])[1]
        self.extra = ["--no-prelabel"] if args.no_host else []

    def cards(self):
        out = []
        for path in sorted(glob.glob(os.path.join(self.cards_dir, "*.truth.json"))):
            with open(path, encoding="utf-8") as f:
                out.append(json.load(f))
        return out

    def cardfields_clean(self, card):
        base = os.path.join(self.cards_dir, card["id"])
        rc, out, err = run([self.args.bin, "parse", base + ".card.json", "--format", "vcard"]
                           + self.extra)
        return score.read_vcards(out)[0] if rc == 0 and out else None

    def recognise(self, card):
        base = os.path.join(self.cards_dir, card["id"])
        if not os.path.exists(base + ".hocr"):
            render.render(card, base + ".png")
            env = dict(os.environ, OMP_THREAD_LIMIT="1")
            lang = card["recognizer"] + ("" if card["recognizer"] == "eng" else "+eng")
            run(["tesseract", base + ".png", base, "-l", lang, "-c", "hocr_char_boxes=1",
                 "hocr"], env=env)
        return base + ".hocr"

    def cardfields_ocr(self, card, hocr):
        if self.args.scan:
            # The recognizer inside cardfields: the same engine and languages.
            tess = card["recognizer"]
            cmd = [self.args.bin, "scan", hocr[:-5] + ".png", "--language", card["language"],
                   "--format", "vcard"] + ([] if tess == "eng" else ["--ocr-lang", tess])
        elif self.has_hocr:
            cmd = [self.args.bin, "parse", "--hocr", hocr, "--language",
                   card["language"], "--format", "vcard"]
        else:
            path = hocr[:-5] + ".ocr.card.json"
            with open(path, "w", encoding="utf-8") as f:
                json.dump(hocr_card(hocr, card["id"], card["language"]), f, ensure_ascii=False)
            cmd = [self.args.bin, "parse", path, "--format", "vcard"]
        rc, out, err = run(cmd + self.extra, env=dict(os.environ, OMP_THREAD_LIMIT="1"))
        return score.read_vcards(out)[0] if rc == 0 and out else None

    def baseline(self, inputs):
        text = "".join(json.dumps(i, ensure_ascii=False) + "\n" for i in inputs)
        rc, out, err = run([self.args.baseline], stdin=text)
        found = {}
        for line in out.splitlines():
            r = json.loads(line)
            found[r["id"]] = r
        return found

    def main(self):
        args = self.args
        os.makedirs(self.cards_dir, exist_ok=True)
        for old in glob.glob(os.path.join(self.cards_dir, "*")):
            os.remove(old)
        subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "cardgen.py"),
                        "--seed", str(args.seed), "--per-country", str(args.cards),
                        "--countries", args.countries, "--out", self.cards_dir,
                        "--validator", args.baseline], check=True)
        cards = self.cards()
        pool = concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs)
        clean = dict(zip([c["id"] for c in cards], pool.map(self.cardfields_clean, cards)))
        clean_base = self.baseline([{"id": c["id"], "region": c["region"],
                                     "lines": [l["text"] for l in c["lines"]]} for c in cards])
        results = {"clean": {"cardfields": clean, "baseline": clean_base}}
        if not args.no_ocr:
            hocrs = dict(zip([c["id"] for c in cards], pool.map(self.recognise, cards)))
            ocr = dict(zip([c["id"] for c in cards],
                           pool.map(lambda c: self.cardfields_ocr(c, hocrs[c["id"]]), cards)))
            ocr_base = self.baseline([{"id": c["id"], "region": c["region"],
                                       "lines": [l[0] for b in hocr_lines(hocrs[c["id"]]) for l in b]}
                                      for c in cards])
            results["recognizer"] = {"cardfields": ocr, "baseline": ocr_base}
        report = ["%d cards (%d per country: %s), seed %d" %
                  (len(cards), args.cards, args.countries, args.seed)]
        summary = {}
        misses = []
        for setting, systems in results.items():
            tallies = []
            for name, found in systems.items():
                t = score.Tally()
                for c in cards:
                    t.add(c["id"], c["truth"], found.get(c["id"]))
                tallies.append((name, t))
                summary.setdefault(setting, {})[name] = {
                    k or "overall": dict(zip("prf", t.prf(k))) for k in score.KINDS + [None]}
                misses += ["%s %s %s %s: true %s found %s" % (setting, name, cid, kind, left, wrong)
                           for cid, kind, left, wrong in t.misses]
            report.append("")
            report.append(score.table(setting, tallies))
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
    ap.add_argument("--countries", default=",".join(COUNTRIES))
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--no-ocr", action="store_true", help="clean text only")
    ap.add_argument("--per-country", action="store_true", help="F1 per country too")
    ap.add_argument("--no-host", action="store_true",
                    help="cardfields without the host's labelling (--no-prelabel): the "
                         "library's finders alone")
    ap.add_argument("--scan", action="store_true",
                    help="recognise with `cardfields scan IMAGE` instead of Tesseract's hOCR "
                         "through `cardfields parse --hocr` (the baseline reads the hOCR)")
    Bench(ap.parse_args()).main()


if __name__ == "__main__":
    main()
