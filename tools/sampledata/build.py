#!/usr/bin/env python3
"""Builds the sample data folder data/ from the UTF-8 sources in src/.

Each source is already in the catalogue (or codes database) format; this
script only encodes it as Windows-1251 with CR LF line endings, writes it
under the shipped name and then validates the result with check.py.

    build.py                rebuild data/
    build.py --into FOLDER  write the files into FOLDER instead of data/
    build.py --check        verify that data/ matches the sources, write nothing
"""

import pathlib
import sys

sys.dont_write_bytecode = True
import check  # noqa: E402  (after the line above, so no __pycache__ lands in the tree)

HERE = pathlib.Path(__file__).resolve().parent
SOURCES = HERE / "src"
DATA = HERE.parent.parent / "data"

# source file -> shipped file name
OUTPUTS = [
    ("cd41.txt", "CD 41) Декабрь 2003.gdf"),
    ("cd42.txt", "CD 42) Январь 2004.gdf"),
    ("cd43.txt", "CD 43) Февраль 2004.gdf"),
    ("cd44.txt", "CD 44) Март 2004.gdf"),
    ("vozez.txt", "vozez.dat"),
]


def encode(source: pathlib.Path) -> bytes:
    text = source.read_text(encoding="utf-8")
    if "\r" in text:
        sys.exit(f"{source.name}: carriage return in the source; keep sources LF-only")
    if not text.endswith("\n"):
        text += "\n"
    try:
        return text.replace("\n", "\r\n").encode("cp1251")
    except UnicodeEncodeError as error:
        line = text.count("\n", 0, error.start) + 1
        sys.exit(f"{source.name}:{line}: {error.object[error.start]!r} has no Windows-1251 byte")


def main() -> int:
    args = sys.argv[1:]
    verify_only = args == ["--check"]
    folder = DATA
    if len(args) == 2 and args[0] == "--into":
        folder = pathlib.Path(args[1])
    elif args and not verify_only:
        sys.exit("usage: build.py [--check | --into FOLDER]")
    stale = []
    for source_name, output_name in OUTPUTS:
        encoded = encode(SOURCES / source_name)
        target = folder / output_name
        if verify_only:
            if not target.is_file() or target.read_bytes() != encoded:
                stale.append(output_name)
        else:
            folder.mkdir(parents=True, exist_ok=True)
            target.write_bytes(encoded)
    if stale:
        print("out of date: " + ", ".join(stale) + " (run tools/sampledata/build.py)")
        return 1
    return check.check_folder(folder, [name for _, name in OUTPUTS])


if __name__ == "__main__":
    sys.exit(main())
