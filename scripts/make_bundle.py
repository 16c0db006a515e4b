#!/usr/bin/env python3
"""Draws the placeholder resource bundle KXJOYSDK.bundle that the tests and the demo use.

Needs only the standard library. Run it after a change here, and commit what it writes. The captions'
characters are bitmaps kept at the end of this file: after adding a caption with a character that they
lack, run it once with --glyphs, which renders them through libcairo and a CJK font of the system.
"""

import base64
import math
import plistlib
import re
import shutil
import struct
import sys
import zlib
from pathlib import Path

BUNDLE = Path(__file__).resolve().parent.parent / "KXJOYSDK.bundle"

WHITE, CREAM, SAND, GOLD = 0xFFFFFF, 0xFFF6E3, 0xF3DDB3, 0xF2B94B
ORANGE, BROWN, DARK, GREY = 0xE8862E, 0x9A5B34, 0x5E3420, 0xBDB8B0
RED, GREEN, BLUE, SKY = 0xE2483D, 0x3FAE5A, 0x2F86D6, 0xCFE4F7


class Picture:
    """Shapes in points, painted back to front with smooth edges. A colour is 0xRRGGBB."""

    def __init__(self, width, height, scale=2):
        self.width, self.height, self.scale = width, height, scale
        self.rows = [[(0, 0, 0, 0)] * round(width * scale) for _ in range(round(height * scale))]

    def paint(self, area, distance, colour, opacity=1, inside=None):
        """Fills the points of `area` (left, top, right, bottom) whose `distance` is negative. `inside(y)`
        may name, for a row of pixels, a span (start, end, solid) of pixels that are all inside the shape
        (solid) or all outside it (not solid), which are then filled or left without measuring them."""
        left, top, right, bottom = (edge * self.scale for edge in area)
        rgb = tuple(colour.to_bytes(3, "big"))
        for y in range(max(0, int(top) - 1), min(len(self.rows), int(bottom) + 2)):
            row = self.rows[y]
            start, end, solid = inside(y) if inside else (0, 0, False)
            start, end = max(start, 0), min(end, len(row))
            if solid and opacity >= 1 and end > start:
                row[start:end] = [(*rgb, 1)] * (end - start)
            for x in range(max(0, int(left) - 1), min(len(row), int(right) + 2)):
                if start <= x < end:
                    continue
                inside_by = 0.5 - distance((x + 0.5) / self.scale, (y + 0.5) / self.scale) * self.scale
                cover = min(inside_by, 1) * opacity
                if cover >= 1:
                    row[x] = (*rgb, 1)
                elif cover > 0:
                    *below, alpha = row[x]
                    kept = alpha * (1 - cover)
                    mixed = ((new * cover + old * kept) / (cover + kept) for new, old in zip(rgb, below))
                    row[x] = (*mixed, cover + kept)
            if solid and opacity < 1 and end > start:
                for x in range(start, end):
                    self.blend(row, x, rgb, opacity)
        return self

    @staticmethod
    def blend(row, x, rgb, cover):
        *below, alpha = row[x]
        kept = alpha * (1 - cover)
        mixed = ((new * cover + old * kept) / (cover + kept) for new, old in zip(rgb, below))
        row[x] = (*mixed, cover + kept)

    def span(self, x, y, width, height, radius, row):
        """The pixels of the row whose centres lie a pixel or more inside the rounded box."""
        pixel = 1 / self.scale
        middle = (row + 0.5) / self.scale
        dy = abs(middle - y - height / 2) - height / 2 + radius
        if dy > radius - 2 * pixel:
            return 0, 0
        reach = width / 2 - radius + math.sqrt(max(0, (radius - 2 * pixel) ** 2 - max(dy, 0) ** 2)) - 2 * pixel
        if dy <= 0:
            reach = width / 2 - 2 * pixel
        if reach <= 0:
            return 0, 0
        centre = x + width / 2
        return math.ceil((centre - reach) * self.scale), math.floor((centre + reach) * self.scale)

    def box(self, x, y, width, height, radius, colour, opacity=1, outline=None):
        def distance(px, py):
            dx = abs(px - x - width / 2) - width / 2 + radius
            dy = abs(py - y - height / 2) - height / 2 + radius
            edge = math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius
            return edge if outline is None else abs(edge + outline / 2) - outline / 2

        def inside(row):
            if outline is None:
                return (*self.span(x, y, width, height, radius, row), True)
            inner = self.span(x + outline, y + outline, width - 2 * outline, height - 2 * outline,
                              max(radius - outline, 0), row)
            return (*inner, False)

        return self.paint((x, y, x + width, y + height), distance, colour, opacity, inside)

    def plate(self, radius, colour, border=None, thickness=1, opacity=1):
        """Covers the whole picture."""
        whole = (0, 0, self.width, self.height, radius)
        self.box(*whole, colour, opacity)
        return self if border is None else self.box(*whole, border, outline=thickness)

    def disc(self, x, y, radius, colour, **style):
        return self.box(x - radius, y - radius, 2 * radius, 2 * radius, radius, colour, **style)

    def line(self, points, thickness, colour):
        def to_segment(px, py, start, end):
            (ax, ay), (bx, by) = start, end
            along = ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / math.dist(start, end) ** 2
            along = min(max(along, 0), 1)
            return math.hypot(px - ax - along * (bx - ax), py - ay - along * (by - ay))

        def distance(px, py):
            return min(to_segment(px, py, *ends) for ends in zip(points, points[1:])) - thickness / 2

        xs, ys = zip(*points)
        area = (min(xs) - thickness, min(ys) - thickness, max(xs) + thickness, max(ys) + thickness)
        return self.paint(area, distance, colour)

    def text(self, text, x, y, size, colour):
        """`size` high and centred on the point."""
        unit = size / 10
        left = x - unit * (sum(GLYPHS[character][0] + 2.5 for character in text) - 2.5) / 2
        for character in text:
            width, *strokes = GLYPHS[character]
            for stroke in strokes:
                points = [(left + gx * unit, y + (gy - 5) * unit) for gx, gy in stroke]
                self.line(points, unit * (0.95 if width == 10 else 1.6), colour)
            left += (width + 2.5) * unit
        return self

    def caption(self, text, x, y, size, colour, outline=None):
        """Font glyphs `size` high, centred on the point, with an outline of a tenth of that."""
        glyphs = [font_glyph(character) for character in text]
        unit = size / GLYPH_CELL
        left = x - sum(advance for advance, _ in glyphs) * unit / 2
        rings = [(0, 0, colour)]
        if outline is not None:
            reach = max(size / 10, 0.6)
            rings = [(reach * math.cos(step * math.pi / 4), reach * math.sin(step * math.pi / 4), outline)
                     for step in range(8)] + rings
        for dx, dy, paint in rings:
            place = left
            for advance, bits in glyphs:
                self.stamp(bits, place + dx, y - size / 2 + dy, unit, paint)
                place += advance * unit
        return self

    def stamp(self, bits, x, y, unit, colour):
        """Lays a glyph's cell, `unit` points a bit, with its top left at the point."""
        rgb = tuple(colour.to_bytes(3, "big"))
        per_pixel = 1 / (self.scale * unit)  # bits across one pixel
        samples = [(step + 0.5) / 4 for step in range(4)]
        top, left = int(y * self.scale), int(x * self.scale)
        span = int(GLYPH_CELL / per_pixel) + 2
        for py in range(max(0, top), min(len(self.rows), top + span)):
            row = self.rows[py]
            for px in range(max(0, left), min(len(row), left + span)):
                hits = 0
                for sy in samples:
                    gy = int(((py + sy) / self.scale - y) / unit)
                    if not 0 <= gy < GLYPH_CELL:
                        continue
                    for sx in samples:
                        gx = int(((px + sx) / self.scale - x) / unit)
                        hits += 0 <= gx < GLYPH_CELL and bits[gy * GLYPH_CELL + gx]
                if hits:
                    cover = hits / 16
                    *below, alpha = row[px]
                    kept = alpha * (1 - cover)
                    mixed = ((new * cover + old * kept) / (cover + kept) for new, old in zip(rgb, below))
                    row[px] = (*mixed, cover + kept)

    def save(self, name):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        pixels = b"".join(
            b"\0" + bytes(round(value) for r, g, b, a in row for value in (r, g, b, a * 255))
            for row in self.rows)
        header = struct.pack(">IIBBBBB", len(self.rows[0]), len(self.rows), 8, 6, 0, 0, 0)
        file = BUNDLE / (name + ("@2x.png" if self.scale == 2 else ".png"))
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                         chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def arc(x, y, radius, start, end):
    """Clockwise from three o'clock, in degrees."""
    angles = (math.radians(start + (end - start) * step / 16) for step in range(17))
    return [(x + radius * math.cos(angle), y + radius * math.sin(angle)) for angle in angles]


