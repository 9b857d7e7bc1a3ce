"""Rendering a generated card into an image with ImageMagick and the DejaVu
fonts: every printed line at its place, size and font, on a slightly tinted
card with mild noise and blur, as a flatbed scan of a card looks."""
import random
import subprocess
import zlib

from cardgen import FONTS, PAGE_H, PAGE_W

INKS = ["#111111", "#1a1a1a", "#202a44", "#2b2b2b"]
ACCENTS = ["#0b3d91", "#7a1f1f", "#135e3a", "#333333"]


def command(card, png):
    rng = random.Random(card["id"])
    paper = rng.choice(["#ffffff", "#fbfaf5", "#f6f7f9"])
    ink, accent = rng.choice(INKS), rng.choice(ACCENTS)
    # ImageMagick's noise seeded too: the same card, the same image.
    cmd = ["convert", "-seed", str(zlib.crc32(card["id"].encode())), "-size", "%dx%d" % (PAGE_W, PAGE_H), "xc:" + paper,
           "-gravity", "NorthWest"]
    for line in card["lines"]:
        colour = accent if line["role"] in ("logo", "company") else ink
        # -annotate reads "%" escapes and a leading "@" as a file name.
        text = line["text"].replace("%", "%%")
        if text.startswith("@"):
            text = " " + text
        cmd += ["-font", FONTS[line["font"]], "-pointsize", str(line["size"]),
                "-fill", colour, "-annotate", "+%d+%d" % (line["x"], line["y"]), text]
    cmd += ["-attenuate", "0.25", "+noise", "Gaussian", "-blur", "0x0.6",
            "-colorspace", "Gray", png]
    return cmd


def render(card, png):
    subprocess.run(command(card, png), check=True)
