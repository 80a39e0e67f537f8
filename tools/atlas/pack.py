#!/usr/bin/env python3
"""Packs one folder of SVG sprites into a PNG atlas and its sprite-sheet description.

    tools/atlas/pack.py assets-src/art/kitchen assets/Atlases/Kitchen.png

Every NAME.svg of the folder becomes the sprite NAME at the size its <svg>
element gives (width and height, else its viewBox), so one design pixel is one
atlas pixel. All sprites are placed in one combined SVG and rasterised once by
rsvg-convert; nothing but Python's standard library is needed besides it.

Against bleeding, every sprite gets a gutter of PADDING pixels on each side,
and that gutter is filled with the sprite itself drawn a little larger and
clipped to the ring around it: a sprite whose picture runs to its edge (a
background, a plain fill that widgets stretch) then finds its own edge colour
beyond its rectangle when the texture is sampled there, and a sprite with a
transparent margin finds transparency, never a neighbour.

When the sprites do not fit into one picture of MAX_SIDE pixels, the rest goes
into NAME_2.png, NAME_3.png ..., each with its own description.

The description is the text that the library's sprite-sheet reader reads
(TovrinLib/Core/ResourcesHelpers/YAMLParser.h): one entry per sprite with its
rectangle in pixels from the picture's lower-left corner.
"""

import argparse
import math
import os
import re
import subprocess
import sys
import tempfile

PADDING = 4
MAX_SIDE = 4096
MIN_WIDTH = 64
PIXELS_PER_UNIT = 100
# Clamp: sprites are never tiled.
WRAP_MODE = 1

SVG_OPEN = re.compile(r"<svg\b[^>]*>", re.S)
ID_ATTRIBUTE = re.compile(r'\bid="([^"]+)"')
REFERENCE = re.compile(r'(url\(\s*#|href="#)([^)"\s]+)')
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)")
TEXT_ELEMENT = re.compile(r"<text\b")


class Sprite:
    def __init__(self, name, path):
        self.name = name
        with open(path, encoding="utf-8") as f:
            text = f.read()
        opening = SVG_OPEN.search(text)
        if not opening:
            raise ValueError(f"{path}: no <svg> element")
        head = opening.group(0)
        view_box = re.search(r'\bviewBox="([^"]+)"', head)
        width = re.search(r'\bwidth="([\d.]+)(?:px)?"', head)
        height = re.search(r'\bheight="([\d.]+)(?:px)?"', head)
        if view_box:
            numbers = [float(n) for n in NUMBER.findall(view_box.group(1))]
            if len(numbers) != 4 or numbers[2] <= 0 or numbers[3] <= 0:
                raise ValueError(f"{path}: a viewBox of four numbers with a positive size is needed")
            self.view_box = " ".join(view_box.group(1).split())
        if width and height:
            self.width, self.height = int(round(float(width.group(1)))), int(round(float(height.group(1))))
        elif view_box:
            self.width, self.height = int(round(numbers[2])), int(round(numbers[3]))
        else:
            raise ValueError(f"{path}: neither width and height nor a viewBox")
        if not view_box:
            self.view_box = f"0 0 {self.width} {self.height}"
        if self.width <= 0 or self.height <= 0 or max(self.width, self.height) + 2 * PADDING > MAX_SIDE:
            raise ValueError(f"{path}: {self.width}x{self.height} does not fit into an atlas")
        self.body = text[opening.end():text.rindex("</svg>")]
        if TEXT_ELEMENT.search(self.body):
            print(f"pack: warning: {path} uses <text>, which the rasteriser drops", file=sys.stderr)
        self.x = self.top = 0

    def body_with_prefix(self, prefix):
        """The body with its ids made unique in the combined picture."""
        body = ID_ATTRIBUTE.sub(lambda m: f'id="{prefix}{m.group(1)}"', self.body)
        return REFERENCE.sub(lambda m: f"{m.group(1)}{prefix}{m.group(2)}", body)


def shelf_pack(sprites, width):
    """Places as many sprites as fit into one picture; returns them and its height."""
    placed, x, top, shelf = [], PADDING, PADDING, 0
    for sprite in sprites:
        step = sprite.width + 2 * PADDING
        if x - PADDING + step > width:
            x, top, shelf = PADDING, top + shelf + 2 * PADDING, 0
        if top - PADDING + sprite.height + 2 * PADDING > MAX_SIDE:
            continue
        sprite.x, sprite.top = x, top
        placed.append(sprite)
        x += step
        shelf = max(shelf, sprite.height)
    bottom = max((s.top + s.height + PADDING for s in placed), default=0)
    return placed, (bottom + 3) // 4 * 4


