#!/usr/bin/env python3
"""Checks the shipped sample data the way the program reads it.

Every catalogue (*.gdf) and the codes database (vozez.dat) must be
Windows-1251 text with CR LF after every line, the last one included. The
files are then parsed by the program's own rules, and the script looks for
things that would show badly: a content block without its closing line,
level lines that no block follows, an entry whose article would get no node
in the contents tree, a heading that comes back after another one, and
markup tags that would stay visible or lose formatting in the panes.

    check.py [DATA_FOLDER]    (default: the repository's data/ folder)

Prints the entry counts per disc and the number of games; exits with 1 on
any problem.
"""

import pathlib
import re
import sys

DEFAULT_DATA = pathlib.Path(__file__).resolve().parent.parent.parent / "data"
ARTICLE_TAGS = ("<b>", "</b>", "<i>", "</i>")
CODE_KINDS = (("<u>", "</u>", "u"), ("<b>", "</b>", "b"), ("<i>", "</i>", "i"))


def decode_strict(path, problems):
    raw = path.read_bytes()
    if b"\x1a" in raw:
        problems.append("contains a byte 1A, which ends the file early")
    if re.search(rb"(?<!\r)\n", raw) or re.search(rb"\r(?!\n)", raw):
        problems.append("a line break that is not CR LF")
    if raw and not raw.endswith(b"\r\n"):
        problems.append("the last line does not end in CR LF")
    try:
        text = raw.decode("cp1251")
    except UnicodeDecodeError as error:
        problems.append(f"byte {raw[error.start]:#04x} at offset {error.start} is not Windows-1251")
        text = raw.decode("cp1251", errors="replace")
    return text


def split_lines(text):
    """Lines as the loaders see them: LF or CR LF ends a line, a lone CR is dropped."""
    text = text.split("\x1a", 1)[0]
    lines = [line[:-1] if line.endswith("\r") else line for line in text.split("\n")]
    if lines and lines[-1] == "":
        lines.pop()
    return [line.replace("\r", "") for line in lines]


def find_ci(text, tag, start):
    return text.lower().find(tag, start)


def article_leftovers(lines):
    """Runs the article pane's bold and italic passes; returns the tags left visible."""
    text = "\n".join(lines)
    position = 0
    while True:
        opening = find_ci(text, "<b>", position)
        closing = find_ci(text, "</b>", opening) if opening >= 0 else -1
        if opening < 0 or closing < 0:
            break
        text = text[:opening] + text[opening + 3 : closing] + text[closing + 4 :]
        position = closing - 3
    while True:
        opening = find_ci(text, "<i>", 0)
        closing = find_ci(text, "</i>", opening) if opening >= 0 else -1
        if opening < 0 or closing < 0:
            break
        text = text[:opening] + text[opening + 3 : closing] + text[closing + 4 :]
    return [tag for tag in ARTICLE_TAGS if tag in text.lower()], text


def code_problems(lines):
    """Runs the codes pane's underline, bold and italic passes.

    A span takes the style of its first character, so a span that covers text
    formatted differently by an earlier pass would lose that formatting.
    """
    text = "\n".join(lines)
    styles = [frozenset()] * len(text)
    problems = []
    for opening_tag, closing_tag, kind in CODE_KINDS:
        start = 0
        while True:
            opening = find_ci(text, opening_tag, start)
            closing = find_ci(text, closing_tag, opening) if opening >= 0 else -1
            if opening < 0 or closing < 0:
                break
            end = closing + len(closing_tag)
            if len(set(styles[opening:end])) > 1:
                problems.append(f"<{kind}> span over mixed formatting: {text[opening:end]!r}")
            style = styles[opening] | {kind}
            inner = text[opening + len(opening_tag) : closing]
            text = text[:opening] + inner + text[end:]
            styles = styles[:opening] + [style] * len(inner) + styles[end:]
            start = opening + len(inner)
    for opening_tag, closing_tag, _ in CODE_KINDS:
        for tag in (opening_tag, closing_tag):
            if tag in text.lower():
                problems.append(f"{tag} stays visible")
    return problems


def parse_catalogue(lines, problems):
    """Returns the entries as (level, names[1..5], article lines, level digits stated)."""
    entries = []
    previous_names = [""] * 6
    names, level, digits = [""] * 6, 0, []
    index = 0
    while index < len(lines):
        line = lines[index]
        index += 1
        if len(line) < 3 or line[0] != "<" or line[2] != ">":
            if line.strip():
                problems.append(f"line {index}: text outside a content block is ignored: {line!r}")
            continue
        tag = line[1]
        if tag in "1234":
            names[int(tag)] = line[3:]
            level = int(tag)
            digits.append(int(tag))
        elif tag == "c":
            article = []
            while index < len(lines) and lines[index] != "</c>":
                article.append(lines[index])
                index += 1
            if index == len(lines):
                problems.append("a content block is still open at the end of the file")
                digits = []
                break
            index += 1
            for k in range(1, level + 1):
                if names[k] == "":
                    names[k] = previous_names[k]
            entries.append((level, names, article, digits))
            previous_names = names
            names, level, digits = [""] * 6, 0, []
        else:
            problems.append(f"line {index}: tag line ignored by the loader: {line!r}")
    if digits:
        problems.append("level lines after the last content block are dropped")
    return entries


