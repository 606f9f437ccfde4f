#!/bin/sh
# Runs a test program as the unprivileged user nobody when started as root, so that file permissions
# apply to it; as anyone else it runs the program as it is. Exits 77 (skipped) when root cannot drop.
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v setpriv >/dev/null 2>&1 || ! id nobody >/dev/null 2>&1; then
    echo "cannot run as nobody: no setpriv or no user nobody" >&2
    exit 77
  fi
  export HOME=/tmp TMPDIR=/tmp
  exec setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups -- "$@"
fi
exec "$@"
