"""The page at / in headless Chromium, driven by Selenium: each example
image uploaded (its language left to the service) shows its fields (the
service's summary, whose name, company and e-mail are the golden text
table's) and the card with the overlay, and its vCard and CSV downloads
are the service's own; once a field is edited, the page's vCard and CSV
hold the edit; pasted text is read with the keyboard alone; at a phone's
width nothing runs off the side. The address book khard takes each
downloaded vCard in.

usage: page_test.py PROGRAM EXAMPLE_IMAGES_DIR"""

import glob
import os
import subprocess
import sys
import json
import tempfile
import time
import unittest
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
from serve_process import Served, golden_fields  # noqa: E402

PROGRAM, IMAGES = sys.argv[1], sys.argv[2]
WAIT = 120  # seconds for a read (images under a loaded machine)

# The page's field boxes and the members of the result's summary.
FIELDS = [("f-name", "name"), ("f-title", "title"), ("f-company", "company"),
          ("f-tel", "telephones"), ("f-email", "emails"), ("f-url", "urls"),
          ("f-address", "address")]


def answer_of(url, image, format):
    """What the service answers for an image in `format`, asked directly."""
    with open(image, "rb") as f:
        request = urllib.request.Request(url + "/v1/read?input=image&format=" + format,
                                         data=f.read(), method="POST",
                                         headers={"Content-Type": "application/octet-stream"})
    with urllib.request.urlopen(request, timeout=WAIT) as answer:
        return answer.read().decode("utf-8")


UID = "^UID:urn:uuid:[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"


def khard_reads(vcard):
    """What the address book khard takes from a vCard: its (email, name) and
    (number, name) pairs, the card put alone in a fresh address book."""
    with tempfile.TemporaryDirectory(prefix="cf-khard-") as home:
        return khard_pairs(home, vcard)


def khard_pairs(home, vcard):
    book = os.path.join(home, "contacts")
    os.mkdir(book)
    with open(os.path.join(book, "card.vcf"), "w", encoding="utf-8", newline="") as f:
        f.write(vcard)
    config = os.path.join(home, "khard.conf")
    with open(config, "w", encoding="utf-8") as f:
        f.write("[addressbooks]\n[[cards]]\npath = %s\n[general]\ndefault_action = list\n"
                "editor = /bin/true\nmerge_editor = /bin/true\n" % book)

    def pairs(command):
        out = subprocess.run(["khard", "-c", config, command, "--parsable"], check=True,
                             capture_output=True, text=True, env=dict(os.environ, HOME=home),
                             stdin=subprocess.DEVNULL).stdout
        return [tuple(line.split("\t")[:2]) for line in out.splitlines() if "\t" in line]
    return pairs("email"), pairs("phone")


