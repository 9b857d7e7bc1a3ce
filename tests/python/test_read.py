"""The Python module: the program's outputs for the example cards and pages,
plain text laid out, bad input of every kind raising ValueError, and reads
from several threads at once with the GIL released."""
import csv
import io
import json
import os
import pathlib
import subprocess
import threading

import pytest

import cardfields

ROOT = pathlib.Path(os.environ["CARDFIELDS_ROOT"])
CARDS = sorted(p for p in (ROOT / "examples/cards").glob("*.json")
               if not p.name.endswith(".expected.json"))
HOCR = ROOT / "examples/images/us-northwind-analytics.hocr"


def expected(card):
    return json.loads(card.with_suffix(".expected.json").read_text(encoding="utf-8"))


@pytest.mark.parametrize("card", CARDS, ids=lambda p: p.stem)
def test_cards_give_the_programs_json(card):
    assert cardfields.read(card.read_text(encoding="utf-8")) == expected(card)


def test_bytes_and_str_read_alike():
    card = CARDS[0]
    assert cardfields.read(card.read_bytes()) == cardfields.read(card.read_text(encoding="utf-8"))


def test_hocr_gives_its_golden():
    golden = json.loads((ROOT / "examples/images/us-northwind-analytics.hocr.expected.json")
                        .read_text(encoding="utf-8"))
    result = cardfields.read(HOCR.read_bytes(), input="hocr")
    assert result["lines"] == golden["lines"]
    assert result["summary"] == golden["summary"]


def test_vcard_and_text_are_strings():
    text = CARDS[0].read_text(encoding="utf-8")
    vcard = cardfields.read(text, format="vcard")
    assert vcard.startswith("BEGIN:VCARD\r\nVERSION:4.0\r\n")
    assert vcard.endswith("END:VCARD\r\n")
    table = cardfields.read(text, format="text")
    assert isinstance(table, str) and table.startswith("Name")
    header, row = list(csv.reader(io.StringIO(cardfields.read(text, format="csv"))))
    assert len(header) == len(row) and "Given Name" in header


def test_plain_text_lines_are_laid_out():
    text = "Jane Doe\nSales Manager\njane.doe@acme-widgets.com\nwww.acme-widgets.com\n"
    result = cardfields.read(text, input="text", language="en-US")
    fields = {line["text"]: line["field"] for line in result["lines"]}
    assert fields["jane.doe@acme-widgets.com"] == "email"
    assert fields["www.acme-widgets.com"] == "url"
    boxes = [line["box"] for line in result["lines"]]
    assert all(a[3] < b[1] for a, b in zip(boxes, boxes[1:])), "one line below the other"


def test_an_image_is_recognised():
    image = ROOT / "examples/images/us-northwind-analytics.png"
    result = cardfields.read(image.read_bytes(), input="image")
    assert any(line["field"] == "email" for line in result["lines"])


@pytest.mark.parametrize("data, kwargs, message", [
    ("{", {}, "JSON"),
    ('{"blocks": [{"lines": [{"text": "x", "box": [0, 0, 70000, 10]}]}]}', {}, "box"),
    ('{"blocks": []}', {"language": "xx-XX"}, "xx-XX"),
    ("<html>no page</html>", {"input": "hocr"}, ""),
    (b"\x89PNG not really", {"input": "image"}, ""),
    ("Jane", {"input": "pdf"}, "pdf"),
    ("Jane", {"input": "text", "format": "xml"}, "xml"),
])
def test_bad_input_raises_value_error(data, kwargs, message):
    with pytest.raises(ValueError) as caught:
        cardfields.read(data, **kwargs)
    assert message in str(caught.value)


def test_wrong_types_raise_type_error():
    with pytest.raises(TypeError):
        cardfields.read(12)
    with pytest.raises(TypeError):
        cardfields.read("{}", language=3)


def test_threads_read_at_once():
    texts = [card.read_text(encoding="utf-8") for card in CARDS] * 4
    results = [None] * len(texts)
    errors = []

    def work(i):
        try:
            results[i] = cardfields.read(texts[i])
        except Exception as e:  # noqa: BLE001 - reported below
            errors.append(e)

    threads = [threading.Thread(target=work, args=(i,)) for i in range(len(texts))]
    for t in threads:
        t.start()
    for t in threads:
        t.join(timeout=120)
    assert not errors
    assert not any(t.is_alive() for t in threads), "a reader thread hung"
    for text, result in zip(texts, results):
        assert result == cardfields.read(text)


def test_the_readme_snippet_runs():
    script = ROOT / "examples/reader/read_card.py"
    out = subprocess.run([os.sys.executable, str(script), str(HOCR)], check=True,
                         capture_output=True, text=True, env=dict(os.environ)).stdout
    assert "Name" in out and "@" in out


def test_the_readme_quotes_the_snippet():
    code = (ROOT / "examples/reader/read_card.py").read_text(encoding="utf-8")
    body = code[code.index("import sys"):]
    assert "```python\n" + body + "```" in (ROOT / "README.md").read_text(encoding="utf-8")