def strokes(path):
    """Reads "x,y x,y; x,y x,y" as two lines."""
    return [[tuple(map(float, point.split(","))) for point in line.split()] for line in path.split(";")]


# The width and the strokes of each character, on a grid ten high.
GLYPHS = {
    "1": (2, *strokes("0,1.5 2,0 2,10")),
    "2": (5.4, arc(2.7, 2.7, 2.7, 190, 400) + [(0, 10), (5.4, 10)]),
    "3": (5.4, arc(2.7, 2.3, 2.3, 210, 450), arc(2.7, 7.3, 2.7, 270, 510)),
    "4": (6, *strokes("4.5,10 4.5,0 0,7 6,7")),
    "5": (5.6, [(5, 0), (0.9, 0)] + arc(2.5, 6.9, 3.1, 230, 500)),
    "6": (6, arc(3, 7, 3, 0, 360), [(4, 0), (0.4, 5.5)]),
    "8": (5.4, arc(2.7, 2.3, 2.3, 0, 360), arc(2.7, 7.3, 2.7, 0, 360)),
    "+": (5, *strokes("0,5 5,5; 2.5,2.5 2.5,7.5")),
    "确": (10, *strokes("0,1 3.4,1; 1.8,1 1.2,4 0,6; 1.2,4.4 1.2,8.6 3.2,8.6 3.2,4.4 1.2,4.4; 6.2,0 4.4,2.8;"
                        "5.8,1.2 8.6,1.2 7.6,3.2; 4.2,10 5.2,8 5.2,3.2 9.8,3.2 9.8,10 8.8,10;"
                        "5.2,5.4 9.8,5.4; 5.2,7.5 9.8,7.5; 7.5,3.2 7.5,9.6")),
    "定": (10, *strokes("4.8,0 5.2,1.2; 0.6,3 0.6,1.4 9.4,1.4 9.4,3; 2,4.2 8,4.2; 5.2,4.2 5.2,9.5;"
                        "5.2,6.8 8.4,6.8; 2.6,6 1.9,8.2 0.3,10; 2.3,7.4 3.6,9.1 5.4,9.7 10,9.7")),
}


GLYPH_CELL = 48  # a glyph is a square of bits this wide, its advance in the same bits


def font_glyph(character):
    if character == " ":
        return GLYPH_CELL // 3, bytes(GLYPH_CELL * GLYPH_CELL)
    index = GLYPH_CHARACTERS.index(character)
    size = GLYPH_CELL * GLYPH_CELL // 8
    packed = GLYPH_BITS[index * size:(index + 1) * size]
    bits = bytes((byte >> (7 - shift)) & 1 for byte in packed for shift in range(8))
    return GLYPH_ADVANCES[index], bits


def render_glyphs(characters):
    """Glyph bits of a bold CJK face, through libcairo's own font choice."""
    import ctypes

    cairo = ctypes.CDLL("libcairo.so.2")
    cairo.cairo_image_surface_create.restype = ctypes.c_void_p
    cairo.cairo_create.restype = ctypes.c_void_p
    cairo.cairo_create.argtypes = [ctypes.c_void_p]
    cairo.cairo_destroy.argtypes = [ctypes.c_void_p]
    cairo.cairo_surface_destroy.argtypes = [ctypes.c_void_p]
    cairo.cairo_surface_flush.argtypes = [ctypes.c_void_p]
    cairo.cairo_image_surface_get_data.restype = ctypes.POINTER(ctypes.c_ubyte)
    cairo.cairo_image_surface_get_data.argtypes = [ctypes.c_void_p]
    cairo.cairo_image_surface_get_stride.argtypes = [ctypes.c_void_p]
    cairo.cairo_select_font_face.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_int]
    cairo.cairo_set_font_size.argtypes = [ctypes.c_void_p, ctypes.c_double]
    cairo.cairo_move_to.argtypes = [ctypes.c_void_p, ctypes.c_double, ctypes.c_double]
    cairo.cairo_show_text.argtypes = [ctypes.c_void_p, ctypes.c_char_p]

    class Extents(ctypes.Structure):
        _fields_ = [(field, ctypes.c_double) for field in ("x", "y", "width", "height", "advance", "rise")]

    cairo.cairo_text_extents.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(Extents)]
    advances, bits = [], bytearray()
    for character in characters:
        surface = cairo.cairo_image_surface_create(2, GLYPH_CELL, GLYPH_CELL)  # 8-bit alpha
        context = cairo.cairo_create(surface)
        cairo.cairo_select_font_face(context, b"WenQuanYi Micro Hei", 0, 1)
        cairo.cairo_set_font_size(context, GLYPH_CELL * 0.92)
        extents = Extents()
        cairo.cairo_text_extents(context, character.encode(), ctypes.byref(extents))
        cairo.cairo_move_to(context, 0, GLYPH_CELL * 0.82)
        cairo.cairo_show_text(context, character.encode())
        cairo.cairo_surface_flush(surface)
        data, stride = cairo.cairo_image_surface_get_data(surface), cairo.cairo_image_surface_get_stride(surface)
        row_bits = [data[y * stride + x] > 110 for y in range(GLYPH_CELL) for x in range(GLYPH_CELL)]
        bits += bytes(sum(bit << (7 - shift) for shift, bit in enumerate(row_bits[at:at + 8]))
                      for at in range(0, len(row_bits), 8))
        advances.append(min(GLYPH_CELL, round(extents.advance)))
        cairo.cairo_destroy(context)
        cairo.cairo_surface_destroy(surface)
    return advances, bytes(bits)


def write_glyphs():
    """Renders every character of the captions into the block at the end of this file."""
    words = "".join(text for text, *_ in CAPTIONS.values()) + "+123456"  # and the plus and countdown marks
    characters = "".join(sorted(set(words) - set(" \n")))
    advances, bits = render_glyphs(characters)
    packed = base64.b64encode(zlib.compress(bits, 9)).decode()
    lines = "\n".join(f'    "{packed[at:at + 100]}"' for at in range(0, len(packed), 100))
    block = (f"GLYPH_CHARACTERS = {characters!r}\nGLYPH_ADVANCES = {advances!r}\n"
             f"GLYPH_BITS = zlib.decompress(base64.b64decode(\n{lines}))\n")
    script = Path(__file__).read_text()
    begin, end = "# glyphs:begin\n", "# glyphs:end\n"
    head, rest = script.split(begin)
    Path(__file__).write_text(head + begin + block + end + rest.split(end)[1])


def cross(size, radius):
    middle, arm = size / 2, radius * 0.36
    picture = Picture(size, size).disc(middle, middle, radius, GOLD).disc(middle, middle, radius * 0.88, BROWN)
    for slope in (arm, -arm):
        picture.line([(middle - arm, middle - slope), (middle + arm, middle + slope)], radius / 5, CREAM)
    return picture


def dialog(width, height, header):
    """A dark band for a light title, above a light sheet for dark text."""
    return Picture(width, height).plate(12, BROWN, DARK).box(5, header, width - 10, height - header - 5, 8, CREAM)


def age_badge(age, colour):
    picture = Picture(59, 76).plate(8, WHITE, GREY).box(4, 4, 51, 50, 6, colour)
    picture.text(f"{age}+", 29.5, 29, 17, WHITE)
    return picture.line([(12, 61), (47, 61)], 3, colour).line([(19, 68), (40, 68)], 3, GREY)


def health_notice():
    picture = Picture(400, 225).plate(0, 0x000000)
    picture.line([(200, 35), (236, 47), (236, 82), (224, 104), (200, 120), (176, 104), (164, 82), (164, 47),
                  (200, 35)], 5, GREEN)
    picture.line([(184, 76), (196, 89), (217, 63)], 6, WHITE)
    for y, reach, colour in ((146, 60, WHITE), (168, 120, GREY), (186, 120, GREY)):
        picture.line([(200 - reach, y), (200 + reach, y)], 6, colour)
    return picture


