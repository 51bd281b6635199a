#!/usr/bin/env python3
"""Draws the calculator's artwork and writes it next to this script.

    bitmap131.bmp  banner, 147x68, 256 colours
    bitmap135.bmp  help "?", 20x20, 16 colours
    bitmap136.bmp  exit sign, 20x20, 16 colours
    bitmap137.bmp  push-pin lying on its side (not pinned), 20x20, 16 colours
    bitmap141.bmp  push-pin pressed in, seen from above (pinned), 20x20, 16 colours
    corvello.ico   icon 128: 32x32 green disc with a blue rim and
                   16x16 white disc with a blue tick, both 16 colours
    corvello-16.png, corvello-32.png, corvello-48.png, corvello-64.png,
    corvello-128.png, corvello-256.png
                   the icon for the desktop (from 48 up drawn smooth)
    corvello.svg   the big icon, scalable: the same discs the bitmaps sample

Only the standard library is used; the files are written byte by byte, so the
build never needs Python: the generated files are kept in the repository.
Run it again after changing a drawing: python3 res/draw_artwork.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The sixteen colours of the standard 16-colour palette, by index.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GRAY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)

# A 5x7 capital font for the banner's texts ('#' is ink).
FONT = {
    'A': ".###. #...# #...# ##### #...# #...# #...#",
    'B': "####. #...# #...# ####. #...# #...# ####.",
    'C': ".###. #...# #.... #.... #.... #...# .###.",
    'E': "##### #.... #.... ####. #.... #.... #####",
    'F': "##### #.... #.... ####. #.... #.... #....",
    'G': ".###. #...# #.... #.### #...# #...# .####",
    'I': ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###.",
    'L': "#.... #.... #.... #.... #.... #.... #####",
    'M': "#...# ##.## #.#.# #.#.# #...# #...# #...#",
    'N': "#...# ##..# #.#.# #..## #...# #...# #...#",
    'O': ".###. #...# #...# #...# #...# #...# .###.",
    'P': "####. #...# #...# ####. #.... #.... #....",
    'R': "####. #...# #...# ####. #.#.. #..#. #...#",
    'S': ".#### #.... #.... .###. ....# ....# ####.",
    'T': "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..",
    'U': "#...# #...# #...# #...# #...# #...# .###.",
    'V': "#...# #...# #...# #...# #...# .#.#. ..#..",
    'W': "#...# #...# #...# #.#.# #.#.# #.#.# .#.#.",
    'X': "#...# #...# .#.#. ..#.. .#.#. #...# #...#",
    'Z': "##### ....# ...#. ..#.. .#... #.... #####",
    '.': "..... ..... ..... ..... ..... .##.. .##..",
    '?': ".###. #...# ....# ...#. ..#.. ..... ..#..",
    ' ': "..... ..... ..... ..... ..... ..... .....",
}


class Canvas:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def text(self, x, y, text, colour, scale=1, bold=False):
        for ch in text:
            rows = FONT[ch].split()
            for gy, row in enumerate(rows):
                for gx, cell in enumerate(row):
                    if cell != '#':
                        continue
                    for dy in range(scale):
                        for dx in range(scale + (1 if bold else 0)):
                            self.put(x + gx * scale + dx, y + gy * scale + dy, colour)
            x += 6 * scale + (1 if bold else 0)

    def disc(self, cx, cy, radius, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius ** 2:
                    self.put(x, y, colour)

    def grid(self, rows, colours, x0=0, y0=0):
        """Paints a picture given as rows of letters; '.' leaves the pixel."""
        for y, row in enumerate(rows):
            for x, cell in enumerate(row):
                if cell != '.':
                    self.put(x0 + x, y0 + y, colours[cell])


# --- file formats ----------------------------------------------------------

def dib_rows(canvas, bits):
    """The pixel rows bottom-up, each padded to a multiple of four bytes."""
    out = bytearray()
    for row in reversed(canvas.pixels):
        line = bytearray()
        if bits == 8:
            line.extend(row)
        elif bits == 4:
            for i in range(0, len(row), 2):
                high = row[i]
                low = row[i + 1] if i + 1 < len(row) else 0
                line.append(high << 4 | low)
        while len(line) % 4:
            line.append(0)
        out.extend(line)
    return bytes(out)


def palette_bytes(palette, count):
    entries = list(palette) + [(0, 0, 0)] * (count - len(palette))
    return b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in entries)


def info_header(width, height, bits, image_size, colours):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, image_size,
                       2835, 2835, colours, 0)


def bmp(canvas, bits, palette):
    colours = 1 << bits
    pixels = dib_rows(canvas, bits)
    header = info_header(canvas.width, canvas.height, bits, len(pixels), colours)
    pal = palette_bytes(palette, colours)
    offset = 14 + len(header) + len(pal)
    file_header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    return file_header + header + pal + pixels


def and_mask(canvas, transparent):
    """1 bit per pixel, set where the icon lets the background through."""
    out = bytearray()
    for row in reversed(canvas.pixels):
        line = bytearray((canvas.width + 7) // 8)
        for x, colour in enumerate(row):
            if colour == transparent:
                line[x // 8] |= 0x80 >> (x % 8)
        while len(line) % 4:
            line.append(0)
        out.extend(line)
    return bytes(out)


def ico(images, transparent):
    """An icon file of 16-colour images; `transparent` marks see-through pixels."""
    blobs = []
    for canvas in images:
        solid = Canvas(canvas.width, canvas.height, 0)
        solid.pixels = [[0 if c == transparent else c for c in row] for row in canvas.pixels]
        xor = dib_rows(solid, 4)
        mask = and_mask(canvas, transparent)
        header = info_header(canvas.width, canvas.height * 2, 4, len(xor) + len(mask), 16)
        blobs.append(header + palette_bytes(VGA, 16) + xor + mask)
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for canvas, blob in zip(images, blobs):
        out += struct.pack('<BBBBHHII', canvas.width, canvas.height, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
    return out + b''.join(blobs)


def png(width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rgba_rows)
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
            chunk(b'IEND', b''))


# --- the icon, as shapes over the unit square --------------------------------
# Each returns the colour index at a point, or None outside the icon, so the
# same drawing gives the 16-colour images and the smooth desktop PNGs.

# The big icon is discs, each over the ones before it: centre, radius and
# colour. The bitmaps sample them and corvello.svg draws them, so the scalable
# icon and the bitmaps are one drawing.
BIG_ICON = [
    (0.5, 0.5, 0.49, BLUE),             # the rim
    (0.5, 0.5, 0.40, GREEN),            # the disc
    (0.38, 0.36, 0.012 ** 0.5, LIME),   # a highlight gives the disc some depth
]


def big_icon_at(u, v):
    colour = None
    for cx, cy, radius, disc_colour in BIG_ICON:
        if (u - cx) ** 2 + (v - cy) ** 2 <= radius ** 2:
            colour = disc_colour
    return colour


def svg_icon(discs, size=128):
    """The discs as a scalable icon, drawn at `size` pixels by default."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (size, size, size, size)]
    for cx, cy, radius, colour in discs:
        lines.append('  <circle cx="%g" cy="%g" r="%.4f" fill="#%02x%02x%02x"/>'
                     % ((cx * size, cy * size, radius * size) + VGA[colour]))
    lines.append('</svg>')
    return ('\n'.join(lines) + '\n').encode('ascii')


