# Sourced by the smoke tests that run the program beside processes of their own (a window manager, a
# compositor): a scratch folder $work holding the program with the fixture's data/ in app/, its settings
# in config/ and a private runtime folder; every process whose id is added to pids is ended, and the
# folder removed, when the test exits.
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/app" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/app/rodadiva"
cp -r "$fixture/data" "$work/app/data"
cp "$fixture/rodadiva.ini" "$work/config/rodadiva.ini"