def spinner():
    picture = Picture(100, 100).disc(50, 50, 44, DARK, opacity=0.85)
    for step in range(12):
        angle = math.radians(30 * step)
        picture.disc(50 + 34 * math.cos(angle), 50 + 34 * math.sin(angle), 3.6, GOLD, opacity=1 - step / 13)
    return picture


def gift(picture, x, y, size, colour):
    """A wrapped box centred on the point."""
    unit = size / 10
    for side in (-1, 1):
        picture.disc(x + side * 1.5 * unit, y - 3.7 * unit, 1.5 * unit, GOLD, outline=0.8 * unit)
    picture.box(x - 4 * unit, y - 0.2 * unit, 8 * unit, 5.2 * unit, unit / 2, colour)
    picture.box(x - 5 * unit, y - 2.8 * unit, 10 * unit, 2.2 * unit, unit / 2, colour)
    return picture.box(x - 0.8 * unit, y - 2.8 * unit, 1.6 * unit, 7.8 * unit, 0, GOLD)


def wheel(width, height, colour, ring):
    """A turntable of eight segments, dark enough for the white captions on it."""
    x, y, radius = width / 2, height / 2, min(width, height) / 2
    picture = Picture(width, height).disc(x, y, radius - 1, ring).disc(x, y, radius * 0.92, colour)
    for step in range(8):
        angle = math.radians(22.5 + 45 * step)
        picture.line([(x + radius * 0.24 * math.cos(angle), y + radius * 0.24 * math.sin(angle)),
                      (x + radius * 0.9 * math.cos(angle), y + radius * 0.9 * math.sin(angle))], 3, ring)
    return picture.disc(x, y, radius * 0.24, ring)


def lucky_gift():
    """The lucky gift's whole picture at the pop-up's size, with room for its button at the bottom."""
    picture = Picture(575, 310, scale=1).box(40, 10, 495, 290, 24, 0xB8322A).box(40, 10, 495, 290, 24, GOLD,
                                                                                   outline=6)
    for step in range(12):
        angle = math.radians(15 + 30 * step)
        picture.line([(287 + 70 * math.cos(angle), 130 + 70 * math.sin(angle)),
                      (287 + 190 * math.cos(angle), 130 + 110 * math.sin(angle))], 10, 0xD9553F)
    return gift(picture, 287, 130, 150, RED).disc(287, 130, 8, GOLD)


def drawn_images():
    """What the platform dialogs, the badges, the loading overlay and the entrance bar show."""
    images = {
        "yxjk": health_notice(),
        "icp_bg": Picture(59, 59).plate(29.5, BLUE, SKY, 2),
        "age8": age_badge(8, GREEN),
        "age12": age_badge(12, BLUE),
        "age16": age_badge(16, ORANGE),
        "loading": spinner(),
        "luck/img_luck": lucky_gift(),
        "luck/img_btn": Picture(110, 45).plate(22.5, GOLD, ORANGE, 3).box(30, 20, 50, 5, 2.5, BROWN),
        "luck/btn_luck": Picture(110, 45).plate(22.5, GOLD, ORANGE, 3).box(30, 20, 50, 5, 2.5, BROWN),
        "loadingicon": gift(Picture(100, 100), 50, 50, 32, RED),
        "portrait/bg_init": dialog(400, 320, 32),
        "portrait/bg_sure": Picture(150, 35).plate(17.5, ORANGE, GOLD, 1.5).text("确定", 75, 17.5, 16, WHITE),
        "portrait/bg_notice": dialog(360, 520, 58),
        "gifts/bg_notice": dialog(435, 360, 62),
        "gifts/bg_notice_title": Picture(230, 30).plate(15, DARK, GOLD),
        "gifts/notice_close": cross(65, 15),
        "mall/kaifu_close": cross(32, 13),
        "mall/kaifu_bg": Picture(286, 22).plate(6, CREAM, GOLD),
        "mall/kaifu_line": Picture(1, 17).plate(0, GOLD),
        "mall/kaifu_icon_blue": Picture(14, 14).plate(7, BLUE, SKY, 2),
        "mall/kaifu_icon_green": Picture(14, 14).plate(7, GREEN, 0xC9EBCF, 2),
        "popupenterance/popupenter_arrow": Picture(10, 18).line([(2, 2), (8, 9), (2, 16)], 3, GOLD),
        "popupenterance/popupenter_bottom": Picture(32, 32).plate(12, DARK, GOLD, opacity=0.85),
    }
    for index, colour in enumerate((RED, BLUE, GREEN)):
        images[f"popupenterance/propmall_entrance{index}"] = gift(Picture(36, 42), 18, 21, 32, colour)
    return images


