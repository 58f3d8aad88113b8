#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts the window's face down to the characters the window draws.

The characters are every printable ASCII character (digits, signs and whatever a user types
most) and every character inside a string literal of the given C++ sources: the window's texts,
its messages and the gas table's names and ranges. Taking them from the sources rather than
from a list keeps the subset true when a name or a message changes.

The subset keeps the outlines, hinting, metrics and layout tables of the glyphs it holds, so a
text drawn from it is drawn exactly as from the installed face. It gets a family name of its own,
so that it never stands in for the installed face of the same name.

Usage: subset_face.py FONT FACE_FAMILY NEW_FAMILY OUTPUT SOURCE...
FONT may be a collection; FACE_FAMILY names the face in it to cut (e.g. "Noto Serif CJK SC").
"""

import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# A C++ string literal, with an optional encoding prefix; escapes are kept as written, which
# only ever adds ASCII characters that are in the set anyway.
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')


def characters_of(paths):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in paths:
        with open(path, encoding="utf-8") as source:
            for literal in LITERAL.findall(source.read()):
                chars.update(literal)
    return chars


def renamed(font, family):
    # Family, full name and PostScript name: the face must not answer to the installed face's
    # name. The copyright, licence and designer records stay.
    style = font["name"].getDebugName(2) or "Regular"
    full = family if style == "Regular" else f"{family} {style}"
    postscript = re.sub(r"[^A-Za-z0-9-]", "", f"{family}-{style}")
    table = font["name"]
    for record in list(table.names):
        if record.nameID in (1, 3, 4, 6, 16, 17):
            table.removeNames(nameID=record.nameID)
    table.setName(family, 1, 3, 1, 0x409)
    table.setName(style, 2, 3, 1, 0x409)
    table.setName(f"{postscript};subset", 3, 3, 1, 0x409)
    table.setName(full, 4, 3, 1, 0x409)
    table.setName(postscript, 6, 3, 1, 0x409)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FamilyName = family
        top.FullName = full


def face_index_of(path, family):
    with open(path, "rb") as file:
        collection = file.read(4) == b"ttcf"
    if not collection:
        return 0
    count = len(TTCollection(path, lazy=True).fonts)
    for index in range(count):
        if TTFont(path, fontNumber=index, lazy=True)["name"].getDebugName(1) == family:
            return index
    raise SystemExit(f"{path} holds no face of the family {family!r}")


def main(argv):
    if len(argv) < 6:
        sys.stderr.write(__doc__)
        return 2
    font_path, face_family, family, output = argv[1], argv[2], argv[3], argv[4]
    face_index = face_index_of(font_path, face_family)
    chars = characters_of(argv[5:])

    options = subset.Options()
    # The default features are the ones a shaper applies to horizontal text.
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = True
    options.font_number = face_index

    font = TTFont(font_path, fontNumber=face_index, lazy=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    renamed(font, family)
    font.save(output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
