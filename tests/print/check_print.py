#!/usr/bin/env python3
"""Checks a PDF of qelvor-print against the print job it was made from:
pdftotext -layout, told the pitch of the page's grid, gives back every line of the job as sent, columns in
place, pages split every 66 lines and at form feeds; a double-width line
has the same words, starting at twice its column. pdfinfo gives the paper
and the number of pages.

usage: check_print.py JOB PDF letter|a4
"""
import html
import re
import subprocess
import sys

LINES_PER_PAGE = 66
PAPER = {"letter": "612 x 792 pts (letter)", "a4": "595.276 x 841.89 pts (A4)"}


def job_pages(job):
    """The job's pages as (text, double_width) lines, read independently
    of the program: the quality commands and SO taken out, other control
    bytes dropped, code page 437 decoded."""
    job = re.sub(rb"\x1bx[\x00\x0101]", b"", job)
    pages, page, line, wide = [], [], bytearray(), False
    for byte in job:
        if byte == 0x0E:
            wide = True
        elif byte in (0x0A, 0x0C):
            page.append((line.decode("cp437").rstrip(), wide))
            line, wide = bytearray(), False
            if byte == 0x0C or len(page) == LINES_PER_PAGE:
                pages.append(page)
                page = []
        elif byte >= 0x20 and byte != 0x7F:
            line.append(byte)
    if line:
        page.append((line.decode("cp437").rstrip(), wide))
    if page:
        pages.append(page)
    return pages


def trimmed(lines):
    """Without the blank lines at the top and foot, which text extraction
    does not give back."""
    while lines and not lines[0][0]:
        lines = lines[1:]
    while lines and not lines[-1][0]:
        lines = lines[:-1]
    return lines


def indent(text):
    return len(text) - len(text.lstrip(" "))


def pitch(pdf):
    """The column width of the page's grid, from the narrowest characters
    the reader finds (double-width words are twice as wide)."""
    boxes = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", pdf, "-"],
                           capture_output=True, text=True, check=True).stdout
    widths = [(float(x1) - float(x0)) / len(html.unescape(w)) for x0, x1, w in re.findall(
        r'<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]{3,})</word>',
        boxes)]
    return f"{min(widths):.4f}"


def main():
    job_path, pdf, paper = sys.argv[1:4]
    with open(job_path, "rb") as f:
        expected_pages = job_pages(f.read())
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    assert f"Page size:       {PAPER[paper]}" in info, info
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    assert pages == len(expected_pages), f"{pages} pages, the job has {len(expected_pages)}"
    text = subprocess.run(["pdftotext", "-layout", "-fixed", pitch(pdf), pdf, "-"],
                          capture_output=True, text=True, check=True).stdout
    got_pages = text.split("\f")[:pages]
    for number, (expected, got) in enumerate(zip(expected_pages, got_pages), 1):
        expected = trimmed(expected)
        got = trimmed([(line.rstrip(), False) for line in got.split("\n")])
        assert len(got) == len(expected), (
            f"page {number}: {len(got)} lines, the job has {len(expected)}:\n"
            + "\n".join(g for g, _ in got))
        # The extractor's first column is where it finds the page's edge:
        # one shift for the whole page, taken from its first normal line.
        shift = next(indent(h) - indent(w) for (w, wide), (h, _) in zip(expected, got)
                     if w and not wide)
        for row, ((want, wide), (have, _)) in enumerate(zip(expected, got), 1):
            if wide:
                # Wide glyphs are placed within a column of their paper
                # column; the stream's own column would be far from it.
                ok = (have.split() == want.split()
                      and abs(indent(have) - shift - 2 * indent(want)) <= 1)
            else:
                ok = have == " " * shift + want if want else have == ""
            assert ok, f"page {number}, line {row}:\n  job: {want!r}\n  pdf: {have!r}"
    print(f"{pdf}: {pages} pages as the job")


if __name__ == "__main__":
    main()