def page_image(folder, name, width, height):
    """A picture at the size its frames give it, chosen by what the name says of its use. The first rule
    that fits wins."""
    short = min(width, height)
    corner = min(short * 0.2, 8)

    def tile(colour, border=None, opacity=1):
        thickness = max(1, min(short / 12, 2.5))
        return Picture(width, height).plate(corner if short > 4 else 0, colour, border, thickness, opacity)

    def framed(colour, border, inner):
        """A sheet inside a frame, with room for dark text on the sheet."""
        edge = max(3, min(short / 20, 8))
        return tile(colour, border).box(edge, edge, width - 2 * edge, height - 2 * edge, corner * 0.7, inner)

    def banded(colour, band, split):
        """Light above `split` (a share of the height) for the dark name, dark below for the white price."""
        picture = Picture(width, height).plate(corner, colour)
        return picture.box(0, height * split, width, height * (1 - split), corner, band).plate(
            corner, colour, GOLD, 1.5, opacity=0)

    def slot(colour):
        """An item's square: dark enough for the white amount in its corner."""
        return tile(colour, GOLD).box(short * 0.12, short * 0.12, width - short * 0.24, height - short * 0.24,
                                      corner * 0.6, 0xFFFFFF, opacity=0.12)

    def coin():
        middle = short / 2
        return Picture(width, height).disc(width / 2, height / 2, middle - 1, ORANGE).disc(
            width / 2, height / 2, middle * 0.75, GOLD)

    def glow():
        picture = Picture(width, height)
        for step in range(12):
            angle = math.radians(30 * step)
            picture.line([(width / 2, height / 2), (width / 2 + short * 0.48 * math.cos(angle),
                                                    height / 2 + short * 0.48 * math.sin(angle))], short / 14, GOLD)
        return picture.disc(width / 2, height / 2, short * 0.2, 0xFFF0B0, opacity=0.8)

    def card(face, border):
        picture = tile(face, border).box(8, 8, width - 16, height - 16, corner * 0.7, border, outline=1.5)
        return picture.disc(width / 2, height / 2, short * 0.22, border, opacity=0.6)

    def pointer():
        return Picture(width, height).line([(width * 0.2, height * 0.2), (width * 0.75, height * 0.75)],
                                           short / 6, ORANGE).line([(width * 0.75, height * 0.45),
                                                                    (width * 0.75, height * 0.75),
                                                                    (width * 0.45, height * 0.75)],
                                                                   short / 6, ORANGE)

    def tick():
        return tile(CREAM, BROWN).line([(short * 0.22, short * 0.5), (short * 0.42, short * 0.72),
                                        (short * 0.8, short * 0.28)], short / 7, RED)

    rules = (
        (r"close", lambda: cross(width, short * 0.44)),
        # Under white captions and prices: dark enough to read them on.
        (r"^turnable_welfare$", lambda: wheel(width, height, 0xC8702F, BROWN)),
        (r"^turnable_super$", lambda: wheel(width, height, 0xB8432F, DARK)),
        (r"^turnable_bug$", lambda: wheel(width, height, 0x3F7FB5, DARK)),
        # The cabinet's tabs: the landscape name is dark and the price white; in portrait both are white.
        (r"bg_reitem_normal", lambda: banded(CREAM, 0xB86B3A, 0.55 if folder == "portrait" else 0.74)),
        (r"bg_reitem_select", lambda: banded(GOLD, 0xD9553F, 0.55 if folder == "portrait" else 0.74)),
        (r"welfareitem$|bg_item_bug|bg_turmable_cmasking", lambda: tile(0xA0522D, GOLD, opacity=0.85)),
        (r"Infinite_start\d", lambda: Picture(width, height).disc(width / 2, height / 2, short / 2, ORANGE,
                                                                   outline=3).caption(name[-1], width / 2,
                                                                                      height / 2, short * 0.7,
                                                                                      WHITE, BROWN)),
        (r"fontchange", lambda: Picture(width, height).plate(0, 0xFFF3B0).box(0, height / 2, width, height / 2, 0,
                                                                               0xFFD24A)),
        (r"voucher_status_normal", lambda: tile(CREAM, ORANGE)),
        (r"menu_hint", lambda: Picture(width, height).plate(short / 2, RED)),
        (r"jinbi|coinlogo|counticon|star$|circle|card_count_", coin),
        (r"chooselight", glow),
        (r"choosepoint", pointer),
        (r"question_select", tick),
        (r"warorder_getprop_sign", lambda: Picture(width, height).disc(width / 2, height / 2, short / 2 - 1, RED,
                                                                       outline=2.5)),
        (r"question_unselect", lambda: tile(CREAM, BROWN)),
        (r"_add$|addimg|card_buybg|Infinite_buy", lambda: slot(0xB86B3A).caption("+", width / 2, height / 2,
                                                                                  short * 0.7, WHITE)),
        (r"_down$|arrow", lambda: Picture(width, height).line([(width * 0.1, height * 0.2), (width / 2, height * 0.8),
                                                               (width * 0.9, height * 0.2)], short / 4, BROWN)),
        (r"_lock$", lambda: Picture(width, height).disc(width / 2, height * 0.38, short * 0.3, BROWN,
                                                        outline=short / 9).box(width * 0.1, height * 0.42,
                                                                               width * 0.8, height * 0.55,
                                                                               short / 9, BROWN)),
        (r"mask", lambda: tile(0x000000, opacity=0.45)),
        (r"card_(baijin|zhizun)_backbg", lambda: card(0x5B6C8F if "baijin" in name else 0x8E3B2E, GOLD)),
        (r"card_(baijin|zhizun)_emptybg", lambda: card(GREY, WHITE)),
        (r"card_(baijin|zhizun)$", lambda: card(0x8896B5 if "baijin" in name else 0xC0503A, GOLD)),
        (r"card_frame|oneprop_bg_gold", lambda: slot(0xA0522D)),
        (r"oneprop_bg_grep", lambda: slot(0x8A8580)),
        (r"choose(bg|light|image)?$", lambda: tile(GOLD, RED, opacity=0.3)),
        (r"giftgeted|_gift_disable", lambda: gift(Picture(width, height), width / 2, height / 2, short * 0.88, GREY)),
        (r"float_gift|_gift_normal|img_luck|icon$|_demo", lambda: gift(Picture(width, height), width / 2, height / 2,
                                                                       short * 0.88, RED)),
        (r"disable|unactivated|grep$|status[02]", lambda: tile(GREY, 0x8A8580)),
        (r"(progress|process).*(bg|img)$|progress_bug$", lambda: tile(DARK)),
        (r"progress|process|[lL]ine", lambda: tile(GOLD)),
        (r"ptops|frame_item|frame_specialitem|propsicon", lambda: slot(0xA0522D)),
        # The recharge amounts' tiles, with their white "元" names.
        (r"Infinite_propsimg", lambda: framed(0xB8432F, GOLD, 0xC8553A)),
        # Counters with white figures.
        (r"countbg", lambda: tile(DARK, GOLD)),
        (r"dis.*_unselected", lambda: tile(SKY, BLUE)),
        (r"dis.*_selected", lambda: tile(0x8FC3F0, BLUE)),
        (r"unselect", lambda: tile(SAND, GOLD)),
        # The portrait recharge's white rule text lies on its background, below the dark title.
        (r"^bg_infiniterecharge$" if folder == "portrait" else r"^$x", lambda: framed(SAND, BROWN, CREAM).box(
            20, 62, 235, 34, 6, 0x8E5A3A)),
        # Menu 9's portrait switch: the page on show is marked with a dark name, the other half is white.
        (r"^day_switch_btn$", lambda: tile(GOLD, BROWN)),
        (r"^bg_day_switch$", lambda: tile(0x8E5A3A, BROWN)),
        # Menu tabs and the mall's buttons carry dark captions.
        (r"menu_selected|btn_lottery_normal|pop_litime_btn|btn_buggift_normal", lambda: tile(GOLD, BROWN)),
        # Buttons and their white titles.
        (r"select(ed)?$|btn|sure|_buy$|_start$|status|rulebg", lambda: tile(0xD9702A, BROWN)),
        # Title bands under a light word in the gold pattern; the other title plates hold dark names.
        (r"largebill_titlebg", lambda: tile(0x8E3B2E, GOLD)),
        (r"title|tips$|preview", lambda: tile(0xC0603A, GOLD) if f"{folder}/{name}" in CAPTIONS or name in CAPTIONS
         else tile(SAND, GOLD)),
        (r"^bg_|^bgcon|^pop_.*bg|frame_bgprops|frame_propsbg|frame_table|frame_luckflop|frame_welfaregift|"
         r"frame_buggift|holiday_bg", lambda: framed(SAND, BROWN, CREAM)),
        (r"item|frame|cell|child|con|tips", lambda: tile(CREAM, GOLD)),
        (r"", lambda: framed(SAND, BROWN, CREAM)),
    )
    picture = next(draw for pattern, draw in rules if re.search(pattern, name))()
    text = CAPTIONS.get(f"{folder}/{name}") or CAPTIONS.get(name)
    if text:
        words, size, colour, outline = text
        lines = words.split("\n")
        for line_index, line in enumerate(lines):
            middle = height / 2 + (line_index - (len(lines) - 1) / 2) * size * 1.1
            picture.caption(line, width / 2, middle, size, colour, outline)
    return picture


# Words that the pages leave to their pictures: title art, tab titles, stamps and buttons without a
# title of their own. Size in points; the outline keeps a light word readable on any background.
TITLE = (WHITE, DARK)
CAPTIONS = {
    "portrait/por_shoptitlebg": ("道具商城", 26, *TITLE),
    "portrait/por_tqtitlebg": ("赞助特权", 26, *TITLE),
    "portrait/por_bugtitlebg": ("在线转盘", 26, *TITLE),
    "pop_kefutitle": ("客服中心", 20, *TITLE),
    "pop_questiontitle_bg1": ("问卷调查", 18, *TITLE),
    "pop_questiontitle_bg2": ("问卷调查", 18, *TITLE),
    "pop_questiontitle_bg3": ("问卷调查", 18, *TITLE),
    "pop_limitbuytitle_bg": ("限购礼包", 20, *TITLE),
    "pop_litime_title": ("限时礼包", 18, *TITLE),
    "pop_appoint_title": ("预约游戏", 20, *TITLE),
    "bg_luckycardtitle": ("幸运翻牌", 30, *TITLE),
    "btn_reco_title": ("推荐游戏", 13, *TITLE),
    "btn_shop_title": ("商城", 12, *TITLE),
    "holiday_child_title": ("节\n日\n礼\n包", 11, *TITLE),
    "portrait/frame_gifttitle": ("兑换礼包", 11, *TITLE),
    "portrait/frame_bgprops_ruletitle": ("规则说明", 11, *TITLE),
    "mall/getforfreetips": ("免费", 14, *TITLE),
    "portrait/getforfreetips": ("免费领取", 9, *TITLE),
    "reward_preview_lan": ("奖励预览", 20, *TITLE),
    "reward_preview_por": ("奖励预览", 17, *TITLE),
    "Infinite_timeget_select": ("在线奖励", 10, *TITLE),
    "Infinite_timeget_unselect": ("在线奖励", 10, BROWN, None),
    "Infinite_payget_select": ("充值奖励", 10, *TITLE),
    "Infinite_payget_unselect": ("充值奖励", 10, BROWN, None),
    "Infinite_status0": ("未达成", 12, DARK, None),
    "Infinite_status1": ("可领取", 12, *TITLE),
    "Infinite_status2": ("已领取", 12, DARK, None),
    "Infinite_sure": ("确定", 14, *TITLE),
    "Infinite_chooseimage": ("点击充值", 20, *TITLE),
    "card_guesscorrect": ("恭喜中奖", 30, WHITE, RED),
    "card_guesserror": ("很遗憾", 30, WHITE, DARK),
    "gifts/card_start": ("开始\n翻牌", 22, *TITLE),
    "portrait/card_start": ("开始翻牌", 16, *TITLE),
    "card_rulebg": ("规则说明", 11, *TITLE),
    "unactivated": ("未激活", 11, WHITE, DARK),
    "warorder_getprop_sign": ("已领取", 7, RED, WHITE),
    "mall/btn_lottery_click": ("抽奖", 18, *TITLE),
}

