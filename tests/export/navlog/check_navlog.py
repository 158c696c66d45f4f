#!/usr/bin/env python3
"""Checks the map of a navigation log PDF on its rendered pixels.

    check_navlog.py NAV.PDF IDENT...

IDENT are the route's labels in flying order ("ORL VORTAC" for a VOR). Each
waypoint is found by its label on the map (pdftotext -bbox: the words of
one line that stand a blank apart) and its symbol beside it on the
page rendered by pdftoppm; then the pixels along every leg long enough to
see must be dark (a label never covers one), no two labels may overlap, and the corner of the map frame farthest from the route
must hold no black ink: paper, the thin grey of a boundary or the airspace's colours. Exits non-zero, saying why, when one is not so.
"""
import re
import subprocess
import sys
import tempfile

DPI = 144
SCALE = DPI / 72.0          # pixels per point
LABEL_SIZE = 8.0
DESCENT = 0.236 * LABEL_SIZE  # below the baseline, DejaVu Sans Mono
GAP, ABOVE, BELOW = 7.0, 6.0, 13.0  # where a label stands from its point


def fail(message):
    print("check_navlog: " + message, file=sys.stderr)
    sys.exit(1)


def words(pdf, page=1):
    out = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-bbox", pdf, "-"],
                         check=True, capture_output=True, text=True).stdout
    pattern = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>')
    return [(float(a), float(b), float(c), float(d), w) for a, b, c, d, w in pattern.findall(out)]


def render(pdf, page=1):
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run(["pdftoppm", "-f", str(page), "-l", str(page), "-r", str(DPI), pdf,
                        scratch + "/page"], check=True)
        import glob
        data = open(glob.glob(scratch + "/page*.ppm")[0], "rb").read()
    # P6 width height maxval, then three bytes (red, green, blue) a pixel.
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(fields.group(1)), int(fields.group(2))
    return width, height, data[fields.end():]


class Page:
    def __init__(self, pdf, number=1):
        self.width, self.height, self.pixels = render(pdf, number)

    def rgb(self, x, y):
        px, py = int(round(x * SCALE)), int(round(y * SCALE))
        if not (0 <= px < self.width and 0 <= py < self.height):
            return 255, 255, 255
        i = 3 * (py * self.width + px)
        return self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]

    def at(self, x, y):
        """Grey level (0 black, 255 white) at the point x, y of the page."""
        r, g, b = self.rgb(x, y)
        return (299 * r + 587 * g + 114 * b) // 1000

    def black_ink(self, x, y):
        """True where the page is dark and without colour: the legs, the
        symbols and the texts, not the blue and magenta of the airspace."""
        r, g, b = self.rgb(x, y)
        return max(r, g, b) < 140 and max(r, g, b) - min(r, g, b) < 40

    def darkest(self, x, y, reach=0.75):
        steps = [i * 0.5 for i in range(-int(reach * 2), int(reach * 2) + 1)]
        return min(self.at(x + dx, y + dy) for dx in steps for dy in steps)


def symbol_score(page, x, y):
    """How much x, y looks like a symbol's centre: paper in the middle,
    ink four to five and a half points out in all four directions."""
    if page.darkest(x, y, 1.0) < 200:
        return 0
    score = 0
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        ring = min(page.at(x + dx * r / 4, y + dy * r / 4) for r in range(14, 23))
        score += ring < 110
    return score


def find_symbol(page, label):
    x_min, _, x_max, y_max, ident = label
    baseline = y_max - DESCENT
    best = None
    for cx in (x_min - GAP, x_max + GAP):
        for cy in (baseline + ABOVE, baseline - BELOW):
            for ox in [i * 0.5 for i in range(-6, 7)]:
                for oy in [i * 0.5 for i in range(-6, 7)]:
                    s = symbol_score(page, cx + ox, cy + oy)
                    if s == 4 and (best is None or abs(ox) + abs(oy) < best[0]):
                        best = (abs(ox) + abs(oy), cx + ox, cy + oy)
    if best is None:
        fail("no symbol beside the label " + ident)
    return best[1], best[2]


