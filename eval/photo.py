"""Rendering a harder card (hardcards.py) as a photograph of it, with
ImageMagick: the card drawn on coloured or textured paper with its bands,
logo, icons and lines, then lit unevenly, perhaps shadowed, seen in
perspective on a table, at a lower resolution, slightly blurred, noisy and
saved as a JPEG. Every random choice is seeded by the card's id, ImageMagick's
noise too, so that the same card always gives the same image."""
import random
import subprocess
import zlib

from cardgen import PAGE_H, PAGE_W
from hardcards import FACES, FAMILIES, ICON_FONT

INKS = ["#111111", "#1d1d1d", "#1c2a48", "#2a2a2a", "#3a3a3a"]
ACCENTS = ["#0b3d91", "#7a1f1f", "#135e3a", "#333333", "#8a4b00", "#4b2a7a"]
BANDS = ["#1f3a5f", "#3b3b3b", "#5a1e2e", "#0f4c45", "#2d2d6b", "#6b6b6b"]
LIGHTS = ["#f7f7f2", "#ffffff", "#e9e9e0", "#f0e6c8"]
TABLES = ["#6d5a45", "#8b7d6b", "#3c3f44", "#b9b2a5", "#4f5b4d", "#d8d4cc"]


def _text(text):
    # -annotate reads "%" escapes and a leading "@" as a file name.
    text = text.replace("%", "%%")
    return " " + text if text.startswith("@") else text


