#!/usr/bin/python3
"""The program's outputs as their readers take them.

Usage: check_outputs.py CARDFIELDS PROJECT_DIR

- every example result (cards and hOCR goldens), a batch record and a scan
  record validate against docs/result.schema.json; every example card and
  the card `parse --hocr --format card` writes validate against
  docs/card.schema.json, whose languages are exactly the program's;
- every example's vCard parses with a strict vCard parser (vobject,
  validating), and an address book (khard, with its own configuration in
  a temporary folder) reads them all, with the UID, name, e-mail addresses
  and numbers of the contact JSON;
- the CSV of a batch is one header and one row per card, of as many fields,
  with the contact's values in their columns.
Debian's python3-jsonschema, python3-vobject and khard.
"""
import csv
import glob
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

import jsonschema
import vobject

PROGRAM = PROJECT = None


def run(*args, stdin=None):
    """The program's standard output, line ends as written."""
    done = subprocess.run([PROGRAM, *args], input=None if stdin is None else stdin.encode(),
                          capture_output=True)
    if done.returncode != 0:
        raise AssertionError(f"cardfields {' '.join(args)}: {done.returncode}: "
                             f"{done.stderr.decode(errors='replace')}")
    return done.stdout.decode("utf-8")


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def schema(name):
    with open(os.path.join(PROJECT, "docs", name), encoding="utf-8") as f:
        s = json.load(f)
    jsonschema.Draft202012Validator.check_schema(s)
    return jsonschema.Draft202012Validator(s)


def example_cards():
    return sorted(p for p in glob.glob(os.path.join(PROJECT, "examples/cards/*.json"))
                  if not p.endswith(".expected.json"))


def example_hocr():
    return sorted(glob.glob(os.path.join(PROJECT, "examples/images/*.hocr")))


def errors(validator, document):
    return [f"{'/'.join(map(str, e.absolute_path))}: {e.message}"
            for e in validator.iter_errors(document)]


class Schemas(unittest.TestCase):
    def test_results_validate(self):
        result = schema("result.schema.json")
        goldens = [p[:-5] + ".expected.json" for p in example_cards()]
        goldens += [p + ".expected.json" for p in example_hocr()]
        for path in goldens:
            with open(path, encoding="utf-8") as f:
                self.assertEqual(errors(result, json.load(f)), [], path)
        # A batch record (behind "line") and a card of the open language.
        lines = "".join(json.dumps(load(p)) + "\n"
                        for p in example_cards()[:3])
        lines += json.dumps({"language": "auto", "blocks": [{"lines": [
            {"text": "Rua Augusta 1500 - Consolação", "box": [10, 10, 400, 30]},
            {"text": "01310-100 São Paulo - SP", "box": [10, 40, 400, 60]},
            {"text": "Tel. +55 11 3456-7890", "box": [10, 70, 400, 90]}]}]}) + "\n"
        for record in run("parse", "--jsonl", "-", "--threads", "1", stdin=lines).splitlines():
            self.assertEqual(errors(result, json.loads(record)), [], record[:80])
        auto = json.loads(run("parse", "--jsonl", "-", stdin=lines).splitlines()[-1])
        self.assertEqual(auto["languageChoice"]["chosen"], "pt-BR")
        self.assertEqual(auto["languageChoice"]["evidence"], "calling-code")
        # A result that is wrong in each way the schema should catch.
        with open(goldens[0], encoding="utf-8") as f:
            good = json.load(f)
        for broken in ({"uid": "not-a-uuid"}, {"phones": [{"type": "mobile"}]},
                       {"name": {"formatted": ""}}, {"emails": [{"address": "@"}]}):
            bad = json.loads(json.dumps(good))
            bad["contact"].update(broken)
            self.assertNotEqual(errors(result, bad), [], broken)

    def test_cards_validate_and_name_every_language(self):
        card = schema("card.schema.json")
        for path in example_cards():
            with open(path, encoding="utf-8") as f:
                self.assertEqual(errors(card, json.load(f)), [], path)
        for path in example_hocr():
            written = json.loads(run("parse", "--hocr", path, "--format", "card"))
            self.assertEqual(errors(card, written), [], path)
        # The program names its languages in the message for an unknown one.
        done = subprocess.run([PROGRAM, "parse", example_cards()[0], "--language", "xx-none"],
                              capture_output=True, text=True)
        known = done.stderr.split("(known: ")[1].split(", or a")[0].split(", ")
        enum = card.schema["properties"]["language"]["oneOf"][0]["enum"]
        self.assertEqual(sorted(enum), sorted(known))
        self.assertIn("auto", enum)
        self.assertIn("eng", enum)


