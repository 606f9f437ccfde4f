#!/usr/bin/env bash
# Sets this clone's own git configuration (.git/config) for the repository's .gitattributes: the diff
# driver cp1251 shows the Windows-1251 catalogues, code databases and fixtures as UTF-8 text in
# `git diff`, `git show` and `git log -p`. Their bytes in the repository and in the work tree stay as
# they are. scripts/setup.sh runs it; outside a git clone (an unpacked source archive) it does nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v git >/dev/null && git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 0
git -C "$root" config diff.cp1251.textconv "iconv -f WINDOWS-1251 -t UTF-8"