def check_tree(entries, problems):
    """Flags entries whose article the contents tree would not show."""
    seen, closed = set(), set()
    previous = ()
    for number, (level, names, _, digits) in enumerate(entries, 1):
        path = tuple(names[1 : level + 1])
        if not 1 <= level <= 4:
            problems.append(f"entry {number}: level {level}")
            continue
        if "" in path:
            problems.append(f"entry {number}: a level name is empty: {path}")
        if digits != sorted(set(digits)):
            problems.append(f"entry {number}: level lines out of order {digits}")
        if any(name != name.strip() for name in path):
            problems.append(f"entry {number}: blank at the edge of a name: {path}")
        same = 0
        while same < min(len(path), len(previous)) and path[same] == previous[same]:
            same += 1
        closed.update(previous[:depth] for depth in range(same + 1, len(previous) + 1))
        for depth in range(1, len(path) + 1):
            if path[:depth] in closed:
                problems.append(f"entry {number}: heading comes back after another one: {path[:depth]}")
                break
        if path in seen:
            problems.append(f"entry {number}: its node already exists, the article is not shown: {path}")
        seen.update(path[:depth] for depth in range(1, len(path) + 1))
        previous = path


def check_catalogue(path):
    problems = []
    disc = path.name[: -len(".gdf")]
    number = disc[3:].split(")", 1)[0]
    if ")" not in disc[3:] or not number.isdigit():
        problems.append(f"no disc number from the 4th character up to ')' in {disc!r}")
    entries = parse_catalogue(split_lines(decode_strict(path, problems)), problems)
    check_tree(entries, problems)
    for number_, (level, names, article, _) in enumerate(entries, 1):
        leftovers, shown = article_leftovers(article)
        if leftovers:
            problems.append(f"entry {number_} {names[1:level + 1]}: tags stay visible: {leftovers}")
        if "<" in shown or ">" in shown:
            problems.append(f"entry {number_} {names[1:level + 1]}: angle bracket in the article")
    per_level = [sum(1 for entry in entries if entry[0] == k) for k in range(1, 5)]
    empty = sum(1 for entry in entries if not entry[2])
    sections = []
    for level, names, _, _ in entries:
        if not sections or sections[-1] != names[1]:
            sections.append(names[1])
    print(
        f"{path.name}: {len(entries)} entries (levels 1-4: {per_level}, empty articles: {empty}); "
        f"sections: {', '.join(sections)}"
    )
    return problems, len(entries)


def check_codes(path):
    problems = []
    lines = split_lines(decode_strict(path, problems))
    games, name, index = [], None, 0
    while index < len(lines):
        line = lines[index]
        index += 1
        if len(line) < 3 or line[0] != "<" or line[2] != ">":
            if line.strip():
                problems.append(f"line {index}: text outside a code block is ignored: {line!r}")
            continue
        if line[1] == "1":
            if name is not None:
                problems.append(f"line {index}: a second name line replaces {name!r}")
            name = line[3:]
        elif line[1] in "cC":
            codes = []
            while index < len(lines) and lines[index] not in ("</c>", "</C>"):
                codes.append(lines[index])
                index += 1
            if index == len(lines):
                problems.append("a code block is still open at the end of the file")
                break
            index += 1
            if not name:
                problems.append(f"line {index}: a game without a name")
            games.append((name or "", codes))
            name = None
        else:
            problems.append(f"line {index}: tag line ignored by the loader: {line!r}")
    if name is not None:
        problems.append(f"the name line {name!r} after the last code block gives no game")
    names = [game[0] for game in games]
    if len(set(names)) != len(names):
        problems.append("two games share a name")
    for game, codes in games:
        if not codes:
            problems.append(f"{game}: no code lines")
        problems.extend(f"{game}: {problem}" for problem in code_problems(codes))
    print(f"{path.name}: {len(games)} games, {sum(len(codes) for _, codes in games)} code lines")
    print("  " + ", ".join(names))
    return problems, len(games)


def check_folder(folder, expected=None):
    folder = pathlib.Path(folder)
    failed = False
    files = sorted(folder.glob("*.gdf")) + [folder / "vozez.dat"]
    if expected is not None:
        extra = sorted(set(p.name for p in folder.iterdir()) - set(expected))
        missing = sorted(set(expected) - set(p.name for p in files if p.exists()))
        for name in extra:
            print(f"{name}: not built from the sources")
            failed = True
        for name in missing:
            print(f"{name}: missing")
            failed = True
    total = 0
    for path in files:
        if not path.exists():
            continue
        if path.suffix == ".gdf":
            problems, count = check_catalogue(path)
            total += count
        else:
            problems, _ = check_codes(path)
        for problem in problems:
            print(f"  {path.name}: {problem}")
        failed = failed or bool(problems)
    print(f"all discs: {total} entries")
    print("FAILED" if failed else "OK")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(check_folder(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_DATA))
