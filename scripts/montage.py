#!/usr/bin/env python3
"""Tiles PNG pictures into one sheet, six a row, each shrunk to a quarter of its size.

    montage.py SHEET.png PICTURE.png ...

Only the standard library: it reads 8-bit RGB or RGBA PNGs (what the game's screenshots are)
and writes an RGB one. A missing picture leaves its tile dark grey."""
import struct
import sys
import zlib

COLUMNS = 6
SHRINK = 4
GAP = 4


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), f"{path}: only 8-bit RGB(A)"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        f = raw[y * (stride + 1)]
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def shrunk(path):
    try:
        width, height, channels, rows = read_png(path)
    except (OSError, AssertionError, zlib.error):
        return None
    out = []
    for y in range(0, height - SHRINK + 1, SHRINK):
        line = rows[y]
        out.append(bytes(v for x in range(0, width - SHRINK + 1, SHRINK) for v in line[x * channels:x * channels + 3]))
    return out


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    chunk = lambda kind, body: struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main():
    sheet, pictures = sys.argv[1], sys.argv[2:]
    tiles = [shrunk(p) for p in pictures]
    tw = max((len(t[0]) // 3 for t in tiles if t), default=320)
    th = max((len(t) for t in tiles if t), default=180)
    rows_of_tiles = (len(tiles) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * (tw + GAP) + GAP, rows_of_tiles * (th + GAP) + GAP
    canvas = [bytearray(b"\x20\x20\x20" * width) for _ in range(height)]
    for n, tile in enumerate(tiles):
        x0, y0 = GAP + (n % COLUMNS) * (tw + GAP), GAP + (n // COLUMNS) * (th + GAP)
        for y in range(th):
            line = tile[y] if tile and y < len(tile) else b"\x50\x50\x50" * tw
            canvas[y0 + y][x0 * 3:x0 * 3 + len(line)] = line
    write_png(sheet, width, height, canvas)


main()