def atlas_width(sprites):
    """Wide enough for the widest sprite, and for a roughly square picture."""
    widest = max(s.width for s in sprites) + 2 * PADDING
    area = sum((s.width + 2 * PADDING) * (s.height + 2 * PADDING) for s in sprites)
    width = max(widest, MIN_WIDTH, math.isqrt(area) + 1)
    return min((width + 3) // 4 * 4, MAX_SIDE)


def combined_svg(sprites, width, height):
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'version="1.1" width="{width}" height="{height}" viewBox="0 0 {width} {height}">']
    for index, s in enumerate(sprites):
        outer = (s.x - PADDING, s.top - PADDING, s.width + 2 * PADDING, s.height + 2 * PADDING)
        ring = (f"M {outer[0]} {outer[1]} h {outer[2]} v {outer[3]} h {-outer[2]} Z "
                f"M {s.x} {s.top} v {s.height} h {s.width} v {-s.height} Z")
        parts.append(f'<clipPath id="ring{index}"><path d="{ring}" clip-rule="evenodd"/></clipPath>')
        parts.append(f'<g clip-path="url(#ring{index})"><svg x="{outer[0]}" y="{outer[1]}" width="{outer[2]}" '
                     f'height="{outer[3]}" viewBox="{s.view_box}" preserveAspectRatio="none" overflow="hidden">'
                     f'{s.body_with_prefix(f"r{index}_")}</svg></g>')
        parts.append(f'<svg x="{s.x}" y="{s.top}" width="{s.width}" height="{s.height}" viewBox="{s.view_box}" '
                     f'preserveAspectRatio="none" overflow="hidden">{s.body_with_prefix(f"s{index}_")}</svg>')
    parts.append("</svg>")
    return "".join(parts)


def description(sprites, height):
    lines = ["TextureImporter:", f"  spritePixelsToUnits: {PIXELS_PER_UNIT}", "  textureSettings:",
             f"    wrapMode: {WRAP_MODE}", "  spriteSheet:", "    sprites:"]
    for s in sorted(sprites, key=lambda s: s.name):
        lines += [f"    - name: {s.name}", f"      spritePixelsToUnits: {PIXELS_PER_UNIT}", "      rect:",
                  f"        x: {s.x}", f"        y: {height - s.top - s.height}",
                  f"        width: {s.width}", f"        height: {s.height}", "      pivot: {x: 0.5, y: 0.5}"]
    return "\n".join(lines) + "\n"


def render(svg, out_png):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg)
        path = f.name
    try:
        subprocess.run(["rsvg-convert", "--format=png", path, "-o", out_png], check=True)
    finally:
        os.unlink(path)


def atlas_names(out_png, count):
    stem = out_png[:-len(".png")]
    return [out_png] + [f"{stem}_{n}.png" for n in range(2, count + 1)]


def pack_folder(folder, out_png):
    sprites = []
    for file in sorted(os.listdir(folder)):
        if file.endswith(".svg"):
            sprites.append(Sprite(file[:-len(".svg")], os.path.join(folder, file)))
    if not sprites:
        raise ValueError(f"{folder}: no SVG files")
    names = [s.name for s in sprites]
    # Tallest first, then widest, then by name, so the layout only changes when the art does.
    left = sorted(sprites, key=lambda s: (-s.height, -s.width, s.name))
    pictures = []
    while left:
        width = atlas_width(left)
        placed, height = shelf_pack(left, width)
        pictures.append((placed, width, height))
        left = [s for s in left if s not in placed]

    os.makedirs(os.path.dirname(os.path.abspath(out_png)), exist_ok=True)
    outputs = atlas_names(out_png, len(pictures))
    for (placed, width, height), png in zip(pictures, outputs):
        render(combined_svg(placed, width, height), png)
        with open(png + ".meta", "w", encoding="utf-8") as f:
            f.write(description(placed, height))
        print(f"pack: {len(placed)} sprites in {os.path.relpath(png)} ({width}x{height})")
    # Pages that shrank leave no stale extra atlases behind.
    stem = out_png[:-len(".png")]
    n = len(pictures) + 1
    while os.path.exists(f"{stem}_{n}.png"):
        os.unlink(f"{stem}_{n}.png")
        if os.path.exists(f"{stem}_{n}.png.meta"):
            os.unlink(f"{stem}_{n}.png.meta")
        n += 1
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder", help="folder of NAME.svg sprites")
    parser.add_argument("out_png", help="the atlas to write, ending in .png")
    args = parser.parse_args()
    if not args.out_png.endswith(".png"):
        parser.error("the atlas must end in .png")
    try:
        pack_folder(args.folder, args.out_png)
    except (ValueError, OSError, subprocess.CalledProcessError) as error:
        print(f"pack: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