class VCards(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.inputs = [["parse", p] for p in example_cards()]
        cls.inputs += [["parse", "--hocr", p] for p in example_hocr()]
        # No name on the card: FN stays empty, the company stays ORG.
        cls.nameless = json.dumps({"id": "nameless", "language": "en-US", "blocks": [{"lines": [
            {"text": "NORTHWIND TRADERS LLC", "box": [10, 10, 400, 40]},
            {"text": "info@northwind-traders.com", "box": [10, 50, 400, 70]},
            {"text": "linkedin.com/company/northwind-traders", "box": [10, 80, 400, 100]}]}]})
        cls.cards = [(run(*a, "--format", "vcard"), json.loads(run(*a))["contact"])
                     for a in cls.inputs]
        cls.cards.append((run("parse", "-", "--format", "vcard", stdin=cls.nameless),
                          json.loads(run("parse", "-", stdin=cls.nameless))["contact"]))

    def test_a_strict_parser_reads_every_vcard(self):
        for text, contact in self.cards:
            self.assertTrue(text.endswith("END:VCARD\r\n"))
            self.assertNotIn("\n", text.replace("\r\n", ""))
            for line in text.split("\r\n"):
                self.assertLessEqual(len(line.encode()), 75, line)
            v = vobject.readOne(text, validate=True)
            self.assertEqual(v.version.value, "4.0")
            self.assertEqual(v.uid.value, contact["uid"])
            self.assertEqual(v.fn.value, (contact["name"] or {}).get("formatted", ""))
            self.assertEqual([e.value for e in v.contents.get("email", [])],
                             [e["address"] for e in contact["emails"]])
            self.assertEqual(len(v.contents.get("tel", [])), len(contact["phones"]))
            self.assertEqual(len(v.contents.get("adr", [])), len(contact["addresses"]))
            for adr, address in zip(v.contents.get("adr", []), contact["addresses"]):
                self.assertEqual(adr.params["LABEL"][0].replace("^n", "\n"),
                                 "\n".join(address["lines"]))
        nameless = self.cards[-1][0]
        self.assertIn("\r\nFN:\r\n", nameless)
        self.assertIn("\r\nORG:NORTHWIND TRADERS LLC\r\n", nameless)
        self.assertIn("SOCIALPROFILE;SERVICE-TYPE=LinkedIn;USERNAME=northwind-traders:", nameless)

    def test_an_address_book_imports_every_vcard(self):
        with tempfile.TemporaryDirectory() as home:
            book = os.path.join(home, "book")
            os.mkdir(book)
            config = os.path.join(home, "khard.conf")
            with open(config, "w") as f:
                f.write(f"[addressbooks]\n[[cards]]\npath = {book}\n"
                        "[general]\neditor = /bin/false\nmerge_editor = /bin/false\n"
                        "[contact table]\ndisplay = formatted_name\nshow_uids = yes\n"
                        "[vcard]\npreferred_version = 4.0\nskip_unparsable = no\n")
            for i, (text, _) in enumerate(self.cards):
                with open(os.path.join(book, f"card{i}.vcf"), "w", encoding="utf-8",
                          newline="") as f:
                    f.write(text)
            env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home)

            def khard(*args):
                done = subprocess.run(["khard", "-c", config, *args], capture_output=True,
                                      text=True, env=env)
                self.assertEqual(done.returncode, 0, done.stderr)
                return [l.split("\t") for l in done.stdout.splitlines() if l]

            listed = {row[0]: row[1] for row in khard("list", "--parsable")}
            for _, contact in self.cards:
                self.assertIn(contact["uid"], listed)
                name = (contact["name"] or {}).get("formatted")
                if name:
                    self.assertEqual(listed[contact["uid"]], name)
            emails = {row[0] for row in khard("email", "--parsable")}
            for _, contact in self.cards:
                for e in contact["emails"]:
                    self.assertIn(e["address"], emails)


class Csv(unittest.TestCase):
    def test_a_batch_gives_one_header_and_a_row_per_card(self):
        lines = "".join(json.dumps(load(p)) + "\n"
                        for p in example_cards())
        text = run("parse", "--jsonl", "-", "--format", "csv", stdin=lines)
        self.assertTrue(text.endswith("\r\n"))
        rows = list(csv.reader(io.StringIO(text, newline="")))
        header, body = rows[0], rows[1:]
        self.assertEqual(len(body), len(example_cards()))
        for column in ("Given Name", "Family Name", "Name Prefix", "Name Suffix",
                       "Organization", "Department", "Job Title", "E-mail 1", "E-mail 3",
                       "Work Phone", "Mobile Phone", "Work Fax", "Web Page", "LinkedIn",
                       "Work Street", "Work City", "Work Postal Code", "Work Country",
                       "Notes"):
            self.assertIn(column, header)
        for row, path in zip(body, example_cards()):
            self.assertEqual(len(row), len(header), path)
            contact = json.loads(run("parse", path))["contact"]
            value = dict(zip(header, row))
            self.assertEqual(value["Card"], os.path.basename(path)[:-5])
            self.assertEqual(value["Family Name"], " ".join(contact["name"]["family"]))
            self.assertEqual(value["E-mail 1"], contact["emails"][0]["address"])
            self.assertEqual(value["UID"], contact["uid"])
        # One card gives the same header and its row.
        one = run("parse", example_cards()[0], "--format", "csv")
        self.assertEqual(list(csv.reader(io.StringIO(one, newline=""))), [header, body[0]])


if __name__ == "__main__":
    PROGRAM, PROJECT = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], "-v"])