def card_commands(card, rng):
    """ImageMagick arguments that draw the flat card."""
    style = card["style"]
    faces = FAMILIES[style["family"]]
    ink, accent = rng.choice(INKS), rng.choice(ACCENTS)
    band, light = rng.choice(BANDS), rng.choice(LIGHTS)
    cmd = ["-size", "%dx%d" % (PAGE_W, PAGE_H), "xc:" + style["paper"]]
    for x0, y0, x1, y1 in style["bands"]:
        cmd += ["-fill", band, "-draw", "rectangle %d,%d %d,%d" % (x0, y0, x1, y1)]
    logo = style["logo"]
    if logo:
        in_band = any(b[0] <= logo["x"] < b[2] and b[1] <= logo["y"] < b[3] for b in style["bands"])
        shape_fill, text_fill = (light, band) if in_band else (accent, light)
        x, y, w, h = logo["x"], logo["y"], logo["w"], logo["h"]
        if logo["shape"] == "box":
            cmd += ["-fill", shape_fill, "-draw", "rectangle %d,%d %d,%d" % (x, y, x + w, y + h)]
        elif logo["shape"] == "round":
            cmd += ["-fill", shape_fill, "-draw",
                    "roundrectangle %d,%d %d,%d 14,14" % (x, y, x + w, y + h)]
        elif logo["shape"] == "circle":
            r = max(w, h) // 2
            cmd += ["-fill", shape_fill, "-draw",
                    "circle %d,%d %d,%d" % (x + w // 2, y + h // 2, x + w // 2 + r, y + h // 2)]
        else:
            text_fill = light if in_band else accent
        cmd += ["-gravity", "NorthWest", "-font", faces[1], "-pointsize", str(logo["size"]),
                "-fill", text_fill, "-kerning", "2",
                "-annotate", "+%d+%d" % (x + 15, y + logo["size"] // 5), _text(logo["text"]),
                "-kerning", "0"]
    for line in card["lines"]:
        colour = light if line["light"] else (accent if line["role"] == "company" else ink)
        size = line["size"]
        if line["icon"]:
            cmd += ["-gravity", "NorthWest", "-font", ICON_FONT,
                    "-pointsize", str(int(size * 0.9)), "-fill", light if line["light"] else accent,
                    "-annotate", "+%d+%d" % (line["x"] - 32, line["y"]), _text(line["icon"])]
        cmd += ["-font", faces[FACES[line["face"]]], "-pointsize", str(size), "-fill", colour,
                "-kerning", str(line["kerning"])]
        if line["align"] == "right":
            cmd += ["-gravity", "NorthEast",
                    "-annotate", "+%d+%d" % (PAGE_W - line["right"], line["y"]), _text(line["text"])]
        else:
            cmd += ["-gravity", "NorthWest",
                    "-annotate", "+%d+%d" % (line["x"], line["y"]), _text(line["text"])]
    return cmd + ["-kerning", "0", "-gravity", "NorthWest"]


def photo_commands(rng):
    """ImageMagick arguments that turn the flat card into a photograph."""
    cmd = []
    # Paper grain.
    if rng.random() < 0.5:
        cmd += ["(", "+clone", "-attenuate", "1", "+noise", "Random", "-colorspace", "Gray",
                "-blur", "0x%.1f" % rng.uniform(0.8, 2.0), "-fill", "gray50",
                "-colorize", "%d%%" % rng.randint(70, 88), ")",
                "-compose", "Overlay", "-composite"]
    # Uneven light: a gradient at an angle, or a spot.
    dark = rng.randint(66, 88)
    if rng.random() < 0.5:
        cmd += ["(", "-size", "%dx%d" % (PAGE_W, PAGE_H), "-define",
                "gradient:angle=%d" % rng.randint(0, 359), "gradient:white-gray%d" % dark, ")"]
    else:
        cmd += ["(", "-size", "%dx%d" % (PAGE_W, PAGE_H), "-define",
                "gradient:center=%d,%d" % (rng.randint(0, PAGE_W), rng.randint(0, PAGE_H)),
                "-define", "gradient:radii=%d,%d" % (rng.randint(500, 1000), rng.randint(400, 800)),
                "radial-gradient:white-gray%d" % dark, ")"]
    cmd += ["-compose", "Multiply", "-composite"]
    # A shadow over part of the card (a hand, a phone).
    if rng.random() < 0.5:
        x, y = rng.randint(0, PAGE_W), rng.randint(0, PAGE_H)
        pts = [(x, y), (x + rng.randint(300, 700), y + rng.randint(-200, 200)),
               (PAGE_W + 200, PAGE_H + 200), (x - rng.randint(0, 300), PAGE_H + 200)]
        cmd += ["(", "-size", "%dx%d" % (PAGE_W, PAGE_H), "xc:white", "-fill",
                "gray%d" % rng.randint(62, 82), "-draw",
                "polygon " + " ".join("%d,%d" % p for p in pts),
                "-blur", "0x%d" % rng.randint(15, 35), ")", "-compose", "Multiply", "-composite"]
    # Perspective on a table.
    m = 90
    table = rng.choice(TABLES)
    j = rng.uniform(0.02, 0.07)
    corners = [(0, 0), (PAGE_W, 0), (PAGE_W, PAGE_H), (0, PAGE_H)]
    moved = [(m + cx + rng.uniform(-j, j) * PAGE_W, m + cy + rng.uniform(-j, j) * PAGE_H)
             for cx, cy in corners]
    cmd += ["-compose", "Over", "-bordercolor", table, "-border", str(m),
            "-virtual-pixel", "background", "-background", table, "-distort", "Perspective",
            " ".join("%d,%d %.1f,%.1f" % (m + cx, m + cy, mx, my)
                     for (cx, cy), (mx, my) in zip(corners, moved))]
    # The camera: resolution, focus, sensor noise, compression.
    # A quarter of the cards taken from afar (165-225 dpi), the rest 240-360 dpi.
    scale = rng.uniform(0.55, 0.75) if rng.random() < 0.25 else rng.uniform(0.8, 1.2)
    cmd += ["-resize", "%d%%" % int(scale * 100), "-blur", "0x%.2f" % rng.uniform(0.2, 0.7),
            "-attenuate", "%.2f" % rng.uniform(0.03, 0.2), "+noise", "Gaussian",
            "-quality", str(rng.randint(60, 88))]
    return cmd


def command(card, out):
    rng = random.Random(card["id"] + "-photo")
    seed = zlib.crc32(card["id"].encode())
    return ["convert", "-seed", str(seed)] + card_commands(card, rng) + photo_commands(rng) + [out]


def render(card, out):
    subprocess.run(command(card, out), check=True)