def main():
    if len(sys.argv) < 4:
        fail("usage: check_navlog.py NAV.PDF IDENT IDENT...")
    pdf, idents = sys.argv[1], sys.argv[2:]
    # The map is under the fuel block where the first page has room for it,
    # else on a page of its own under the page's header, "(map)".
    for number in range(1, 4):
        all_words = words(pdf, number)
        note = [w for w in all_words if w[4] == "Lambert"]
        top = [w for w in all_words if w[4] in ("MINIMUM", "(map)")]
        if note:
            break
    if not note or not top:
        fail("the map or its note is missing")
    map_top_words, map_bottom = top[0][3], note[0][1]
    page = Page(pdf, number)

    centres, boxes = {}, []
    phrases = []
    for w in sorted((w for w in all_words if map_top_words < w[1] < map_bottom), key=lambda w: (w[1], w[0])):
        last = phrases[-1] if phrases else None
        if last and abs(last[1] - w[1]) < 0.5 and 0 <= w[0] - last[2] < LABEL_SIZE:
            phrases[-1] = (last[0], last[1], w[2], max(last[3], w[3]), last[4] + " " + w[4])
        else:
            phrases.append(w)
    for ident in idents:
        if ident in centres:
            continue
        labels = [w for w in phrases if w[4] == ident]
        if len(labels) != 1:
            fail("%d labels %s on the map" % (len(labels), ident))
        centres[ident] = find_symbol(page, labels[0])
        boxes.append(labels[0][:4])

    # No label stands on another.
    for i, (ax0, ay0, ax1, ay1) in enumerate(boxes):
        for bx0, by0, bx1, by1 in boxes[i + 1:]:
            if ax0 < bx1 and bx0 < ax1 and ay0 < by1 and by0 < ay1:
                fail("two labels overlap on the map")

    legs_seen = 0
    for a, b in zip(idents, idents[1:]):
        (ax, ay), (bx, by) = centres[a], centres[b]
        length = ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5
        if length < 20:
            continue  # a leg hidden under its own symbols
        legs_seen += 1
        samples = int(length / 3)
        for i in range(samples + 1):
            t = i / samples
            x, y = ax + (bx - ax) * t, ay + (by - ay) * t
            if min(((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 for cx, cy in centres.values()) < 8:
                continue  # under the symbols
            if page.darkest(x, y) > 100:
                fail("the leg %s - %s is not drawn at %.1f, %.1f" % (a, b, x, y))
    if legs_seen == 0:
        fail("no leg long enough to see")

    # The frame: from margin to margin, its top and bottom the rows above
    # the note that are dark all the way across.
    right, left = 576.0, 36.0

    def rule(y):
        return all(page.darkest(x, y, 0.5) < 100 for x in [left + 4 + i * 4 for i in range(int((right - left - 8) / 4))])

    rows = [map_top_words + i * 0.5 for i in range(int((map_bottom - map_top_words) * 2))]
    rules = [y for y in rows if rule(y)]
    if not rules or rules[-1] - rules[0] < 100:
        fail("no map frame found")
    top, bottom = rules[0], rules[-1]
    # Top left, and bottom right above the key's rows.
    corners = [(left + 3, top + 3), (right - 23, bottom - 70)]

    def distance(corner):
        cx, cy = corner[0] + 10, corner[1] + 10
        return min(((cx - x) ** 2 + (cy - y) ** 2) ** 0.5 for x, y in centres.values())

    far = max(corners, key=distance)
    for i in range(41):
        for j in range(41):
            # No black ink: paper, the thin grey of a state boundary or the
            # colours of the airspace.
            if page.black_ink(far[0] + i * 0.5, far[1] + j * 0.5):
                fail("the far corner at %.0f, %.0f is not blank" % far)
    print("navlog map: %d legs dark, far corner without black ink" % legs_seen)


main()
