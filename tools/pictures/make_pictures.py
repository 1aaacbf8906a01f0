#!/usr/bin/env python3
"""Writes the program's pictures as SVG files into assets/pictures/, with pictures.qrc.

Only the standard library is used. The SVG kept to what Qt SVG draws (SVG Tiny 1.2):
shapes, paths, gradients, <use>, opacity and plain <text>; no patterns, filters or
clip paths. Arabic text in the pictures is shaped and laid out right to left by Qt's
text engine when the picture is rendered; the font is Noto Sans Arabic (interface
texts) or Amiri (titles), both installed with the program's dependencies.

Run it from anywhere: python3 tools/pictures/make_pictures.py
Then rebuild and run zelvan_render_pictures to refresh the PNG icons and the contact sheet.
"""

import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "pictures")

# One palette for every picture.
GREEN = "#216921"  # RGB (33, 105, 33), the program's green
GREEN_DARK = "#154a15"
GREEN_LIGHT = "#3d8a3d"
CREAM = "#f7efdc"
CREAM_LIGHT = "#fdf9ef"
SAND = "#e6d5b0"
SAND_DARK = "#cdb88a"
GOLD = "#b8893a"
GOLD_LIGHT = "#d9b46a"
INK = "#1f2a1f"

# Pictures that other tools write into the same folder, listed in pictures.qrc all the same:
# the city map (tools/map/make_city_map.mjs).
OTHER_TOOLS_PICTURES = ["city_map"]

SANS = "Noto Sans Arabic"
NASKH = "Amiri"


def f(v):
    """Number formatting without trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def star8_points(cx, cy, r, rot=22.5):
    """An eight-point star made of two overlapping squares (the khatam)."""
    inner = r * math.cos(math.radians(45)) / math.cos(math.radians(22.5))
    pts = []
    for i in range(16):
        rr = r if i % 2 == 0 else inner
        a = math.radians(rot + i * 22.5 - 90)
        pts.append(f"{f(cx + rr * math.cos(a))},{f(cy + rr * math.sin(a))}")
    return " ".join(pts)


def star8(cx, cy, r, fill="none", stroke="none", sw=1.0, opacity=None, rot=22.5):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return (f'<polygon points="{star8_points(cx, cy, r, rot)}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{f(sw)}" stroke-linejoin="round"{op}/>')


def diamond(cx, cy, r, fill):
    return (f'<polygon points="{f(cx)},{f(cy - r)} {f(cx + r)},{f(cy)} {f(cx)},{f(cy + r)} '
            f'{f(cx - r)},{f(cy)}" fill="{fill}"/>')


def text(x, y, s, size, fill=GREEN, family=SANS, weight="bold", anchor="middle", extra=""):
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="{family}" font-size="{f(size)}" '
            f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}"{extra}>{s}</text>')


def band_h(x0, x1, y, h, line=SAND_DARK, star=GOLD_LIGHT, opacity=1.0):
    """A horizontal band: two rules with a row of eight-point stars and diamonds between."""
    out = [f'<g opacity="{opacity}">']
    out.append(f'<line x1="{f(x0)}" y1="{f(y + 0.5)}" x2="{f(x1)}" y2="{f(y + 0.5)}" stroke="{line}" stroke-width="1"/>')
    out.append(f'<line x1="{f(x0)}" y1="{f(y + h - 0.5)}" x2="{f(x1)}" y2="{f(y + h - 0.5)}" stroke="{line}" stroke-width="1"/>')
    step = h * 1.5
    n = max(1, int((x1 - x0) // step))
    start = x0 + ((x1 - x0) - (n - 1) * step) / 2
    r = (h - 3) / 2
    for i in range(n):
        cx = start + i * step
        out.append(star8(cx, y + h / 2, r, fill="none", stroke=star, sw=0.9))
        if i < n - 1:
            out.append(diamond(cx + step / 2, y + h / 2, r * 0.35, star))
    out.append("</g>")
    return "\n".join(out)


def band_v(x, y0, y1, w, line=SAND_DARK, star=GOLD_LIGHT, opacity=1.0):
    out = [f'<g opacity="{opacity}">']
    out.append(f'<line x1="{f(x + 0.5)}" y1="{f(y0)}" x2="{f(x + 0.5)}" y2="{f(y1)}" stroke="{line}" stroke-width="1"/>')
    out.append(f'<line x1="{f(x + w - 0.5)}" y1="{f(y0)}" x2="{f(x + w - 0.5)}" y2="{f(y1)}" stroke="{line}" stroke-width="1"/>')
    step = w * 1.5
    n = max(1, int((y1 - y0) // step))
    start = y0 + ((y1 - y0) - (n - 1) * step) / 2
    r = (w - 3) / 2
    for i in range(n):
        cy = start + i * step
        out.append(star8(x + w / 2, cy, r, fill="none", stroke=star, sw=0.9))
        if i < n - 1:
            out.append(diamond(x + w / 2, cy + step / 2, r * 0.35, star))
    out.append("</g>")
    return "\n".join(out)


def frame_band(w, h, t, inset=0, opacity=1.0, line=SAND_DARK, star=GOLD_LIGHT):
    """A star band all round a picture of w x h, t wide, with a star medallion at each corner."""
    i = inset
    out = [band_h(i + t, w - i - t, i, t, line, star, opacity),
           band_h(i + t, w - i - t, h - i - t, t, line, star, opacity),
           band_v(i, i + t, h - i - t, t, line, star, opacity),
           band_v(w - i - t, i + t, h - i - t, t, line, star, opacity)]
    for cx, cy in ((i + t / 2, i + t / 2), (w - i - t / 2, i + t / 2),
                   (i + t / 2, h - i - t / 2), (w - i - t / 2, h - i - t / 2)):
        out.append(f'<g opacity="{opacity}">' + star8(cx, cy, t / 2 - 0.5, fill=star, stroke="none") + "</g>")
    return "\n".join(out)


_lattice_ids = 0


def faint_lattice(x0, y0, x1, y1, step, r, color=GOLD, opacity=0.07):
    """A quiet field of eight-point star outlines, used behind large calm areas. One star is
    defined once and placed with <use>, which keeps the file small and quick to parse."""
    global _lattice_ids
    _lattice_ids += 1
    sid = f"lattice{_lattice_ids}"
    out = [f'<defs><polygon id="{sid}" points="{star8_points(0, 0, r)}"/></defs>',
           f'<g opacity="{opacity}" fill="none" stroke="{color}" stroke-width="1">']
    row = 0
    y = y0
    while y <= y1:
        x = x0 + (step / 2 if row % 2 else 0)
        while x <= x1:
            out.append(f'<use xlink:href="#{sid}" x="{f(x)}" y="{f(y)}"/>')
            x += step
        y += step / 2
        row += 1
    out.append("</g>")
    return "\n".join(out)


def svg(w, h, body, title):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'version="1.2" baseProfile="tiny" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<title>{title}</title>\n{body}\n</svg>\n')


def gradients():
    return f"""<defs>
<linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{CREAM_LIGHT}"/><stop offset="1" stop-color="{CREAM}"/>
</linearGradient>
<linearGradient id="sand" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#f3e7cc"/><stop offset="1" stop-color="{SAND}"/>
</linearGradient>
<linearGradient id="dome" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="{GREEN_DARK}"/><stop offset="0.45" stop-color="{GREEN_LIGHT}"/>
  <stop offset="1" stop-color="{GREEN_DARK}"/>
</linearGradient>
<linearGradient id="wall" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#efe3c6"/><stop offset="0.5" stop-color="{CREAM_LIGHT}"/>
  <stop offset="1" stop-color="#e8d9b6"/>
</linearGradient>
<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{GOLD_LIGHT}"/><stop offset="1" stop-color="{GOLD}"/>
</linearGradient>
</defs>"""


# ---------------------------------------------------------------------------------------
# Mosque


def crescent(cx, cy, r, fill=None):
    """A crescent opening to the right, made of two circle arcs."""
    fill = fill or "url(#gold)"
    r2 = r * 0.82
    dx = r * 0.38
    # Points where the two circles meet.
    a = (r * r - r2 * r2 + dx * dx) / (2 * dx)
    hgt = math.sqrt(max(r * r - a * a, 0))
    x = cx + a
    return (f'<path d="M {f(x)} {f(cy - hgt)} A {f(r)} {f(r)} 0 1 0 {f(x)} {f(cy + hgt)} '
            f'A {f(r2)} {f(r2)} 0 1 1 {f(x)} {f(cy - hgt)} Z" fill="{fill}"/>')


def finial(cx, top, bottom):
    return (f'<line x1="{f(cx)}" y1="{f(top + 5)}" x2="{f(cx)}" y2="{f(bottom)}" stroke="{GOLD}" stroke-width="1.6"/>'
            f'<circle cx="{f(cx)}" cy="{f(bottom - (bottom - top) * 0.35)}" r="1.8" fill="{GOLD}"/>'
            + crescent(cx, top + 2.5, 4.2))


def onion(cx, base, half, height):
    """An onion dome standing on y = base."""
    top = base - height
    return (f'M {f(cx - half)} {f(base)} '
            f'C {f(cx - half * 1.12)} {f(base - height * 0.45)} {f(cx - half * 0.55)} {f(base - height * 0.7)} {f(cx)} {f(top)} '
            f'C {f(cx + half * 0.55)} {f(base - height * 0.7)} {f(cx + half * 1.12)} {f(base - height * 0.45)} {f(cx + half)} {f(base)} Z')


def pointed_arch(x0, x1, base, spring, fill, stroke=None, sw=1.0):
    """A pointed (two-centred) arch opening from x0 to x1, springing at y = spring."""
    w = x1 - x0
    peak = spring - w * 0.62
    st = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return (f'<path d="M {f(x0)} {f(base)} L {f(x0)} {f(spring)} '
            f'Q {f(x0)} {f(peak + w * 0.12)} {f((x0 + x1) / 2)} {f(peak)} '
            f'Q {f(x1)} {f(peak + w * 0.12)} {f(x1)} {f(spring)} L {f(x1)} {f(base)} Z" fill="{fill}"{st}/>')


def minaret(cx, top, base):
    out = []
    w = 14
    out.append(f'<rect x="{f(cx - w / 2)}" y="{f(top + 26)}" width="{w}" height="{f(base - top - 26)}" fill="url(#wall)" stroke="{SAND_DARK}" stroke-width="0.8"/>')
    # Balconies.
    for by in (top + 44, top + 88):
        out.append(f'<rect x="{f(cx - w / 2 - 3)}" y="{f(by)}" width="{w + 6}" height="4" rx="1" fill="{GREEN}"/>')
        out.append(f'<path d="M {f(cx - w / 2 - 3)} {f(by + 4)} L {f(cx)} {f(by + 9)} L {f(cx + w / 2 + 3)} {f(by + 4)} Z" fill="{SAND_DARK}"/>')
    # Windows.
    for wy in (top + 58, top + 100):
        out.append(pointed_arch(cx - 2.2, cx + 2.2, wy + 11, wy + 4, GREEN_DARK))
    # Lantern and cone.
    out.append(f'<rect x="{f(cx - 5)}" y="{f(top + 18)}" width="10" height="9" fill="url(#wall)" stroke="{SAND_DARK}" stroke-width="0.8"/>')
    out.append(f'<path d="M {f(cx - 7)} {f(top + 19)} L {f(cx)} {f(top + 6)} L {f(cx + 7)} {f(top + 19)} Z" fill="url(#dome)"/>')
    out.append(finial(cx, top - 8, top + 7))
    return "\n".join(out)


def mosque(cx, ground):
    """A mosque centred on x = cx standing on y = ground (about 190 high, 330 wide)."""
    o = []
    # Minarets at both ends.
    o.append(minaret(cx - 150, ground - 162, ground))
    o.append(minaret(cx + 150, ground - 162, ground))
    # Side wings with small domes.
    for sx in (cx - 120, cx + 120):
        o.append(f'<rect x="{f(sx - 22)}" y="{f(ground - 52)}" width="44" height="52" fill="url(#wall)" stroke="{SAND_DARK}" stroke-width="0.8"/>')
        o.append(f'<rect x="{f(sx - 24)}" y="{f(ground - 55)}" width="48" height="4" fill="{GREEN}"/>')
        o.append(f'<path d="{onion(sx, ground - 55, 15, 24)}" fill="url(#dome)"/>')
        o.append(finial(sx, ground - 92, ground - 78))
        o.append(pointed_arch(sx - 7, sx + 7, ground - 10, ground - 28, GREEN_DARK))
    # Main hall.
    hx0, hx1 = cx - 98, cx + 98
    o.append(f'<rect x="{f(hx0)}" y="{f(ground - 80)}" width="{f(hx1 - hx0)}" height="80" fill="url(#wall)" stroke="{SAND_DARK}" stroke-width="0.8"/>')
    # Crenellated cornice.
    o.append(f'<rect x="{f(hx0 - 3)}" y="{f(ground - 84)}" width="{f(hx1 - hx0 + 6)}" height="5" fill="{GREEN}"/>')
    x = hx0 + 2
    while x < hx1 - 4:
        o.append(f'<path d="M {f(x)} {f(ground - 84)} L {f(x + 3)} {f(ground - 89)} L {f(x + 6)} {f(ground - 84)} Z" fill="{GREEN}"/>')
        x += 9
    # A frieze of small stars under the cornice.
    x = hx0 + 10
    while x < hx1 - 6:
        o.append(star8(x, ground - 72, 3.2, fill="none", stroke=GOLD, sw=0.7))
        x += 14
    # Door and windows.
    o.append(pointed_arch(cx - 17, cx + 17, ground, ground - 34, SAND, stroke=GOLD, sw=1.2))
    o.append(pointed_arch(cx - 12, cx + 12, ground, ground - 31, GREEN_DARK))
    o.append(f'<line x1="{f(cx)}" y1="{f(ground - 46)}" x2="{f(cx)}" y2="{f(ground)}" stroke="{GREEN}" stroke-width="1"/>')
    for dx in (-70, -44, 44, 70):
        o.append(pointed_arch(cx + dx - 7, cx + dx + 7, ground - 14, ground - 38, GREEN_DARK, stroke=GOLD, sw=0.8))
    # Drum and main dome.
    o.append(f'<rect x="{f(cx - 52)}" y="{f(ground - 108)}" width="104" height="25" fill="url(#wall)" stroke="{SAND_DARK}" stroke-width="0.8"/>')
    for dx in (-36, -18, 0, 18, 36):
        o.append(pointed_arch(cx + dx - 3.5, cx + dx + 3.5, ground - 87, ground - 97, GREEN_DARK))
    o.append(f'<rect x="{f(cx - 56)}" y="{f(ground - 112)}" width="112" height="5" rx="1.5" fill="{GREEN}"/>')
    o.append(f'<path d="{onion(cx, ground - 112, 58, 62)}" fill="url(#dome)"/>')
    # A quiet highlight on the dome.
    o.append(f'<path d="M {f(cx - 30)} {f(ground - 122)} C {f(cx - 32)} {f(ground - 145)} {f(cx - 18)} {f(ground - 160)} {f(cx - 6)} {f(ground - 168)}" '
             f'fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="3" stroke-linecap="round"/>')
    o.append(finial(cx, ground - 185, ground - 173))
    # Platform.
    o.append(f'<rect x="{f(cx - 168)}" y="{f(ground)}" width="336" height="5" rx="1" fill="{SAND_DARK}"/>')
    return "\n".join(o)


# ---------------------------------------------------------------------------------------
# Pictures


def main_background():
    W, H = 670, 485
    b = [gradients()]
    b.append(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    b.append(faint_lattice(0, 0, W, H, 36, 11, opacity=0.06))
    # Outer frame with its quiet star band.
    b.append(f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" fill="none" stroke="{GREEN}" stroke-width="2"/>')
    b.append(frame_band(W, H, 10, inset=3, opacity=0.75))

    # Behind the title: a cartouche with star ends.
    cx = 336.5
    b.append(f'<rect x="186" y="14" width="301" height="52" rx="26" fill="{CREAM_LIGHT}" stroke="{GREEN}" stroke-width="1.6"/>')
    b.append(f'<rect x="191" y="19" width="291" height="42" rx="21" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.9"/>')
    for sx in (205, 468):
        b.append(star8(sx, 40, 9, fill=GREEN, stroke="none"))
        b.append(star8(sx, 40, 4, fill=GOLD_LIGHT, stroke="none"))
    b.append(text(cx, 53, "مواقيت الصلاة", 31, fill=GREEN, family=NASKH))
    # The line above the city, and a soft plaque behind the city name (105..153).
    b.append(text(cx, 95, "حسب توقيت مدينة", 15, fill=INK))
    b.append(f'<rect x="262" y="104" width="149" height="50" rx="12" fill="{CREAM_LIGHT}" stroke="{GOLD_LIGHT}" stroke-width="1.2"/>')
    for sx in (252, 421):
        b.append(diamond(sx, 129, 4, GOLD))

    # Left column: the date card (weekday 47,3; date 31,31; month 35,59; Hijri date 31,87).
    b.append(f'<rect x="22" y="0.5" width="120" height="110" rx="8" fill="{CREAM_LIGHT}" fill-opacity="0.92" stroke="{GREEN}" stroke-width="1.2"/>')
    b.append(f'<line x1="34" y1="55.5" x2="130" y2="55.5" stroke="{GOLD_LIGHT}" stroke-width="0.9"/>')
    b.append(diamond(82, 55.5, 2.5, GOLD))
    # The clock's seat (21,114 121x97): a soft shadow; the clock face is its own picture.
    b.append(f'<rect x="19" y="113" width="125" height="101" rx="10" fill="{SAND}" opacity="0.55"/>')

    # The six rows: time at x 32..83, letter at x 5..29, row name to the right of the time.
    b.append(f'<rect x="2.5" y="214.5" width="158" height="217" rx="7" fill="{CREAM_LIGHT}" stroke="{GREEN}" stroke-width="1.2"/>')
    names = ["الفجر", "الشروق", "الظهر", "العصر", "المغرب", "العشاء"]
    tops = [223, 258, 294, 329, 365, 401]
    for i, (name, top) in enumerate(zip(names, tops)):
        if i % 2 == 0:
            b.append(f'<rect x="5" y="{top - 5}" width="153" height="30" rx="4" fill="{GREEN}" fill-opacity="0.07"/>')
        if i:
            # Separators stop short of the letter column (5..29), whose boxes reach into the gaps.
            b.append(f'<line x1="33" y1="{f(top - 7.5)}" x2="153" y2="{f(top - 7.5)}" stroke="{SAND_DARK}" stroke-width="0.6"/>')
        b.append(diamond(90, top + 10, 2.2, GOLD))
        b.append(text(152, top + 16, name, 16, fill=GREEN_DARK, anchor="end"))
    # The clock toggle's seat (40,436 89x34).
    b.append(f'<rect x="36" y="433" width="97" height="40" rx="10" fill="{SAND}" opacity="0.55"/>')

    # The mosque in the middle, on the framed panel of the elapsed/remaining texts.
    b.append(f'<path d="M 170 352 L 170 215 Q 170 150 336.5 118 Q 503 150 503 215 L 503 352 Z" fill="{SAND}" opacity="0.35"/>')
    b.append(mosque(cx, 342))
    b.append(f'<rect x="227.5" y="349.5" width="218" height="111" rx="9" fill="{CREAM_LIGHT}" stroke="{GREEN}" stroke-width="1.6"/>')
    b.append(f'<rect x="231.5" y="353.5" width="210" height="103" rx="6" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.9"/>')
    # Between the elapsed (354..402) and the remaining (406..454) texts.
    b.append(f'<line x1="252" y1="404.5" x2="421" y2="404.5" stroke="{SAND_DARK}" stroke-width="0.8"/>')
    for sx, sy in ((227.5, 349.5), (445.5, 349.5), (227.5, 460.5), (445.5, 460.5)):
        b.append(star8(sx, sy, 6, fill=GREEN, stroke="none"))
        b.append(star8(sx, sy, 2.5, fill=GOLD_LIGHT, stroke="none"))

    # Right column: the buttons' panel (buttons at 524..628, 117..467) and a rosette above.
    b.append(f'<rect x="515.5" y="109.5" width="121" height="364" rx="10" fill="{SAND}" fill-opacity="0.45" stroke="{GREEN}" stroke-width="1.2"/>')
    rx, ry = 576, 57
    b.append(star8(rx, ry, 42, fill=CREAM_LIGHT, stroke=GREEN, sw=1.6))
    b.append(star8(rx, ry, 35, fill="none", stroke=GOLD_LIGHT, sw=1))
    # The program's emblem, as in its icon.
    b.append(crescent(rx - 4, ry, 21, fill=GREEN))
    b.append(star8(rx + 11, ry - 0.5, 6.5, fill=GOLD, stroke="none"))
    return svg(W, H, "\n".join(b), "Zelvan main window")


def plaque(w, h, label, size):
    b = [gradients()]
    b.append(f'<rect x="0.75" y="0.75" width="{f(w - 1.5)}" height="{f(h - 1.5)}" rx="{f(h / 2 - 1)}" fill="url(#paper)" stroke="{GREEN}" stroke-width="1.5"/>')
    b.append(f'<rect x="3" y="3" width="{f(w - 6)}" height="{f(h - 6)}" rx="{f(h / 2 - 3)}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.7"/>')
    b.append(text(w / 2, h / 2 + size * 0.36, label, size, fill=GREEN))
    return svg(w, h, "\n".join(b), label)


WEEKDAYS = ["الأحد", "الإثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت"]
MONTHS = ["محرم", "صفر", "ربيع الأول", "ربيع الآخر", "جمادى الأولى", "جمادى الآخرة",
          "رجب", "شعبان", "رمضان", "شوال", "ذو القعدة", "ذو الحجة"]


def button_face(w, h, state):
    """A rounded green face; the button draws its white caption over it."""
    top, bottom = {"normal": (GREEN_LIGHT, GREEN_DARK),
                   "hover": ("#4f9d4f", GREEN),
                   "down": (GREEN_DARK, "#2a7a2a")}[state]
    r = min(12, h / 2 - 2)
    b = [f"""<defs><linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>"""]
    b.append(f'<rect x="0.75" y="0.75" width="{f(w - 1.5)}" height="{f(h - 1.5)}" rx="{f(r)}" fill="url(#face)" stroke="{GREEN_DARK}" stroke-width="1.5"/>')
    b.append(f'<rect x="3" y="3" width="{f(w - 6)}" height="{f(h - 6)}" rx="{f(r - 2)}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.9" opacity="0.9"/>')
    if state != "down":
        b.append(f'<rect x="5" y="4.5" width="{f(w - 10)}" height="{f(h * 0.36)}" rx="{f(r - 3)}" fill="#ffffff" opacity="0.13"/>')
    return svg(w, h, "\n".join(b), f"button {state}")


def clock_face():
    W, H = 121, 97
    cx, cy, r = 60.5, 48.5, 45
    b = [gradients()]
    b.append(f'<rect x="0.75" y="0.75" width="{f(W - 1.5)}" height="{f(H - 1.5)}" rx="10" fill="url(#sand)" stroke="{GREEN}" stroke-width="1.5"/>')
    for sx, sy in ((9, 9), (W - 9, 9), (9, H - 9), (W - 9, H - 9)):
        b.append(star8(sx, sy, 5, fill=GOLD_LIGHT, stroke="none"))
    b.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GREEN}"/>')
    b.append(f'<circle cx="{cx}" cy="{cy}" r="{r - 3}" fill="{CREAM_LIGHT}" stroke="{GOLD_LIGHT}" stroke-width="1"/>')
    b.append(star8(cx, cy, r - 12, fill="none", stroke=SAND, sw=1))
    for i in range(60):
        a = math.radians(i * 6)
        major = i % 5 == 0
        r1 = r - (11 if i % 15 == 0 else 9 if major else 6)
        r2 = r - 5
        b.append(f'<line x1="{f(cx + r1 * math.sin(a))}" y1="{f(cy - r1 * math.cos(a))}" '
                 f'x2="{f(cx + r2 * math.sin(a))}" y2="{f(cy - r2 * math.cos(a))}" '
                 f'stroke="{GREEN_DARK if major else SAND_DARK}" stroke-width="{1.8 if major else 0.8}" stroke-linecap="round"/>')
    b.append(f'<circle cx="{cx}" cy="{cy}" r="2.5" fill="{GOLD}"/>')
    return svg(W, H, "\n".join(b), "clock face")


def about_picture():
    """The splash and about picture (433 x 305). The web and e-mail lines are left blank for the
    program to draw (203,218 170x19 and 184,244 207x20); the help and OK buttons of the about
    window sit at 68,198 and 68,238 (94x34)."""
    W, H = 433, 305
    b = [gradients()]
    b.append(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    b.append(faint_lattice(0, 0, W, H, 36, 11, opacity=0.06))
    b.append(f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" fill="none" stroke="{GREEN}" stroke-width="2"/>')
    b.append(frame_band(W, H, 12, inset=4))
    # Header: a green field with the emblem and the name.
    b.append(f'<rect x="22" y="22" width="{W - 44}" height="78" rx="10" fill="{GREEN}"/>')
    b.append(f'<rect x="26" y="26" width="{W - 52}" height="70" rx="8" fill="none" stroke="{GOLD_LIGHT}" stroke-width="1"/>')
    ex, ey = 365, 61
    # The program's emblem, as in its icon.
    b.append(star8(ex, ey, 32, fill=CREAM_LIGHT, stroke=GOLD_LIGHT, sw=1.2))
    b.append(crescent(ex - 3, ey, 16.5, fill=GREEN))
    b.append(star8(ex + 9, ey - 0.5, 5, fill=GOLD, stroke="none"))
    b.append(text(190, 62, "Zelvan", 38, fill=CREAM_LIGHT, family="Noto Sans", extra=' letter-spacing="1"'))
    b.append(text(190, 88, "مواقيت الصلاة", 20, fill=GOLD_LIGHT, family=NASKH))
    # Description, edition and credit.
    b.append(text(216.5, 134, "مواقيت الصلاة والأذان لمدن ليبيا", 17, fill=INK))
    b.append(band_h(120, 313, 146, 8, opacity=0.9))
    b.append(text(216.5, 177, "الإصدار الثالث 3.3", 17, fill=GREEN))
    b.append(text(300, 206, "إنتاج Vivivu Zuza", 14, fill=INK, weight="normal"))
    # Small marks to the right of the two address lines that the program writes.
    gx, gy = 388, 227.5
    b.append(f'<circle cx="{gx}" cy="{gy}" r="6.5" fill="none" stroke="{GREEN}" stroke-width="1.2"/>')
    b.append(f'<ellipse cx="{gx}" cy="{gy}" rx="2.8" ry="6.5" fill="none" stroke="{GREEN}" stroke-width="1"/>')
    b.append(f'<line x1="{gx - 6.5}" y1="{gy}" x2="{gx + 6.5}" y2="{gy}" stroke="{GREEN}" stroke-width="1"/>')
    mx, my = 403, 254
    b.append(f'<rect x="{mx - 7}" y="{my - 5}" width="14" height="10" rx="1.5" fill="none" stroke="{GREEN}" stroke-width="1.2"/>')
    b.append(f'<path d="M {mx - 7} {my - 4.5} L {mx} {my + 1} L {mx + 7} {my - 4.5}" fill="none" stroke="{GREEN}" stroke-width="1.1"/>')
    return svg(W, H, "\n".join(b), "Zelvan")


def exit_confirm():
    """The exit confirmation (240 x 130): the question is a label at 16,29 208x29, the buttons
    sit at 17,80 and 129,80 (94x34)."""
    W, H = 240, 130
    b = [gradients()]
    b.append(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    b.append(f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" fill="none" stroke="{GREEN}" stroke-width="2"/>')
    b.append(frame_band(W, H, 8, inset=4, opacity=0.85))
    b.append(f'<rect x="13.5" y="22.5" width="213" height="41" rx="8" fill="{CREAM_LIGHT}" stroke="{GOLD_LIGHT}" stroke-width="1"/>')
    b.append(f'<line x1="40" y1="71.5" x2="200" y2="71.5" stroke="{SAND_DARK}" stroke-width="0.8"/>')
    b.append(diamond(120, 71.5, 2.5, GOLD))
    return svg(W, H, "\n".join(b), "exit")


def hibernate_notice():
    """The notice shown when hibernation is not allowed (333 x 145); the click area over the
    link words is at 128,80 81x25."""
    W, H = 333, 145
    b = [gradients()]
    b.append(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    b.append(f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" fill="none" stroke="{GREEN}" stroke-width="2"/>')
    b.append(frame_band(W, H, 8, inset=4, opacity=0.85))
    # A warning mark to the right of the first line.
    wx, wy = 290, 35
    b.append(f'<path d="M {wx} {wy - 11} L {wx + 12} {wy + 10} L {wx - 12} {wy + 10} Z" fill="{GOLD}" stroke="{GOLD}" stroke-width="2" stroke-linejoin="round"/>')
    b.append(f'<rect x="{wx - 1.2}" y="{wy - 4}" width="2.4" height="8" rx="1" fill="#ffffff"/>')
    b.append(f'<circle cx="{wx}" cy="{wy + 6.5}" r="1.4" fill="#ffffff"/>')
    b.append(text(166.5, 43, "لا يمكن إسبات الجهاز", 18, fill=INK))
    b.append(text(166.5, 70, "لمعرفة طريقة تفعيل ميزة الإسبات", 15, fill=INK, weight="normal"))
    b.append(f'<rect x="128.5" y="80.5" width="80" height="24" rx="6" fill="{CREAM_LIGHT}" stroke="{GREEN}" stroke-width="1"/>')
    b.append(text(168.5, 98, "انقر هنا", 15, fill=GREEN))
    b.append(f'<line x1="145" y1="101.5" x2="192" y2="101.5" stroke="{GREEN}" stroke-width="0.9"/>')
    return svg(W, H, "\n".join(b), "hibernation")


def update_notice():
    """The update notice (436 x 208): "رقم الإصدار" is drawn at the right of the first line
    (its label at 328,32); the version at 128,32 184x19 and the announcement at 40,67 272x78
    are the window's labels, on a light panel; the buttons sit at 258,149 and 74,149 (104x45)."""
    W, H = 436, 208
    b = [gradients()]
    b.append(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    b.append(f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" fill="none" stroke="{GREEN}" stroke-width="2"/>')
    b.append(frame_band(W, H, 8, inset=4, opacity=0.85))
    b.append(f'<rect x="120.5" y="26.5" width="296" height="31" rx="7" fill="{CREAM_LIGHT}" stroke="{GOLD_LIGHT}" stroke-width="1"/>')
    b.append(f'<rect x="32.5" y="62.5" width="288" height="84" rx="8" fill="{CREAM_LIGHT}" stroke="{GOLD_LIGHT}" stroke-width="1"/>')
    # A crescent and star beside the announcement.
    b.append(crescent(370, 100, 22))
    b.append(star8(381, 96, 5, fill=GOLD))
    return svg(W, H, "\n".join(b), "update")


def athan_background():
    """The athan window (381 x 320): white texts at the top (10..60), the scrolling band at
    7,77 368x34, the crossed-out loudspeaker at 166,120, the OK button at 9,21 94x34."""
    W, H = 381, 320
    b = [gradients()]
    b.append(f"""<defs><linearGradient id="night" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="{GREEN_DARK}"/><stop offset="1" stop-color="{GREEN}"/></linearGradient></defs>""")
    b.append(f'<rect width="{W}" height="{H}" fill="url(#night)"/>')
    b.append(faint_lattice(0, 0, W, H, 36, 11, color=GOLD_LIGHT, opacity=0.1))
    b.append(frame_band(W, H, 10, inset=3, line=GOLD, star=GOLD_LIGHT, opacity=0.8))
    b.append(f'<rect x="5" y="75" width="372" height="38" fill="#000000" opacity="0.35"/>')
    # A mosque silhouette in cream, quiet against the green.
    # A soft glow behind the dome, so the green dome stands out of the green ground.
    for r, op in ((92, 0.07), (70, 0.08), (50, 0.09)):
        b.append(f'<circle cx="190.5" cy="222" r="{r}" fill="{CREAM_LIGHT}" opacity="{op}"/>')
    # The mosque kept low and small, clear of the crossed-out loudspeaker (166,120 50x50).
    b.append(f'<g opacity="0.92" transform="translate(190.5 300) scale(0.72) translate(-190.5 -300)">{mosque(190.5, 300)}</g>')
    b.append(f'<rect x="14" y="304" width="353" height="1.5" fill="{GOLD_LIGHT}" opacity="0.7"/>')
    return svg(W, H, "\n".join(b), "athan")


MUEZZINS = ["المؤذن الأول", "المؤذن الثاني", "المؤذن الثالث", "المؤذن الرابع", "المؤذن الخامس"]


def muezzin_background():
    """The muezzin chooser (255 x 332): the title, the five muezzins' names to the left of
    their radio buttons (at x 216; click areas over the names), the rotation text beside its
    check box (216,230), the preview button at 200,265 42x35 and OK at 91,265 94x34."""
    W, H = 255, 332
    b = [gradients()]
    b.append(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    b.append(faint_lattice(0, 0, W, H, 36, 11, opacity=0.05))
    b.append(f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" fill="none" stroke="{GREEN}" stroke-width="2"/>')
    b.append(frame_band(W, H, 8, inset=4, opacity=0.85))
    b.append(f'<rect x="30" y="18" width="195" height="42" rx="13" fill="{GREEN}"/>')
    b.append(f'<rect x="33.5" y="21.5" width="188" height="35" rx="10" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.9"/>')
    b.append(text(127.5, 47, "الأذان بصوت", 21, fill=CREAM_LIGHT))
    # Name areas (left, top, width, height) as the window lays its click areas.
    areas = [(34, 75, 183, 19), (66, 105, 150, 19), (72, 132, 145, 19), (72, 160, 144, 25), (78, 193, 137, 23)]
    for name, (x, y, w, h) in zip(MUEZZINS, areas):
        b.append(text(210, y + h / 2 + 5.5, name, 15.5, fill=GREEN, anchor="end"))
    b.append(f'<line x1="30" y1="222.5" x2="225" y2="222.5" stroke="{GOLD_LIGHT}" stroke-width="1"/>')
    b.append(text(210, 228 + 12.5 + 5.5, "الأذان بالتناوب", 15.5, fill=INK, anchor="end"))
    b.append(f'<rect x="20" y="258.5" width="215" height="49" rx="10" fill="{SAND}" opacity="0.5"/>')
    return svg(W, H, "\n".join(b), "muezzin")


def loudspeaker():
    """A loudspeaker with two sound waves on a round plaque, 50 x 50."""
    b = [f'<circle cx="25" cy="25" r="23.5" fill="{CREAM_LIGHT}" stroke="{GREEN}" stroke-width="2"/>']
    b.append(f'<path d="M 11 20 L 18 20 L 27 12 L 27 38 L 18 30 L 11 30 Z" fill="{GREEN}" stroke="{GREEN}" stroke-width="1.5" stroke-linejoin="round"/>')
    b.append(f'<path d="M 31 19 Q 35 25 31 31" fill="none" stroke="{GREEN}" stroke-width="2.2" stroke-linecap="round"/>')
    b.append(f'<path d="M 35 15 Q 42 25 35 35" fill="none" stroke="{GREEN}" stroke-width="2.2" stroke-linecap="round"/>')
    return b


def sound_off():
    W = H = 50
    b = loudspeaker()
    b.append(f'<line x1="10" y1="40" x2="40" y2="10" stroke="#b3261e" stroke-width="4" stroke-linecap="round"/>')
    return svg(W, H, "\n".join(b), "sound off")


def sound_on():
    """The loudspeaker of the options dialog while the athan sound is on (50 x 50)."""
    W = H = 50
    b = loudspeaker()
    b.append(f'<path d="M 39 11 Q 49 25 39 39" fill="none" stroke="{GREEN}" stroke-width="2.2" stroke-linecap="round" opacity="0.55"/>')
    return svg(W, H, "\n".join(b), "sound on")


def options_background():
    """The options dialog (601 x 525). Its texts are labels of the window, not part of the
    picture; the picture carries the frame, a quiet panel behind each group of settings, and
    the rules between the groups: reminders (top to 190), the alert message (196..253), the
    du'a pop-ups (272..328), Ramadan and the Hijri correction (347..371), the shutdown (387..408),
    summer time (426..466) and the two buttons at 156,482 and 353,482 (94x34)."""
    W, H = 601, 525
    b = [gradients()]
    b.append(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    b.append(faint_lattice(0, 0, W, H, 40, 12, opacity=0.045))
    b.append(f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" fill="none" stroke="{GREEN}" stroke-width="2"/>')
    b.append(f'<rect x="4.5" y="4.5" width="{W - 9}" height="{H - 9}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="1"/>')

    def panel(x, y, w, h, fill=SAND, opacity=0.32):
        return (f'<rect x="{f(x + 0.5)}" y="{f(y + 0.5)}" width="{f(w)}" height="{f(h)}" rx="9" '
                f'fill="{fill}" fill-opacity="{opacity}" stroke="{SAND_DARK}" stroke-width="0.8"/>')

    # The reminders: one panel for the grid of the two columns and the five prayers, one for
    # the two reminder kinds and the athan sound.
    b.append(panel(268, 9, 324, 180))
    b.append(f'<rect x="268.5" y="9.5" width="324" height="47" rx="9" fill="{GREEN}" fill-opacity="0.08"/>')
    for y in (83, 109, 135, 160):
        b.append(f'<line x1="290" y1="{f(y - 0.5)}" x2="586" y2="{f(y - 0.5)}" stroke="{SAND_DARK}" stroke-width="0.6" opacity="0.8"/>')
    b.append(f'<line x1="{f(403.5)}" y1="14" x2="{f(403.5)}" y2="184" stroke="{SAND_DARK}" stroke-width="0.8"/>')
    b.append(panel(28, 58, 232, 131))
    # The other groups, each a band across the dialog.
    b.append(panel(28, 193, 564, 64))
    b.append(panel(28, 266, 564, 68))
    b.append(panel(28, 341, 564, 36))
    b.append(panel(28, 381, 564, 34))
    b.append(panel(28, 420, 564, 52))
    # A rule with a diamond between the settings and the buttons.
    b.append(f'<line x1="60" y1="{f(477.5)}" x2="541" y2="{f(477.5)}" stroke="{GOLD_LIGHT}" stroke-width="1"/>')
    b.append(diamond(300.5, 477.5, 3, GOLD))
    b.append(f'<rect x="140" y="479" width="321" height="40" rx="12" fill="{SAND}" opacity="0.35"/>')
    return svg(W, H, "\n".join(b), "options")


def preview_symbol(kind):
    """Play and stop faces of the 42 x 35 preview button."""
    W, H = 42, 35
    b = [f"""<defs><linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="{GREEN_LIGHT}"/><stop offset="1" stop-color="{GREEN_DARK}"/></linearGradient></defs>"""]
    b.append(f'<rect x="0.75" y="0.75" width="40.5" height="33.5" rx="9" fill="url(#face)" stroke="{GREEN_DARK}" stroke-width="1.5"/>')
    b.append(f'<rect x="3" y="3" width="36" height="29" rx="7" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.9"/>')
    if kind == "play":
        b.append(f'<path d="M 16 10 L 28 17.5 L 16 25 Z" fill="#ffffff" stroke="#ffffff" stroke-width="1.5" stroke-linejoin="round"/>')
    else:
        b.append(f'<rect x="15" y="11" width="12" height="13" rx="1.5" fill="#ffffff"/>')
    return svg(W, H, "\n".join(b), kind)


def icon():
    S = 256
    c = S / 2
    b = [gradients()]
    b.append(f"""<defs><radialGradient id="ground" cx="0.5" cy="0.4" r="0.7">
<stop offset="0" stop-color="{GREEN_LIGHT}"/><stop offset="1" stop-color="{GREEN_DARK}"/></radialGradient></defs>""")
    # Bold shapes only, so that the 16-pixel icon still reads as a star with a crescent.
    b.append(f'<rect x="6" y="6" width="244" height="244" rx="54" fill="url(#ground)" stroke="{GREEN_DARK}" stroke-width="4"/>')
    b.append(star8(c, c, 108, fill=CREAM_LIGHT, stroke="none"))
    b.append(crescent(c - 10, c, 56, fill=GREEN))
    b.append(star8(c + 30, c - 2, 17, fill=GOLD, stroke="none"))
    return svg(S, S, "\n".join(b), "Zelvan")


# ---------------------------------------------------------------------------------------
# Timetable window and printed timetables

BLUE = "#2662dd"  # RGB (38, 98, 221), the timetable grid's title colour
BLUE_LIGHT = "#dbe6fb"
RED = "#b3261e"


def timetable_header(kind):
    """The timetable window's header (522 x 81). Month kind: the texts of the two radio
    buttons at x 498 (y 16 and 48), the month list at 346,45 62x22. Ramadan kind: the lines
    around the first day of Ramadan, which the window writes at 300,26 210x28. Both: the
    buttons at the left, from x 8 to 282, y 24..56."""
    W, H = 522, 81
    b = [gradients()]
    b.append(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    b.append(faint_lattice(0, 0, W, H, 30, 9, opacity=0.06))
    b.append(band_h(0, W, H - 9, 9, opacity=0.9))
    b.append(f'<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" fill="none" stroke="{GREEN}" stroke-width="1"/>')
    # An ornament between the buttons and the texts.
    b.append(star8(314, 36, 17, fill="none", stroke=GOLD_LIGHT, sw=1.2))
    b.append(crescent(314, 36, 11))
    if kind == "month":
        b.append(text(490, 29, "جدول السنة كاملة", 15, fill=GREEN, anchor="end"))
        b.append(text(490, 61, "جدول شهر", 15, fill=GREEN, anchor="end"))
    else:
        b.append(text(510, 20, "يبدأ شهر رمضان المبارك يوم", 13.5, fill=GREEN, anchor="end"))
        b.append(f'<rect x="362.5" y="26.5" width="148" height="28" rx="7" fill="{CREAM_LIGHT}" stroke="{GOLD_LIGHT}" stroke-width="1"/>')
        b.append(text(510, 68, "ويمكن تغيير هذا التاريخ من الخيارات", 11.5, fill=INK, weight="normal", anchor="end"))
    return svg(W, H, "\n".join(b), "timetable " + kind)


def timetable_emblem():
    """The printed timetables' emblem (80 x 80): a clock beside a minaret."""
    W = H = 80
    b = [gradients()]
    b.append(f'<circle cx="40" cy="40" r="38.5" fill="{CREAM_LIGHT}" stroke="{GREEN}" stroke-width="2.5"/>')
    b.append(f'<circle cx="40" cy="40" r="34" fill="none" stroke="{GOLD_LIGHT}" stroke-width="1"/>')
    # The minaret at the right.
    mx = 55
    b.append(f'<rect x="{mx - 5}" y="30" width="10" height="38" fill="url(#wall)" stroke="{GREEN_DARK}" stroke-width="0.8"/>')
    b.append(f'<rect x="{mx - 7}" y="38" width="14" height="3" rx="1" fill="{GREEN}"/>')
    b.append(f'<rect x="{mx - 7}" y="52" width="14" height="3" rx="1" fill="{GREEN}"/>')
    b.append(f'<path d="M {mx - 6} 31 L {mx} 18 L {mx + 6} 31 Z" fill="url(#dome)"/>')
    b.append(f'<line x1="{mx}" y1="18" x2="{mx}" y2="13" stroke="{GOLD}" stroke-width="1.2"/>')
    b.append(crescent(mx, 11, 3.2))
    b.append(pointed_arch(mx - 1.8, mx + 1.8, 49, 45, GREEN_DARK))
    b.append(pointed_arch(mx - 1.8, mx + 1.8, 64, 60, GREEN_DARK))
    # The clock at the left.
    cx, cy, r = 30, 46, 17
    b.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GREEN}"/>')
    b.append(f'<circle cx="{cx}" cy="{cy}" r="{r - 2.2}" fill="#ffffff"/>')
    for i in range(12):
        a = math.radians(i * 30)
        r1 = r - (6 if i % 3 == 0 else 4.5)
        b.append(f'<line x1="{f(cx + r1 * math.sin(a))}" y1="{f(cy - r1 * math.cos(a))}" '
                 f'x2="{f(cx + (r - 3) * math.sin(a))}" y2="{f(cy - (r - 3) * math.cos(a))}" '
                 f'stroke="{GREEN_DARK}" stroke-width="{1.4 if i % 3 == 0 else 0.8}"/>')
    b.append(f'<line x1="{cx}" y1="{cy}" x2="{cx}" y2="{cy - 10}" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>')
    b.append(f'<line x1="{cx}" y1="{cy}" x2="{cx + 7}" y2="{cy + 3}" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>')
    b.append(f'<circle cx="{cx}" cy="{cy}" r="1.6" fill="{GOLD}"/>')
    b.append(f'<rect x="8" y="68" width="64" height="2" fill="{GOLD_LIGHT}"/>')
    return svg(W, H, "\n".join(b), "emblem")


# Report bands, drawn stretched over bands of 190 mm (718 px at 96 dpi) by these heights.
REPORT_W = 718
REPORT_TITLE_H = {"month": 181, "ramadan": 189}  # 48 mm and 50 mm
REPORT_HEADER_H = 34  # the header row at the bottom of the title band, 9 mm
REPORT_DETAIL_H = 25  # 6.6 mm
REPORT_SUMMARY_H = 57  # 15 mm


def report_title(kind):
    """A report's title band: a patterned light ground, a star band at the top, and the header
    row's cells (blue for Ramadan, green for the month) along the bottom. The title texts are
    written by the program in the middle; the emblem sits at the top left."""
    W, H = REPORT_W, REPORT_TITLE_H[kind]
    cells = BLUE_LIGHT if kind == "ramadan" else "#dcefd8"
    b = [gradients()]
    b.append(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    b.append(faint_lattice(0, 0, W, H - REPORT_HEADER_H, 34, 10, opacity=0.09))
    b.append(band_h(0, W, 2, 10, opacity=0.9))
    b.append(f'<rect x="0" y="{H - REPORT_HEADER_H}" width="{W}" height="{REPORT_HEADER_H}" fill="{cells}"/>')
    if kind == "ramadan":
        # A red greeting at the top right, under a crescent.
        b.append(crescent(660, 44, 14, fill=RED))
        b.append(star8(640, 40, 4, fill=GOLD, stroke="none"))
        b.append(text(660, 90, "رمضان كريم", 22, fill=RED, family=NASKH, anchor="middle"))
    else:
        b.append(star8(660, 62, 22, fill="none", stroke=GOLD_LIGHT, sw=1.4))
        b.append(crescent(660, 62, 14))
    return svg(W, H, "\n".join(b), "report title " + kind)


def report_detail(kind):
    W, H = REPORT_W, REPORT_DETAIL_H
    tint = "#f3f7fe" if kind == "ramadan" else "#f6faf2"
    b = [f'<rect width="{W}" height="{H}" fill="{tint}"/>']
    b.append(f'<rect x="0" y="{H - 6}" width="{W}" height="6" fill="{CREAM}" opacity="0.6"/>')
    return svg(W, H, "\n".join(b), "report line " + kind)


def report_summary(kind):
    W, H = REPORT_W, REPORT_SUMMARY_H
    b = [gradients()]
    b.append(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    b.append(band_h(0, W, H - 12, 10, opacity=0.9))
    return svg(W, H, "\n".join(b), "report summary " + kind)
def dua_background():
    """The du'a window (236 x 186): the category title (maroon) at 83,10 144x22, the four
    18 x 17 buttons at 6, 24, 42 and 61 on y 10, the text at 8,33 217x147 on a calm field."""
    W, H = 236, 186
    b = [gradients()]
    b.append(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    b.append(faint_lattice(0, 0, W, H, 30, 9, opacity=0.045))
    b.append(f'<rect x="0.75" y="0.75" width="{W - 1.5}" height="{H - 1.5}" fill="none" stroke="{GREEN}" stroke-width="1.5"/>')
    b.append(f'<rect x="3.5" y="3.5" width="{W - 7}" height="{H - 7}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.9"/>')
    # The title's plaque and the buttons' bar.
    b.append(f'<rect x="81.5" y="7.5" width="148" height="26" rx="7" fill="{CREAM_LIGHT}" stroke="{GOLD_LIGHT}" stroke-width="1"/>')
    b.append(f'<rect x="3.5" y="7.5" width="78" height="22" rx="6" fill="{GREEN}" opacity="0.12"/>')
    # The text's field, a shade lighter than the paper.
    b.append(f'<rect x="6.5" y="35.5" width="223" height="144" rx="6" fill="{CREAM_LIGHT}" opacity="0.75"/>')
    for cx, cy in ((7, 179), (229, 179)):
        b.append(star8(cx, cy, 4.5, fill=GOLD_LIGHT))
    return svg(W, H, "\n".join(b), "du'a")


def dua_button(kind):
    """The 18 x 17 faces of the du'a window's buttons: close, pin (unpinned state), pinned,
    copy and print; white signs on the program's green (gold when pinned)."""
    W, H = 18, 17
    ground = GOLD if kind == "pinned" else GREEN
    b = [f'<rect x="0.5" y="0.5" width="17" height="16" rx="4" fill="{ground}" stroke="{GREEN_DARK}" stroke-width="1"/>']
    white = "#ffffff"
    if kind == "close":
        b.append(f'<path d="M 5.5 5 L 12.5 12 M 12.5 5 L 5.5 12" stroke="{white}" stroke-width="2" stroke-linecap="round"/>')
    elif kind in ("pin", "pinned"):
        # A drawing pin: its head, its body and its point, upright when pinned, leaning when not.
        turn = "" if kind == "pinned" else ' transform="rotate(35 9 8.5)"'
        b.append(f'<g{turn}><rect x="6" y="2.5" width="6" height="2" rx="1" fill="{white}"/>'
                 f'<path d="M 7 4.5 L 11 4.5 L 12 9 L 6 9 Z" fill="{white}"/>'
                 f'<path d="M 9 9 L 9 14.5" stroke="{white}" stroke-width="1.4" stroke-linecap="round"/></g>')
    elif kind == "copy":
        b.append(f'<rect x="4" y="3" width="7" height="8.5" rx="1" fill="none" stroke="{white}" stroke-width="1.3"/>')
        b.append(f'<rect x="7" y="5.5" width="7" height="8.5" rx="1" fill="{ground}" stroke="{white}" stroke-width="1.3"/>')
    elif kind == "print":
        b.append(f'<rect x="5.5" y="2.5" width="7" height="4" fill="none" stroke="{white}" stroke-width="1.2"/>')
        b.append(f'<rect x="3" y="6.5" width="12" height="5.5" rx="1.2" fill="{white}"/>')
        b.append(f'<rect x="5.5" y="10" width="7" height="4.5" fill="{ground}" stroke="{white}" stroke-width="1.2"/>')
    return svg(W, H, "\n".join(b), kind)


def pictures():
    """Every picture: resource name -> SVG text."""
    out = {
        "main_background": main_background(),
        "button_menu": button_face(104, 45, "normal"),
        "button_menu_hover": button_face(104, 45, "hover"),
        "button_menu_down": button_face(104, 45, "down"),
        "button_small": button_face(89, 34, "normal"),
        "button_small_hover": button_face(89, 34, "hover"),
        "button_small_down": button_face(89, 34, "down"),
        "clock_face": clock_face(),
        "about": about_picture(),
        "exit_confirm": exit_confirm(),
        "hibernate_notice": hibernate_notice(),
        "update_notice": update_notice(),
        "athan_background": athan_background(),
        "muezzin_background": muezzin_background(),
        "sound_off": sound_off(),
        "sound_on": sound_on(),
        "options_background": options_background(),
        "preview_play": preview_symbol("play"),
        "preview_stop": preview_symbol("stop"),
        "icon": icon(),
        "timetable_month_header": timetable_header("month"),
        "timetable_ramadan_header": timetable_header("ramadan"),
        "timetable_emblem": timetable_emblem(),
    }
    for kind in ("month", "ramadan"):
        out[f"report_{kind}_title"] = report_title(kind)
        out[f"report_{kind}_detail"] = report_detail(kind)
        out[f"report_{kind}_summary"] = report_summary(kind)
    out["dua_background"] = dua_background()
    for kind in ("close", "pin", "pinned", "copy", "print"):
        out[f"dua_{kind}"] = dua_button(kind)
    for i, name in enumerate(WEEKDAYS, 1):
        out[f"D{i}"] = plaque(71, 31, name, 14.5 if len(name) > 5 else 15.5)
    for i, name in enumerate(MONTHS, 1):
        out[f"M{i}"] = plaque(98, 32, name, 13.5 if len(name) > 9 else 15.5)
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    pics = pictures()
    for name, body in pics.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(body)
    files = [n + ".svg" for n in sorted(list(pics) + OTHER_TOOLS_PICTURES)]
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/pictures">']
    qrc += [f"    <file>{fn}</file>" for fn in files]
    qrc += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "pictures.qrc"), "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(qrc))
    print(f"wrote {len(pics)} pictures to {OUT}")


if __name__ == "__main__":
    main()
