#!/usr/bin/env python3
"""Converts printable ASCII glyphs of a Hershey .jhf font into the glyph source of
vectors1.fnt (data/font/glyphs.txt format), simplifying the strokes to fit the point budget.

Used once to seed the source; the committed source is edited by hand from then on.
    tools/hershey_to_source.py /usr/share/hershey-fonts/futural.jhf [tolerance] > ascii.txt
"""
import sys

CAP_TOP, BASELINE = -12, 9          # Hershey rows of the capital top and the baseline
Y_SCALE = 100.0 / (BASELINE - CAP_TOP)
X_SCALE = 2.5                       # keeps the common capitals within 0..40


def read_glyphs(path):
    """Yields (code, left, right, strokes) for the glyphs of a .jhf file, code 32 first."""
    with open(path, encoding="ascii") as f:
        text = f.read().replace("\n", "")
    pos, code = 0, 32
    while pos < len(text):
        count = int(text[pos + 5:pos + 8])
        pairs = text[pos + 8:pos + 8 + 2 * count]
        pos += 8 + 2 * count
        coords = [(ord(pairs[i]) - ord("R"), ord(pairs[i + 1]) - ord("R"))
                  for i in range(0, len(pairs), 2)]
        strokes, current = [], []
        for pair, raw in zip(coords[1:], range(2, len(pairs), 2)):
            if pairs[raw:raw + 2] == " R":
                strokes.append(current)
                current = []
            else:
                current.append(pair)
        strokes.append(current)
        yield code, coords[0][0], coords[0][1], [s for s in strokes if s]
        code += 1


def distance(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    if length2 == 0:
        return ((px - ax) ** 2 + (py - ay) ** 2) ** 0.5
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def simplify(points, tolerance):
    """Douglas-Peucker: keeps the points that stray more than tolerance from the chord."""
    if len(points) < 3:
        return points
    far, index = 0.0, 0
    for i in range(1, len(points) - 1):
        d = distance(points[i], points[0], points[-1])
        if d > far:
            far, index = d, i
    if far <= tolerance:
        return [points[0], points[-1]]
    return simplify(points[:index + 1], tolerance)[:-1] + simplify(points[index:], tolerance)


def main():
    path = sys.argv[1]
    tolerance = float(sys.argv[2]) if len(sys.argv) > 2 else 2.5
    total = 0
    for code, left, right, strokes in read_glyphs(path):
        if code > 126:
            break
        xs = [x for s in strokes for x, _ in s]
        origin = min(xs) if xs else left
        width = round((max(xs) - origin) * X_SCALE) if xs else round((right - left) * X_SCALE)
        label = "space" if code == 32 else chr(code)
        print(f"glyph {code} {label} {width}")
        for stroke in strokes:
            mapped = [(round((x - origin) * X_SCALE), round((BASELINE - y) * Y_SCALE))
                      for x, y in stroke]
            kept = simplify(mapped, tolerance)
            if len(kept) == 2 and kept[0] == kept[1] and len(stroke) > 2:
                kept = [kept[0], (kept[0][0] + 1, kept[0][1])]  # a dot stays a visible dot
            total += len(kept)
            print("  " + " ".join(f"{x},{y}" for x, y in kept))
        print()
    print(f"# {total} points", file=sys.stderr)


if __name__ == "__main__":
    main()