def menu_info():
    def entries(*menus):
        return [{"id": str(number), "title": name, "menu_id": str(number), "menu_name": name}
                for number, name in menus]

    return {
        "extraSubmenuInfo": [{**entry, "menu_id": "9"} for entry in entries((211, "每日福利"), (21, "问卷调查"))],
        "menuGiftInfo": entries((3, "特权礼包"), (8, "在线福利"), (9, "每日福利"), (10, "节日福利"), (19, "幸运翻牌"),
                                (22, "客服中心")),
        "menuHallInfo": entries((11, "资源商城"), (12, "福利转盘"), (13, "超级转盘"), (14, "赞助道具"), (15, "在线转盘")),
        "discountInfo": entries((2, "限时礼包"), (3, "特权礼包"), (4, "尊享特权"), (5, "至尊特权"), (6, "累计充值"),
                                (7, "限购礼包"), (18, "大额福利"), (19, "幸运翻牌"), (20, "无限刷充"), (23, "战令")),
    }


PAGE_IMAGES = {
    "gifts": """
        Infinite_buy:26x26 Infinite_chooseimage:140x50 Infinite_chooselight:82x82 Infinite_countbg:80x26
        Infinite_counticon:34x26 Infinite_line_select:40x2 Infinite_payget_select:60x15
        Infinite_payget_unselect:60x15 Infinite_process:326x20 Infinite_processimg:326x20
        Infinite_propsimg:104x115 Infinite_start1:94x50 Infinite_start2:94x50 Infinite_start3:94x50
        Infinite_start4:94x50 Infinite_start5:94x50 Infinite_start6:94x50 Infinite_status0:65x20
        Infinite_status1:65x20 Infinite_status2:65x20 Infinite_successbg:300x280 Infinite_successclose:26x26
        Infinite_sure:60x25 Infinite_timeget_select:60x15 Infinite_timeget_unselect:60x15 bg_coin_frame:110x25
        bg_coinlogo:25x25 bg_day_switch:150x30 bg_dis_expand:78x60 bg_expand:78x60 bg_gifts_common:474x227
        bg_infiniterecharge:570x367 bg_luckybag:82x82 bg_luckycard:570x367 bg_luckycardtitle:230x68
        bg_questionaire_content:24x24 bg_shoptop:445x20 bg_superdiscount:570x367 bg_supergifts:570x367
        bg_totalcharge:425x94 bg_voucher:465x177 btn_reco_title:72x18 btn_shop_normal:105x25
        btn_shop_select:130x30 btn_shop_title:55x15 btn_tc_selected:78x23 btn_tc_unselected:78x23
        card_baijin:107x188 card_baijin_backbg:107x188 card_baijin_emptybg:107x188 card_buybg:20x20
        card_choosebg:138x216 card_choosepointbg:60x55 card_count_baijin:12x12 card_count_zhizun:12x12
        card_countbg:140x20 card_frame_baiijin:50x50 card_frame_zhizun:50x50 card_guesscorrect:200x60
        card_guesserror:200x60 card_itembg:260x58 card_process:260x10 card_process_circle:12x12
        card_processbg:260x10 card_rulebg:72x18 card_start:85x85 card_zhizun:107x188 card_zhizun_backbg:107x188
        card_zhizun_emptybg:107x188 coin_gift_disable:35x39 coin_gift_normal:35x39 day_switch_btn:70x20
        fontchange:20x20 frame_props_common:112x140 holiday_bg:474x227 holiday_child_title:15x55
        holiday_childbg:155x230 holiday_leftbg:102x88 holiday_rightbg:128x80 holiday_rule_bg:105x20
        holiday_topbg:479x35 image_blue_lock:10x10 image_lock:10x10 img_float_gift:62x60 jinbi_rain_0:30x30
        jinbi_rain_1:30x30 jinbi_rain_2:30x30 jinbi_rain_3:30x30 jinbi_rain_4:30x30 jinbi_rain_5:30x30
        jinbi_rain_6:30x30 largebill_titlebg:440x35 limitbuy_bottombg:217x8 limitbuy_cellbg:465x105
        main_close:60x60 menu_hint:10x10 page_dis_down:10x6 page_discount_selected:101x38
        page_discount_unselected:101x38 page_menu_down:10x6 page_menu_selected:101x38
        page_menu_unselected:101x38 page_subdis_selected:78x30 page_subdis_unselected:78x30
        page_submenu_selected:78x30 page_submenu_unselected:78x30 pop_appoint_contenttitle:362x53
        pop_appoint_title:205x51 pop_kefucontent_bg:245x22 pop_kefutitle:172x46 pop_limitbuy_bg:550x221
        pop_limitbuy_closebtn:36x36 pop_limitbuytitle_bg:175x48 pop_limitconten_bg:354x54 pop_litime_bg:280x115
        pop_litime_btn:75x26 pop_litime_con1:142x25 pop_litime_con2:134x22 pop_litime_right:48x36
        pop_litime_title:110x41 pop_question_bg:550x221 pop_questioncontent_bg:395x70
        pop_questioncontent_bg3:395x104 pop_questiontitle_bg1:180x37 pop_questiontitle_bg2:180x37
        pop_questiontitle_bg3:180x37 props_tool_tips:157x57 question_select:16x16 question_unselect:16x16
        reward_preview_lan:140x58 time_addimg:14x14 time_btn_disabled:75x26 time_btn_normal:75x26
        time_gift_add:48x48 time_gift_masking:40x40 time_gift_selectbg:320x230 time_gift_selectclose:36x36
        time_ptopsbg:40x40 time_titlebg:169x20 time_titlebg_right:159x20 title_bottom_line:125x1
        title_left_line:2x16 voucher_dividerLine:1x68 voucher_gift_disable:35x39 voucher_gift_normal:35x39
        voucher_gift_progress:88.3x12 voucher_gift_progressbg:265x12 voucher_reco_bg_new:24x24
        voucher_reco_icon:55x55 voucher_status_disable:58x14 voucher_status_normal:58x14""",
    "mall": """
        arrow_lottery_bug:21x45 arrow_welfare:21x45 bg_bugwelfareitem:77x77 bg_con_turnable:445x245
        bg_conbug_turnable:445x245 bg_content:445x245 bg_item_bug:32x32 bg_reitem_normal:98x105
        bg_reitem_select:98x105 bg_shopprop:192x235 bg_superwelfareitem:77x77 bg_turmable_cmasking:77x77
        bg_welfareadvi:146x43 bg_welfareitem:77x77 bgcon_bugturnable:667x375 bgcon_sponsovipr:667x375
        bgcon_supermall:667x375 btn_buggift_disable:45x18 btn_buggift_normal:45x18 btn_lottery_click:74x40
        btn_lottery_normal:68x26 btn_re_disable:44x16 frame_buggift:180x152 frame_item:40x40
        frame_specialitem:40x40 frame_turnable_choose:95x118 frame_welfare_key:70x27 frame_welfare_nums:145x27
        frame_welfaregift:186x198 getforfreetips:47.5x47.5 image_sash:190x160 img_float_gift:52x55
        img_float_giftgeted:68x55 img_handshank:58x52 img_sponsorBg:108x226 main_close:60x60
        page_menu_selected:75x52 page_menu_unselected:75x52 progress_bug:146x14 progress_bug_send:146x14
        progress_super:73x14 progress_super_bg:146x14 turnable_bug:260x269 turnable_super:265x285
        turnable_welfare:265x285 xiaoxi_icon:32x32""",
    "newprop": """
        high_prop_demo:36x36 normal_prop_demo:36x36 oneprop_bg_gold:40x40 oneprop_bg_grep:40x40
        unactivated:56x16 warorder_getprop_sign:26x26 warorder_lock:18x18 warorder_prop_mask:127x68
        warorder_prop_mask_lan:55x96 warorder_proproundbg:127x68 warorder_proproundbg_lan:55x96
        warorder_star:25x25""",
    "portrait": """
        bg_infiniterecharge:365x520 bg_luckybag:82x82 bg_luckycard:365x520 bg_mallbottom:365x84 bg_noset:355x180
        bg_portime:325x78 bg_privilegift:320x378 bg_propsImg:77x74 bg_propsicon:46x46 bg_propsname:100x19
        bg_reitem_normal:98x95 bg_reitem_select:98x95 bg_resource:95x374 bg_shopprop:205x280
        bg_supergifts:365x520 bg_supergifts_dis:365x520 bg_timebuy:330x98 bg_totalcharge:300x94
        bg_voucher:315x290 bgcon_supermall:375x545 btn_lottery_normal:88x34 btn_re_disable:88x34
        btn_reco_normal:100x58 btn_reco_select:100x58 btn_shop_normal:100x58 btn_shop_select:100x58
        card_rulebg:72x18 card_start:92x30 frame_bgprops:360x286 frame_bgprops_ruletitle:58x15
        frame_gifttitle:100x15 frame_luckflop:360x286 frame_propsbg:360x286 frame_tablebuggift:360x286
        frame_tablegift:360x286 frame_welfaregift:208x115 getforfreetips:45x12 img_sponsorBg:296x120
        largebill_titlebg:306x35 limitbuy_bottombg:217x8 main_close_gift:55x42 main_hallclose:66x66
        online_btn_disabled:36x48 online_btn_normal:36x48 page_menu_selected:55x36 page_menu_unselected:55x36
        page_submenu_selected:43x50 page_submenu_unselected:43x50 pagedis_menu_selected:55x36
        pagedis_menu_unselected:55x36 pagemall_menu_selected:96x41 pagemall_menu_unselected:96x41
        pop_bg_kf_por:375x274 pop_limitbuy_bg:375x274 pop_limitbuytitle_bg:175x48 pop_limitconten_bg:280x54
        por_bugtitlebg:215x86 por_shoptitlebg:215x86 por_tqtitlebg:215x86 progress_super:14x146
        progress_super_bg:14x146 reward_preview_por:114x46""",
}


