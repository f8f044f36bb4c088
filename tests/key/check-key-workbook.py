#!/usr/bin/python3
"""Reads a grading workbook of brinell-key back and checks it against the key's CSV
rows: every figure a number equal to the CSV's, both bands on the variants sheet, and
on the grading sheet a formula for each student that gives the marks the bands say.

Usage: check-key-workbook.py WORKBOOK.xlsx KEY.csv (the CSV's first nine fields)"""

import csv
import re
import sys

import openpyxl


def fail(message):
    sys.exit("workbook: " + message)


def evaluate_mark(formula, typed, bands):
    """The formula's mark for a typed HB, read off its own comparisons."""
    refs = re.findall(r"'Варианты'!([A-Z]+)(\d+)", formula)
    if len(refs) != 4:
        fail("the grading formula does not read four band cells: " + formula)
    lo1, hi1, lo2, hi2 = (bands[col] for col, _ in refs)
    if lo1 <= typed <= hi1:
        return "отлично"
    if lo2 <= typed <= hi2:
        return "зачтено"
    return "не зачтено"


def main(workbook_file, csv_file):
    book = openpyxl.load_workbook(workbook_file)
    if book.sheetnames != ["Варианты", "Оценки"]:
        fail("sheets " + repr(book.sheetnames))
    variants, grading = book["Варианты"], book["Оценки"]
    with open(csv_file, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    header = rows[0]
    headings = [cell.value for cell in variants[1]]
    for name in ("вариант", "студент", "материал", "D, мм", "P, кгс", "d, мм",
                 "отлично от", "отлично до", "зачтено от", "зачтено до"):
        if name not in headings:
            fail("no column " + name + " among " + repr(headings))
    column = {name: headings.index(name) for name in headings}
    letter = {name: openpyxl.utils.get_column_letter(i + 1) for name, i in column.items()}
    by_field = {"variant": "вариант", "material": "№", "D": "D, мм", "P": "P, кгс",
                "d": "d, мм", "squares": "клеток", "HB": "HB по клеткам",
                "HB_min": "зачтено от", "HB_max": "зачтено до"}
    for r, row in enumerate(rows[1:], start=2):
        cells = [cell.value for cell in variants[r]]
        for field, text in zip(header, row):
            value = cells[column[by_field[field]]]
            if not isinstance(value, (int, float)) or isinstance(value, bool):
                fail(f"row {r} {field}: {value!r} is no number")
            # A workbook keeps 16 significant digits, the key's d has up to 17.
            if abs(value - float(text)) > 1e-14 * abs(float(text)):
                fail(f"row {r} {field}: {value!r}, the key says {text}")
        lo1, hi1, lo2, hi2 = (cells[column[n]] for n in
                              ("отлично от", "отлично до", "зачтено от", "зачтено до"))
        if not lo2 < lo1 < hi1 < hi2:
            fail(f"row {r}: bands {lo1}–{hi1} within {lo2}–{hi2}")

        if grading.cell(r, 1).value != cells[column["вариант"]]:
            fail(f"grading row {r} is not variant {cells[column['вариант']]}")
        if grading.cell(r, 2).value != cells[column["студент"]]:
            fail(f"grading row {r} names {grading.cell(r, 2).value!r}")
        formula = grading.cell(r, 5).value
        if not isinstance(formula, str) or not formula.startswith("=IF(D%d=\"\"" % r):
            fail(f"grading row {r}: no mark formula but {formula!r}")
        bands = {letter[n]: cells[column[n]] for n in
                 ("отлично от", "отлично до", "зачтено от", "зачтено до")}
        for typed, mark in (((lo1 + hi1) / 2, "отлично"), (lo1 - 0.01, "зачтено"),
                            (hi2 + 0.01, "не зачтено"), (lo2 - 0.01, "не зачтено")):
            if evaluate_mark(formula, typed, bands) != mark:
                fail(f"grading row {r}: {typed} is not marked {mark}")
        if f"'Варианты'!{letter['отлично от']}{r}" not in formula or \
                f"'Варианты'!{letter['зачтено до']}{r}" not in formula:
            fail(f"grading row {r} reads another row's bands: {formula}")


if __name__ == "__main__":
    main(*sys.argv[1:])
