#!/usr/bin/env python3
"""The tables of docs/accuracy.md from a run's summary.json, in Markdown:

  eval/tables.py build/eval/summary.json

One table of field-level figures and one of structured parts per setting,
cardfields beside the baseline, so that a re-run can be quoted as it is.
"""
import json
import sys

from score import KINDS, RATES, STRUCTURED


def fields(setting, systems):
    out = ["| Kind | cardfields P | R | F1 | baseline P | R | F1 |", "|---|---|---|---|---|---|---|"]
    for kind in KINDS + ["overall"]:
        row = "| %s |" % ("**overall**" if kind == "overall" else kind)
        for name in ("cardfields", "baseline"):
            f = systems[name]["fields"][kind]
            row += " %.3f | %.3f | %s |" % (f["p"], f["r"],
                                            ("**%.3f**" if name == "cardfields" else "%.3f") % f["f"])
        out.append(row)
    return out


def parts(setting, systems):
    out = ["| Part | cardfields P | R | F1 | baseline P | R | F1 |", "|---|---|---|---|---|---|---|"]
    for kind in STRUCTURED:
        row = "| %s |" % kind
        for name in ("cardfields", "baseline"):
            f = systems[name]["parts"][kind]
            row += " %.3f | %.3f | %.3f |" % (f["p"], f["r"], f["f"])
        out.append(row)
    out += ["", "| Rate | cardfields | baseline |", "|---|---|---|"]
    for name in RATES:
        c, b = systems["cardfields"]["rates"][name], systems["baseline"]["rates"][name]
        out.append("| %s | %.3f of %d | %.3f of %d |" % (name, c["rate"], c["of"], b["rate"], b["of"]))
    return out


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        summary = json.load(f)
    print("%d cards, seed %d%s, %.0f s" % (summary["cards"], summary["seed"],
                                          ", harder" if summary["hard"] else "",
                                          summary["seconds"]))
    if "in_reading" in summary:
        print("true values standing verbatim in the hOCR: %.3f" % summary["in_reading"])
    for setting in ("clean", "hocr", "scan"):
        if setting in summary:
            print("\n### %s\n" % setting)
            print("\n".join(fields(setting, summary[setting])))
            print()
            print("\n".join(parts(setting, summary[setting])))


if __name__ == "__main__":
    main()