def browser(downloads, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile,
                 "--window-size=1200,900"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {
        "download.default_directory": downloads,
        "download.prompt_for_download": False,
    })
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.served = Served(PROGRAM, ["--workers", "2"])
        cls.url = cls.served.__enter__()
        # A new empty profile and download folder, gone after the run.
        cls.scratch = tempfile.TemporaryDirectory(prefix="cf-page-")
        cls.downloads = os.path.join(cls.scratch.name, "downloads")
        os.mkdir(cls.downloads)
        cls.driver = browser(cls.downloads, os.path.join(cls.scratch.name, "profile"))

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.served.__exit__(None, None, None)
        cls.scratch.cleanup()

    def open(self):
        self.driver.get(self.url + "/")
        # The languages come from /v1/version.
        WebDriverWait(self.driver, WAIT).until(
            lambda d: len(d.find_elements(By.CSS_SELECTOR, "#language option")) > 1)

    def wait_read(self):
        status = self.driver.find_element(By.ID, "status")
        WebDriverWait(self.driver, WAIT).until(
            lambda d: status.text.startswith(("Read ", "Could not")))
        self.assertTrue(status.text.startswith("Read "), status.text)

    def value(self, field):
        return self.driver.find_element(By.ID, field).get_property("value")

    def download(self, button, suffix):
        for old in glob.glob(os.path.join(self.downloads, "*")):
            os.remove(old)
        self.driver.find_element(By.ID, button).click()
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            done = [f for f in glob.glob(os.path.join(self.downloads, "*" + suffix))]
            if done:
                with open(done[0], encoding="utf-8", newline="") as f:
                    return os.path.basename(done[0]), f.read()
            time.sleep(0.1)
        self.fail("no %s download in %s" % (suffix, self.downloads))

    def test_each_example_image(self):
        images = sorted(glob.glob(os.path.join(IMAGES, "*.png")) +
                        glob.glob(os.path.join(IMAGES, "*.jpg")) +
                        glob.glob(os.path.join(IMAGES, "*.tif")))
        self.assertTrue(images, "no example images in " + IMAGES)
        for image in images:
            with self.subTest(image=os.path.basename(image)):
                golden = golden_fields(os.path.splitext(image)[0] + ".expected.txt")
                summary = json.loads(answer_of(self.url, image, "json"))["summary"]
                # The golden table's name, company and e-mail addresses, as
                # the summary spells them.
                self.assertEqual(summary["name"], golden["Name"][0])
                self.assertEqual(summary["company"], golden["Company"][0])
                self.assertEqual(summary["emails"], golden["E-mail"])
                self.open()
                # The language left to the service, which settles it from
                # the card's numbers and domains.
                self.driver.find_element(By.ID, "file").send_keys(os.path.abspath(image))
                self.wait_read()
                for field, member in FIELDS:
                    shown = self.value(field)
                    expected = summary.get(member) or []
                    if isinstance(expected, str):
                        self.assertEqual(shown, expected, field)
                    else:
                        self.assertEqual(shown.split("\n") if shown else [], expected, field)
                overlay = self.driver.find_element(By.ID, "overlay")
                WebDriverWait(self.driver, WAIT).until(
                    lambda d: d.execute_script("return arguments[0].complete && "
                                               "arguments[0].naturalWidth > 0", overlay))
                # Nothing edited: the reader's own vCard and CSV.
                stem = os.path.splitext(os.path.basename(image))[0]
                self.assertEqual(self.download("vcard", ".vcf"),
                                 (stem + ".vcf", answer_of(self.url, image, "vcard")))
                name, csv = self.download("csv", ".csv")
                self.assertEqual((name, csv), (stem + ".csv", answer_of(self.url, image, "csv")))
                self.assertEqual(len(csv.split("\r\n")), 3, "a header, a row, an end")
                _, vcard = self.download("vcard", ".vcf")
                self.assertRegex(vcard.split("\r\n")[2], UID)
                emails, phones = khard_reads(vcard)
                self.assertEqual(emails, [(e, golden["Name"][0]) for e in golden["E-mail"]])
                self.assertEqual(len(phones), len(summary["telephones"]), phones)

    def test_edits_go_into_the_downloads(self):
        self.open()
        Select(self.driver.find_element(By.ID, "language")).select_by_value("en-US")
        text = self.driver.find_element(By.ID, "text")
        text.send_keys("Jane Doe\nSales Manager\nAcme Widgets Inc.\nTel: (555) 123-4567\n"
                       "jane@acme.example\n")
        self.driver.find_element(By.ID, "read-text").click()
        self.wait_read()
        self.assertEqual(self.value("f-name"), "Jane Doe")
        self.assertEqual(self.value("f-tel"), "(555) 123-4567")
        company = self.driver.find_element(By.ID, "f-company")
        company.clear()
        company.send_keys("Acme, \"Widgets\"; Ltd")
        name, vcard = self.download("vcard", ".vcf")
        self.assertEqual(name, "card.vcf")
        lines = vcard.split("\r\n")
        self.assertEqual(lines[:2], ["BEGIN:VCARD", "VERSION:4.0"])
        self.assertRegex(lines[2], UID)
        self.assertEqual(lines[-2:], ["END:VCARD", ""])
        self.assertTrue(all(len(l.encode()) <= 75 for l in lines), "folded")
        self.assertIn("\r\nFN:Jane Doe\r\nN:Doe;Jane;;;\r\n", vcard)
        self.assertIn("\r\nORG:Acme\\, \"Widgets\"\\; Ltd\r\n", vcard)
        self.assertIn("\r\nTEL;TYPE=work,voice;VALUE=text:(555) 123-4567\r\n", vcard)
        self.assertEqual(khard_reads(vcard), ([("jane@acme.example", "Jane Doe")],
                                              [("(555) 123-4567", "Jane Doe")]))
        _, csv = self.download("csv", ".csv")
        self.assertEqual(csv.split("\r\n")[0],
                         "name,title,company,telephones,emails,urls,address")
        self.assertIn("Jane Doe,Sales Manager,\"Acme, \"\"Widgets\"\"; Ltd\",(555) 123-4567,"
                      "jane@acme.example,,\r\n", csv)

    def test_text_by_keyboard_at_a_phones_width(self):
        self.driver.set_window_size(380, 800)
        try:
            self.open()
            # Tab from the top of the page to the text box, type, Tab to the
            # button and press Enter: the keys go to whatever has the focus.
            keys = lambda *k: ActionChains(self.driver).send_keys(*k).perform()
            focused = lambda: self.driver.switch_to.active_element.get_attribute("id")
            for _ in range(10):
                keys(Keys.TAB)
                if focused() == "text":
                    break
            self.assertEqual(focused(), "text")
            keys("Anna Nowak\nanna.nowak@wisla.example\n")
            keys(Keys.TAB)
            self.assertEqual(focused(), "read-text")
            keys(Keys.ENTER)
            self.wait_read()
            self.assertEqual(self.value("f-email"), "anna.nowak@wisla.example")
            self.assertLessEqual(
                self.driver.execute_script("return document.documentElement.scrollWidth"),
                self.driver.execute_script("return window.innerWidth"),
                "nothing wider than the window")
        finally:
            self.driver.set_window_size(1200, 900)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