def tick_distance(u, v):
    """Distance from the point to the tick's two strokes."""
    def segment(ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
        return ((u - ax - t * dx) ** 2 + (v - ay - t * dy) ** 2) ** 0.5
    return min(segment(0.25, 0.52, 0.43, 0.70), segment(0.43, 0.70, 0.76, 0.30))


def small_icon_at(u, v):
    r = ((u - 0.5) ** 2 + (v - 0.5) ** 2) ** 0.5
    if r > 0.49:
        return None
    if tick_distance(u, v) < 0.08:
        return BLUE
    if r > 0.43:
        return GRAY
    return WHITE


def icon_canvas(size, shape):
    canvas = Canvas(size, size, None)
    for y in range(size):
        for x in range(size):
            canvas.pixels[y][x] = shape((x + 0.5) / size, (y + 0.5) / size)
    return canvas


def smooth_icon(size, shape, samples=4):
    """RGBA rows, each pixel the average of samples x samples points."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    c = shape((x + (sx + 0.5) / samples) / size, (y + (sy + 0.5) / samples) / size)
                    if c is not None:
                        cr, cg, cb = VGA[c]
                        r, g, b, a = r + cr, g + cg, b + cb, a + 1
            n = samples * samples
            row.append((r // a, g // a, b // a, 255 * a // n) if a else (0, 0, 0, 0))
        rows.append(row)
    return rows


def canvas_rgba(canvas):
    return [[(0, 0, 0, 0) if c is None else VGA[c] + (255,) for c in row] for row in canvas.pixels]


# --- the bitmaps -------------------------------------------------------------

def banner():
    c = Canvas(147, 68, WHITE)
    for x in range(147):
        c.put(x, 0, SILVER)
        c.put(x, 67, SILVER)
    for y in range(68):
        c.put(0, y, SILVER)
        c.put(146, y, SILVER)
    c.disc(16, 12, 9, BLUE)
    c.disc(16, 12, 7.5, GREEN)
    c.text(31, 5, "MORVANE", NAVY, scale=2)
    c.text(31, 6, "MORVANE", NAVY, scale=2)     # drawn twice, one row apart: bold
    c.text(9, 27, "PROGRAMA GRATUITO", GREEN, bold=True)
    c.text(9, 41, "SOFTWARE BREZO", GRAY)
    c.text(9, 53, "WWW.EXAMPLE.COM", BLUE)
    return c


def help_bitmap():
    c = Canvas(20, 20, SILVER)
    c.text(5, 3, "?", BLUE, scale=2)
    return c


def exit_bitmap():
    c = Canvas(20, 20, GREEN)
    c.grid([
        "....................",
        "..........WWWWWWWW..",
        "......WW..W......W..",
        "......WW..W......W..",
        "..........W......W..",
        ".....WWWW.W......W..",
        "....W.WW.WW......W..",
        "...W..WW..W......W..",
        "......WW..W......W..",
        ".....W..W.W......W..",
        "....W....WW......W..",
        "...W......W......W..",
        "...W......W......W..",
        "..........W......W..",
        "..........WWWWWWWW..",
    ], {'W': WHITE}, 0, 2)
    return c


def pin_off_bitmap():
    c = Canvas(20, 20, SILVER)
    c.grid([
        "..rrr.....r.........",
        ".rRRRr...rr.........",
        ".rRWRRrrrRr.........",
        ".rRRRRRRRRrKKKKKKKK.",
        ".rRRRRRRRRrKKKKKKK..",
        ".rRRRRrrrRr.........",
        ".rRRRr...rr.........",
        "..rrr.....r.........",
    ], {'r': MAROON, 'R': RED, 'W': WHITE, 'K': GRAY}, 0, 6)
    return c


def pin_on_bitmap():
    c = Canvas(20, 20, SILVER)
    for y in range(20):
        for x in range(20):
            if (x + y) % 4 == 0:
                c.put(x, y, GRAY)
    c.disc(10, 10, 7, MAROON)
    c.disc(10, 10, 6, RED)
    c.disc(10, 10, 2.2, MAROON)      # the needle's hole, pressed in
    c.put(7, 7, WHITE)
    c.put(8, 7, WHITE)
    c.put(7, 8, WHITE)
    return c


def write(name, data):
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)


def main():
    write('bitmap131.bmp', bmp(banner(), 8, VGA))
    write('bitmap135.bmp', bmp(help_bitmap(), 4, VGA))
    write('bitmap136.bmp', bmp(exit_bitmap(), 4, VGA))
    write('bitmap137.bmp', bmp(pin_off_bitmap(), 4, VGA))
    write('bitmap141.bmp', bmp(pin_on_bitmap(), 4, VGA))
    big, small = icon_canvas(32, big_icon_at), icon_canvas(16, small_icon_at)
    write('corvello.ico', ico([big, small], None))
    write('corvello-16.png', png(16, 16, canvas_rgba(small)))
    write('corvello-32.png', png(32, 32, canvas_rgba(big)))
    for size in (48, 64, 128, 256):
        write('corvello-%d.png' % size, png(size, size, smooth_icon(size, big_icon_at)))
    write('corvello.svg', svg_icon(BIG_ICON))


if __name__ == '__main__':
    main()
