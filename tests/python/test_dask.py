"""The Dask example on a LocalCluster of two worker processes: one record per
input in input order, the program's result for each card, and an error
record for a bad input between good ones."""
import json
import os
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(os.environ["CARDFIELDS_ROOT"])
SCRIPT = ROOT / "examples/dask/read_cards.py"


def test_example_cards_on_two_workers(tmp_path):
    cards = sorted(p for p in (ROOT / "examples/cards").glob("*.json")
                   if not p.name.endswith(".expected.json"))
    bad = tmp_path / "bad.json"
    bad.write_text('{"blocks": [', encoding="utf-8")
    inputs = [str(cards[0]), str(bad)] + [str(c) for c in cards[1:]]
    run = subprocess.run([sys.executable, str(SCRIPT), *inputs, "--workers", "2", "--chunk", "3"],
                         capture_output=True, text=True, timeout=300, env=dict(os.environ))
    assert run.returncode == 1, run.stderr  # one input failed
    records = [json.loads(line) for line in run.stdout.splitlines()]
    assert [r["file"] for r in records] == inputs
    assert "error" in records[1] and records[1]["error"]
    for card, record in zip([cards[0]] + cards[1:], [records[0]] + records[2:]):
        golden = json.loads(card.with_suffix(".expected.json").read_text(encoding="utf-8"))
        assert record["lines"] == golden["lines"]
        assert record["summary"] == golden["summary"]


def test_folder_of_hocr_pages(tmp_path):
    run = subprocess.run([sys.executable, str(SCRIPT), str(ROOT / "examples/images/*.hocr"),
                          "--workers", "2"], capture_output=True, text=True, timeout=300,
                         env=dict(os.environ))
    assert run.returncode == 0, run.stderr
    records = [json.loads(line) for line in run.stdout.splitlines()]
    assert len(records) == len(list((ROOT / "examples/images").glob("*.hocr")))
    assert all(any(l["field"] == "email" for l in r["lines"]) for r in records)
