#!/usr/bin/env python3
"""Draws the ground beyond each battlefield's verges, for screens wider than the field.

For every assets/art/bg/field-NAME.svg it writes field-NAME-beyond-left.svg and -beyond-right.svg: a strip
half as wide as the field, of the field's ground colour, that shows what the field's own drawing holds past
its edges, so that a tree cut by the field's edge is whole across the seam and the ground goes on plain.
Run it again after changing a field; `--check` fails when a strip is out of date.
"""
import pathlib
import re
import sys

ART = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "bg"
# A strip reaches a hair back over the field's edge, where the game draws it under the field, so that no
# seam of the screen's colour shows between them.
WIDTH, HEIGHT, STRIP, OVERLAP = 540, 960, 270, 3


def strip(source: pathlib.Path, side: str) -> str:
    lines = source.read_text().splitlines()
    ground = re.search(r'fill="(#[0-9a-fA-F]{6})"', lines[1])
    if not lines[1].startswith("<rect") or ground is None:
        raise SystemExit(f"{source.name}: its second line must be the ground's rectangle")
    left = -STRIP if side == "left" else WIDTH - OVERLAP
    width = STRIP + OVERLAP
    # What covers the whole field (a veil of shade) covers the strip too.
    whole = f'x="0" y="0" width="{WIDTH}" height="{HEIGHT}"'
    body = [line.replace(whole, f'x="{left}" y="0" width="{width}" height="{HEIGHT}"')
            for line in lines[2:] if line.strip() != "</svg>"]
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left} 0 {width} {HEIGHT}" '
        f'width="{width}" height="{HEIGHT}">',
        f"<!-- Made by tools/content/verges.py from {source.name}: the ground past its {side} edge. -->",
        f'<rect x="{left}" y="0" width="{width}" height="{HEIGHT}" fill="{ground.group(1)}" stroke="none"/>',
        *body,
        "</svg>",
        "",
    ])


def main() -> int:
    check = "--check" in sys.argv[1:]
    stale = 0
    for source in sorted(ART.glob("field-*.svg")):
        if "-beyond-" in source.name:
            continue
        for side in ("left", "right"):
            target = source.with_name(f"{source.stem}-beyond-{side}.svg")
            text = strip(source, side)
            if target.exists() and target.read_text() == text:
                continue
            if check:
                print(f"verges: {target.name} is out of date", file=sys.stderr)
                stale += 1
            else:
                target.write_text(text)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
