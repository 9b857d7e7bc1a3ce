"""Starts `cardfields serve` on a free loopback port for a test or a load
run, and stops it again: `with Served(program, ["--workers", "2"]) as url:`.
The program prints the address it listens on as its first line."""

import os
import signal
import subprocess


class Served:
    def __init__(self, program, options=()):
        self.command = [program, "serve", "--listen", "127.0.0.1:0", *options]
        self.process = None

    def __enter__(self):
        self.process = subprocess.Popen(self.command, stdout=subprocess.PIPE,
                                        stderr=None, text=True)
        line = self.process.stdout.readline()
        prefix = "cardfields: listening on "
        if not line.startswith(prefix):
            self.process.kill()
            self.process.wait()
            raise RuntimeError("cardfields serve did not start: %r" % line)
        return line[len(prefix):].strip().rstrip("/")

    def __exit__(self, *exc):
        self.process.send_signal(signal.SIGTERM)
        try:
            status = self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise RuntimeError("cardfields serve did not stop on SIGTERM")
        if status != 0 and exc[0] is None:
            raise RuntimeError("cardfields serve exited with status %d" % status)
        return False


def golden_fields(path):
    """The fields of an example image's text table (NAME.expected.txt):
    {"Name": ["..."], "Tel": ["...", "..."], ...}."""
    fields, label = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip():
                continue
            if not line.startswith(" "):
                label = line[:9].strip()
            fields.setdefault(label, []).append(line[9:].strip())
    return fields


def card_language(image):
    """The card language of an example image, from its country prefix, as
    the goldens were made."""
    prefix = os.path.basename(image).split("-")[0]
    return {"de": "de", "pl": "pl"}.get(prefix, "")
