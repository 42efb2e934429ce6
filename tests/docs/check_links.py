#!/usr/bin/env python3
"""Checks that every relative link and image in Markdown files resolves.

    check_links.py FILE.md|FOLDER...   (a folder: every *.md in it)

A link [text](target) or image ![alt](target), or an HTML src="target" or
href="target", whose target is not a URL must name a file or folder that
exists, relative to the file it is in; a #anchor must be a heading of the
Markdown file it points to, named as GitHub names headings (lower case,
punctuation dropped, spaces as hyphens, -1, -2, ... for repeats). Links in
fenced code blocks and in `code` are not links. Prints file:line: target:
reason for each broken one and exits 1 if there was any.
"""
import pathlib
import re
import sys
from urllib.parse import unquote

LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
HTML = re.compile(r"\b(?:src|href)=\"([^\"]+)\"")
EXTERNAL = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")
FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)+\1")
HEADING = re.compile(r"^ {0,3}(#{1,6})\s+(.*?)\s*#*\s*$")


def prose_lines(text):
    """(line number, line) outside fenced code, with code spans blanked."""
    fenced = None
    for number, line in enumerate(text.splitlines(), 1):
        fence = FENCE.match(line)
        if fence:
            fenced = None if fenced == fence[1] else (fenced or fence[1])
            continue
        if fenced is None:
            yield number, CODE_SPAN.sub("", line)


def slug(heading):
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # a link in a heading keeps its text
    text = text.replace("`", "").strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path, cache={}):
    if path not in cache:
        seen, names = {}, set()
        for _, line in prose_lines(path.read_text(encoding="utf-8")):
            match = HEADING.match(line)
            if not match:
                continue
            base = slug(match[2])
            count = seen.get(base, 0)
            seen[base] = count + 1
            names.add(base if count == 0 else f"{base}-{count}")
        cache[path] = names
    return cache[path]


def problem(source, target):
    if EXTERNAL.match(target):
        return None
    file_part, _, anchor = target.partition("#")
    path = (source.parent / unquote(file_part)).resolve() if file_part else source.resolve()
    if not path.exists():
        return "no such file"
    if anchor:
        if path.suffix != ".md" or path.is_dir():
            return "an anchor into a file that is not Markdown"
        if unquote(anchor).lower() not in anchors(path):
            return f"no heading #{anchor} in {path.name}"
    return None


def main(arguments):
    files = []
    for argument in arguments:
        path = pathlib.Path(argument)
        files += sorted(str(p) for p in path.glob("*.md")) if path.is_dir() else [argument]
    broken = 0
    for name in files:
        source = pathlib.Path(name)
        for number, line in prose_lines(source.read_text(encoding="utf-8")):
            for target in LINK.findall(line) + HTML.findall(line):
                reason = problem(source, target)
                if reason:
                    print(f"{name}:{number}: {target}: {reason}")
                    broken += 1
    print(f"{len(files)} files, {broken} broken links")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
