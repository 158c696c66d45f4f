#!/usr/bin/env python3
"""Build data/QELVOR.HLP from tools/helpfile/QELVOR.HLP.txt.

The help file is 240 records of exactly 40 bytes, no separators: record n
starts at byte (n - 1) * 40. The viewer writes each record as one line of a
menu window, columns 23 to 62, and column 62 is the window's right frame:
so a record is at most 39 characters of printable text, padded with blanks
to 39, and its 40th byte is the right edge of the default frame style
(code page 437 byte 179, a single vertical line), which keeps the window's
border standing while help is shown.

Source convention (one line per record):

  - a line starting with "##" is not a record;
  - "##@ N label" also asserts that the next record line is record N, which
    keeps ranges and screenfuls from drifting when a page is edited;
  - every other line is one record: at most 39 printable ASCII characters,
    trailing blanks dropped (the padding puts them back), an empty line is
    an all-blank record.

Usage: make_helpfile.py [--source FILE] [--output FILE] [--check]
With --check the output is not written; the script only says whether the
existing output matches the source (exit status 1 when it does not).
"""

import argparse
import os
import pathlib
import re
import sys
import tempfile

RECORD_WIDTH = 40
TEXT_WIDTH = RECORD_WIDTH - 1
RIGHT_EDGE = b"\xb3"  # the side of frame style 4, the style setup writes
RECORD_COUNT = 240
MARKER = re.compile(r"^##@\s+(\d+)\b")

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_SOURCE = ROOT / "tools" / "helpfile" / "QELVOR.HLP.txt"
DEFAULT_OUTPUT = ROOT / "data" / "QELVOR.HLP"


class SourceError(Exception):
    pass


def parse(text):
    """Return the list of record texts of the source, unpadded."""
    records = []
    expected = None  # record number a marker asked for, not yet seen
    # The newline that ends the last line does not start another record.
    if text.endswith("\n"):
        text = text[:-1]
    for line_no, raw in enumerate(text.split("\n"), start=1):
        line = raw[:-1] if raw.endswith("\r") else raw
        if line.startswith("##"):
            marker = MARKER.match(line)
            if marker:
                if expected is not None:
                    raise SourceError(
                        f"line {line_no}: marker follows marker {expected} "
                        "with no record between")
                expected = int(marker.group(1))
            continue
        line = line.rstrip(" ")
        for col, ch in enumerate(line, start=1):
            if not " " <= ch <= "~":
                raise SourceError(
                    f"line {line_no}, column {col}: {ch!r} is not printable "
                    "ASCII")
        if len(line) > TEXT_WIDTH:
            raise SourceError(
                f"line {line_no}: {len(line)} characters, at most "
                f"{TEXT_WIDTH} fit a record: {line!r}")
        records.append(line)
        if expected is not None:
            if expected != len(records):
                raise SourceError(
                    f"line {line_no}: marker says record {expected}, "
                    f"this is record {len(records)}")
            expected = None
    if expected is not None:
        raise SourceError(f"marker for record {expected} at end of source")
    if len(records) != RECORD_COUNT:
        raise SourceError(
            f"{len(records)} records, the help file needs exactly "
            f"{RECORD_COUNT}")
    return records


def build(records):
    """The help file bytes: every record's text padded with blanks to 39,
    then the frame's right edge."""
    return b"".join(r.ljust(TEXT_WIDTH).encode("ascii") + RIGHT_EDGE
                    for r in records)


def write_replacing(path, data):
    # The new file takes the old one's place only when complete.
    path.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=path.parent, prefix=path.name + ".")
    try:
        with os.fdopen(fd, "wb") as out:
            out.write(data)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=pathlib.Path, default=DEFAULT_SOURCE)
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT)
    parser.add_argument("--check", action="store_true",
                        help="compare with the existing output, write nothing")
    args = parser.parse_args(argv)

    # Latin-1 maps every byte to one character, so a stray non-ASCII byte
    # is reported by parse() with its line and column instead of failing
    # the decode; CR LF line ends reach parse(), which drops the CR.
    text = args.source.read_bytes().decode("latin-1")
    try:
        data = build(parse(text))
    except SourceError as error:
        print(f"{args.source}: {error}", file=sys.stderr)
        return 2
    assert len(data) == RECORD_WIDTH * RECORD_COUNT

    if args.check:
        current = args.output.read_bytes() if args.output.exists() else b""
        if current != data:
            print(f"{args.output} is out of date; run {sys.argv[0]}",
                  file=sys.stderr)
            return 1
        return 0
    write_replacing(args.output, data)
    print(f"{args.output}: {len(data)} bytes, {RECORD_COUNT} records")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