def main():
    shutil.rmtree(BUNDLE, ignore_errors=True)
    for path, picture in drawn_images().items():
        picture.save(path)
    for folder, names in PAGE_IMAGES.items():
        for entry in names.split():
            name, size = entry.split(":")
            width, height = (float(length) for length in size.split("x"))
            page_image(folder, name, width, height).save(f"{folder}/{name}")
    (BUNDLE / "MenuInfo.plist").write_bytes(plistlib.dumps(menu_info()))


# glyphs:begin
GLYPH_CHARACTERS = '+123456中值充免兑具击则助励包卷取可商喜在城奖始定客已幸开很心恭憾戏成抽换推日时明服未权查活游激点牌特盘确礼约线翻节荐规览说调购费赞转达运道遗问限预领'
GLYPH_ADVANCES = [26, 26, 26, 26, 26, 26, 26, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46]
GLYPH_BITS = zlib.decompress(base64.b64decode(
    "eNrNnM9u48h2xotNozkBBq4JsulFX1c/wgBZpIH4qjqrLO8jZB5h7iq90Ig0vNBSLxBAeZDBdTUUQFkEV4tsg5iOgmgTQDQExFRE"
    "s3K+ryiJsiVZ7swgERo/qOUiRR6eOv/qlJT6hV72dbTeH+Frz/Z//NIZr4RMSQ/GZELqFpMJOQTfGI7//8Bf49UDIu8ohxxf5Qs+"
    "5RLvHyowAs9VxQNOYIRjVRyIs6mE1DnvxbWeBQ+qeRAZV62DOFy7rQBe0MlfTT4x5aNbkmk428rn20YCvRbbMqk2Mol8YLGR/Po9"
    "JaarrVB2ztaeTtvPv+fIS4rP+qp1heFq841W/yqvqGg9azIJd9GiIW2LKfm4ZbQE4/stkztQf9nSXPG+oi1TjxvzR9lo4yn81V4J"
    "n0igfk6nnjI7wMZGhXlKmfCJa/JNXD/TnPSAOU43Y95x/AX1J5xtfeaCzDcW8ld5BZ0x1PmU5DVEZFy/3xiPtjVo24SGffLmqWQC"
    "7ZKzw/VoeOyWlIZpM3tKzaN0XlMOgby21ixWqfuFXNQeXXjCxEOvD9Jpp7+WrzzzKVd7Gk94fUeGh2SfUQyBGNLAxy2jiiwxJm4I"
    "X5G0qEmzJr6C79u8IN/zr9+UHaHiJ3sZ/nramAxGSlToOYNBeoVZilpa1MyJjYQtz3mI4qHe0kNpzkd45qTAwbqAxzY5JqB1mKlp"
    "JjM1koNq0f81fWAmrEwmM0IoLhyni/PqjOQE3lK7Kg7M5WIr8feWTBU+qUExZlWSizP0PhcHkgrl7140j8yUqdXbV9iZwPxZNEIn"
    "YcmWO4nIpEKcoqk5toC5pMTE3oKcFxy/YZU484R6y+fjn7NxjYE1TUxVRrkERqXIR5egLUCfCxPv5Akan4mUdA1ZJZCYE2uZyhPJ"
    "Gm98ivq8gXxkauO5wNjqHBLS1ATRh2ytG1GRhhlXHmaXqns6j58tKrpqzbjFJO/yOZKuGznR0i60KBNGXnUTaBE0pyJLao7Iz2ei"
    "RUaeoJz1Kyz36fd+yshf9mwV/r0w33WeypNNC/G3sS9E0Y134ugNJrJD+Jk6TvwsydYT54QY50T/tbEVe3n8WIMx+SGGMVGBuRaV"
    "2tmvJWfiIT6NpMzpUeCOhMR6ZC0On9BpcDzZz8n/noOnvN1SbsoI7Y9kCYquCOtaGFWpEMZAooDSjCfOFHrsM5vrmehSlsh7o+K+"
    "l5woCmndSQGQ2gnqJDY+xmwFi/ecjpQxffKajHeZlSZ5Sit0pBc6YafF3oZZ2SUrsCJ9KRyQMrsSJ7NMdFD4b+BkKpKpzAiSsdfQ"
    "cBNDizSj9bNXOPi8SY1FQ6ZH6DjGIfVryNnxhKMFOc2TiYuF42echL/ucLxlX6gbDsYjcpzr28FEOAzUQjPUt/3c3OhhQ2d6+kak"
    "FIjraZiufOWzzsp3fXb+++qjV2cfmrjv5de5epoS7KQ7nLnpU28bZjQCG8ugYE1YPwtrIzGaJU0KnpNnpNjbhp1dyl+fEXlDYJcl"
    "jg1pt6OFg/WWx7ZlDuqc15y34tuMxp2msHqV06KmfZe4H5T6mLiSMYmcodZfYPD1NYQwBI3pFyHCcYeYNLZ6W+15wTKnGeofHkWe"
    "eJtTFGbjlSaFufVedEbMx5f8rdB9UuYa1RFz5f9ITjJwQMojNtl7cC2NDTXlnNAnNpWk1714Ve4Qk/wnstvVG1Yd2G1htp9yO3nX"
    "GLVDCZYtqP/QYk1WGJO0KHqypr/mTJcnJXLr09cPanBYI9u1yGK66U32TnU9QrefamhzWkncI1El9PunAmFwN0fo083UV6auL+UU"
    "aieF2aXMO3eEYj1fZKnd0fNkJUtTax65nh9aAXfarlTxJuyp4nnTigbsxgwd1yVxo8yzHIYmuQ1U7axqH++KrlXxtPTCWeFvVDwv"
    "Uvx1HcK1x+OvvpaRd20Wnad8PqbFXFQOjANrsgJPrpw9jQ8P2YrjVYiQe4LVPhY0p4f+SiKsRXCLEPeQ9sZPMtwnLFA5e3lMp+Fp"
    "rx9bVbvu3urxCzZW571NucoEZj2udJA8db2lnFIYLylbUpOGtKRMhx4nRY+TQvie/IZUxxmu6hBfXd9QyT/g+SZ/JH1gBt6SEweO"
    "5T3O32ZM8skKSwZFa44D5diKFB/U4oRnm29YBq7w7S0+kL5c1g0T4aNENcLCPvrlsrQLv1oWEv8tHouLePbwKNc6m4udTHIUWrVL"
    "b+QJOm9QD4HFTjKJMyUr/xifVnoNlY0476wZjaAPyRSFSwnnxNrEiztUwxZTcgauZkjsVwypF+I8WNyUw8y8QsTyH3+JWYPEWYvo"
    "CtHAOyjaSsJ8paczcbbJ9VRU862YIXzvPNtwa/2O5GthwSOUUyuWVkusztkStlfCA8k2YM3kqcn0x3/Dxag0lCYcgr4TE/gP6htO"
    "LFzWhvzEcpIF9t5Re7tYPakqsie8L8EFo8GFSCxePBRW6ClVckpNI5Pp3I9A0bxkJIZSsjYxlEqPx5hlgXPSj5n59mnZ+qhqBaZJ"
    "i+HzsTDyM2HsHzBnV5yz95yzOT6xDmdD6KQzrcBvydcUyJ5WDo/HgTh3socqWNpDDF7gHWlatDvEyA7Za7HmmknNTN8HDlhVmJDz"
    "UCHHlc9gyfWUcaajbc9S6B7uKdcIYNwr6oe78tlI6biGmwzRm7kir71/yE2fHIJwPwVlUsB3Y9LLRHSsK2YquUcwGzsEs7Fi4cFg"
    "JM+crb1VaVj9i5tvbJ4LzlmqHVbr6tCGz8ccGv916xl81of4fN0YvvIIedQLfHKUesY40JE5mDwn/6qdnPPOu3gTdTSkfGre3uvW"
    "xI7Vx06vib0QddsmtmH91nEC541G+T2Mm4rWdo1x7SX3c1Nny46uUj7jK5cEj0qjkUmM4sarmeQiGdPKPZ9TFIAjXVMJ35K1cdOi"
    "VVv2yBqUyApFGDIpQc2CjPh20PGTjH+lsXzF6z3Xj2yLPbIGo8qymoH1qaQANWn+nStZE65wDfDEz82N8Mze8Dxcz0rJGlyfZ/8a"
    "mS07nRi0SWbKjtH5uVDuTSiWp+xgkRoU09FJarIE40CYFBkJ4jnKOdMclPhSaAphmeATF8vZ3iv1Kg36nvzcaisJFdswWcMybUjs"
    "QmtCEtoyMDS+YxySY8Ehzj+fq2iafy8x/CJHtC+0bWYSU4kaBCagA/WaIwTkWpi0+ECKpl3narVl1NDZOI+WSgtFbWJ6hyfMFVNc"
    "3EX9OvPjtNrvrFlTPeLls71H6eyl6I4ZllwmSg7pH2JEkh15GonoGFZkOiotbNX5U7EtdWclnwxvlvKNtlNV7iztIBzsdXo96GTP"
    "ik52rMhctE6kXXTM0IEDF8/AaFyfy1zqUyRJvX2wp/d1yMC3oTQRmO0y5CwtYmU5f1+v73cRyLz+oUWsrZD/7Wvx2qVQBXaEPfBf"
    "hUtf/5RfSM71WLxdPuBhrzYUhckT8jcTUZhxLfHOcowKWOlvA4eZWvoJPvcTUY7VwzgF/0FmlkSMOHbG84wbrmTktWdhJD15el2u"
    "E1SZ5r0f0RnSK8EUdaccdSefd3C/eceKzuQdk71JXEciUaHJDYq9Ev+MILEx5KbJZA7fDX+UiILfSPQnAm+I9fHMCFNlLJpWzA0L"
    "szVKLGCaNctV5ZpyWsRUuRikSNziXSaTy98V8f29vy+S+5lfFvrudrlCTHgvl+3SXJilWSqRoeik5BQflXXfbqK85GQN+kDSuKyo"
    "d+xpUhU1kemNqrrBu7mDzLfVX/AdaUixPL4i68Beh0QtQiaJjOk2RGWma1k5tKwcmg1d18AZdXUgbFWl75S+rcyd08PS3hVmUKaS"
    "5QyWfpUbvYD3T8aPQvEG3qGqASnFzmZnKspOXP/6zFCgOpUv1M0qa/rCjn7KHvhYg77NTdValPAGhMd0Fp7OGR4b+G7POXfI77Xh"
    "GoQXzRlaFP8r5pGEFz7RwZesw5Y0WA0Zt5bsMyrZO1Yi94lI64fkzTWWsz2aAnydIKXowOqWvMI9xL2rVY18y28Z+VpmnCbFGoMV"
    "I6LllhekWjbdKfBEDdkDVcYrXucK/l3fw+/b3Ge/LVMndn4pkxnnUaYwZYWgtPiMkCyXOXOifN6gwaVMxhmlQSLZK/WEHONKdB8F"
    "ScN4dcio+KbFTZwMG456yXKHkMySf12FOtXthpG/FdlqP5SRtjZgBRp8lyPzC1LtEnE4lhyfkjIEf0ta0qwJ21MYNjiYr0m9jmff"
    "gV/RpLHhr3fmkHK+9vwnvrp7iP7GI4zp32POgv3MTRzG3zlwlrdYgFMwvitbrMC8zd6G16TPL8kP+6+q4QeWsMTOa1KtGbopQ9dt"
    "8roFsBBcxhtqv2izSHZ5tYcY+ZyHzuBPPkMg1q3lqIfndFx/d6x+tWiumkXEDS2brjXiOon5Oq/KTBdciVjRm2yY7fBulet99Ksp"
    "x9w1VFtK2ihjPoKIiJ7TN3xI+I1tDlzyRZgJ5xPyNtNfVjPJ2tac1qB8i75aSZJjrvBeKNdjbnAX1q5ghezCT8h+fmGmPnZv4/g/"
    "T82/XtX/c5DHj30hT2nXkyO26sY8ZRKKKHOqwPwWWclkgihxMEZWokci/1p/8RJMaodCt4bPyrWTqBWdrqgZSjZ6jt4Xt69T++uM"
    "D1sP9xPxj3zrLlcN0ZmwkMhC1THoI/Kq7Mm9XJVY/3Il6/YV+7uqEr3KaYnqYipR32MhCbD+WW5QmZ9/wILDz5+MU/YSpYn0EmWK"
    "3iWS5MtLSdHU+0uI9Ztu9IiOhaRED4MuRKxdm0uW0U2dZa8hujNrVDp+QtypugVj1h9O9e8H+p8PrQM22hI1Ddk+FBwxuee3SNkm"
    "E6zC6BEiPXmy4lXlmUpSgGe67WGosoP+5RQfdHTMC5XhppL2yspY1pSbJADS6BTOdJniXqoUM6hOEYkJoV0W/PjRsnfasv/Dsk1G"
    "iFq0zPcRuWCdHDFPkfA9gkk5Kic/tfpowvs8ZSS5ZdQiGjP1DtGkuaYOdBhpAlGTd7ZNtLk4rTDyLXm6fN5EhZghHReo8o0KVNvu"
    "5MErfS9Bc56UqJaL5tz6Imr3Wv9NU10XXTqPsVImvjWVK7mWx+TsKMciFNqlnMhnzLUeue4IupUpYcoNQug5maGjpo9cO5oJi+hh"
    "vGG8poyJ52Ayn5ADcALq20EGaqG5Cbz9u0rZ1A+FtR9KzN/14tkvLmtRgPN3n+NTxfMhQo9CL5I4VljIZO+CczElmDoLdpUssMQP"
    "inwWIpn51YPwdx7U4LnwtjAaK6R2cOUnzk68EHNqwrk5yeI5V0snoHKVxXpgD1VBQys99Et2XgWWpNiT+L5QtdAXksNOwURYk+Il"
    "R5KtKz26u8cK2t1CnsDg7kE4nM7nOUqhs8KmN34k/svOr/OLCzuO3Pm3yZtT/ZdWRzfg0bgc5N6jtr0Ke8negGPsvXQGp76/UNEi"
    "L1MVP9xXqEwWlc2SaVmbTN+VPbF2X8pU/NeXyqK9pLJ98SFIXbQq34t/lykdnWh6oGfx2Mn8EjWXObWhwScTWKHDHMuBsznYysT3"
    "MNeT8Zbhky39nJyROeobPu+RtXB0V4G0Y8+oG+YoL1yDps0YtC2ek2/JE/07HFgP5uqMTNAqq3RDXP8e+glrGo7t6M+I2n5hyU6L"
    "veb9J9GT9+KCO+qMZH9g0bDpY0Hmqz3PUyvXERuC5gBTJ2AP8cN7UkxCuaUK5OdqSKLa1sPtbFlx1ePUCuu7dn/Ulik95iH2DOTf"
    "E83Fe8dVYDJx1cFoUFUXXLi0QvFKGVYD7T+CeoLYJBmgGhbrEjNIrGj0dCfLLosS1bYDfLkL7uTXp91FUXFV5JKxxKpF9jKVXA0v"
    "ZZaj4iFeKcJ35lGRbjpe4MRAOxnnSW4GI3Fh8wHc2Zw90nPGIVvaRcPBmBzlhvwNP/8TMmrot3wgvQRbe1nrhzxeiLrLVQVW4k+j"
    "/DK5cdAKc6r6dFkl61I6W/a2NL46wJL7R8rWzpFn+0fEHdJsd9m+1+U+cdDjc4mlUY/1OErzbOHM1td83wNvLvFXC57ZdzyP6saB"
    "OVm03pMo2GFnCulazLCvzatXJKcfGivUoTQ6fN8LPS1kxcUQcIlmMvYCyXNBdTeZTUnELXoyoT5MoDF+6MCbDDRsVUJfyXn99qOE"
    "VhV2OMm56gRbw2RGJguHjhUJiwL73FQCZqBM2LFE30on7lv16QxRLBdEU66Xoa8ICwQkGyOxyI6sQg7XEHLY+qq2rLf7R0+Rz2WQ"
    "yY+QT8oAPmW5KeWWmV4N+fTE5y6R/sSLvIcOH5lOWTLLSfbbTMKazq3HqseQQc2wxuWJzNF+2TH5ec1t12gfyqMqgZxDlL6AnYGN"
    "0hkpkqmNoXxusLFODod8aiXywd2J23tks9MS8jH3MsPzFJRgqDAymVaF4azXWFPCwn+RcnUeTavn6y6e16yf6m2fod7hEhoy5HcN"
    "e4nYkNvuX/+z2JNqtkIu0+bDOrvRTb9fQftQsoJRUbtq2Jnb7t9KLju8/J3YGfNOwy5VZiysA+0ETG/XHHb47bZ9bQ+kfC8C0gVG"
    "9qcYiSsMFPtDcvyaN7nOOt46Yc+eJp/kULNTbl5cCT107M4OcejGIUJBOyez95SsCu6yJOGgKm6sPv6rDl8lH32KZCqOrymNk3pc"
    "m9YiTDnMQWWHoEfyFtUg+i74T/w75lSBoijqG488zyPjQPKMVIEVQ/Y95G+EbKg2jMJj+fza1VOQBakDRD1Tbzkf7FDGHKFI6QjF"
    "3/jnlO/1gf1b0BnUT3Jbcv20FEtY2qWwSpdFcldh/TQvH4Xu98tlYVy8XBUWfYioTt35HFUyn79VScYa8uk7nL5v9a/22LPaJaum"
    "fzWPp/RZ02mLM/ZezqdOxszHkr1OZxLdyUhRADkK+02m2FAMdl/qeStNRqpjtMVTpqQvlplaPhbLQsWPqKGYpTAWSx3n6JuFDn8h"
    "UWMX5Qz9k+mJbRyfokwi6DzJLhDHStIlzNERkRTojoixKbeKS/RLRAgc0wjtLB1WFD+S34WtziDXm0D4imdUu2SXziFGC6z9tRmD"
    "y2tyNEWVdTa9d8rPp/fISkYtXpMxcpYatDK1cvVnpagfEmDoj2Pb7snRc7NFzrASRXKFLqqYpwfWBiu5KdkhP/Lz77YZPeWzpYzZ"
    "kFWvg0wfjv21IkusM96UzWojVmAPkZ20vUiusNfFmsUl+V2XkrlkT9O75pc8Tnj9sGvWtYfarnnf5nq1JW/4+NCiD0ROvmZJ1mQX"
    "/C/s3H8sApd94T32dq35MBMuHmZOuHgQPkzJGcg8btmiR6Yc+UEJjtXYxYwPJSpDLXFaxLeZGclEy+xVKTRXoj8S/RQy98+UO9mD"
    "FZ+ZI1S7PNQ5mbT3Dx7cp4MzxPt2X26orKv+QmKkrLJNB0irz4G9QyFilIy1hx1Paoe0Vw3t34Npj/vBEdkmNWvRFc9TpmykT0Ax"
    "Oi5hdA3Xf9r+gojdj5G/eiDlCcR8Hx+oz4cVGT0YjN1LvRz+X34q0JPwU1FEK/8o9nIl4WahF6KIhZliy0ErnlRvn9fbqyRjLuye"
    "0mRbWjwMEYNwScmEHZRpleL3HMqw0SBu5JNBPug0w7rWm9Pyi/Pn+wtCFMEg60hXrfUw3uIxOuz56XHRFvToB9C3W5rhlpYz13LO"
    "moYL+pd7dt9FLX5PouYr0bh4DTmqIKtUzjBlLhOztoC1nneGLZKGK8iGnXSGLZKGP9JlQnmCIY1Z13VOXgHrsaOqx7ykxx56kHet"
    "w11z91BMRvceoeEd9eSvyOgJs3Bmy9xWWJNoay2xwAvKwBKOJSoTcTLCGbtopqiimC/I+2zmWSlKs6j0MiWjpUgkj1boVMEvUyVC"
    "9EtFlcNPZOCMofq0rvbcMrbsk7gqiYJg88/U17wSmcAy6zMQqyS4Fn5SgEnrp7bCj28Fr9d4wJiSYWdCm5Y9LdzVJV4MnUXgDwq9"
    "tpTJlDIZkV8oGQfJYAsZ5JNCPpKoRiU74Uu/u+6TC1kN+CBXj+6cN7+4fM54g+cSgyXKsknMRgjs8atghvtu9GJrV+PVtkKlQhH3"
    "U1hf3k9blvzln/D+KaOGGBPtfPKcR8dUwXdkzf6IX1R/NmvLCakzT/0hc/qRghllWXY7oj9hDYKZFP8K+dSURtg9jexsy8ZSBS3i"
    "sW1GO6y60JmqIktyCT6u2iOhY34mXPmRfLL0mIOPtcQz6HW7+KXl8669sZK9cOwAVClpA9kdh35ol/yRGyj+abONYh9HqOEcZm5f"
    "x6Nnc4evZABG/E0btUOunb6uTVyvf90oO8hr7DHT/fmWgwl9PTkcbHmjAzGm4QActsYH9udbXs+H1wrs4/1A7q4/HwxRrx7AO8/7"
    "uJJJH9c56CM60tdiDX4mM30Fy6nx14wrLBl3ewmHBTgAEZdK7BNjL90r9xeEtcA5d4vsJVv98WhGyD4GYHJ7zTg23jCpYxkUV9iU"
    "IrnbbOysXx3gQqhWgVPQtznacnkNllhb3tD3Sb8h803xkuhyj+vUnZe6srku01IXWvLZBJTcKSnEiuVJ/u2p/RvhdzouyA5+B6Vh"
    "r0VE8nlQzshfM6qnlDx2pMYP6O9KpqsQ+aNTo8IvmAghhzoVpp0/F3YMJPae/OY9qCmlQ0RRQJg0FMlE45Ewno9EPgmvJDD2kI+k"
    "D5BPCvkoO6jQKCMBIlbARS4qucEOsdjwB1lels//AIFWRp4="))
# glyphs:end

if __name__ == "__main__":
    write_glyphs() if sys.argv[1:] == ["--glyphs"] else main()
