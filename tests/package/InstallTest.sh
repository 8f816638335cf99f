#!/usr/bin/env bash
# cmake --install --strip into a scratch prefix, as the README says: exactly the program,
# stripped, and its manual page, and the installed program runs. Arguments: the build
# directory, the cmake program.
set -euo pipefail
build=$1
cmake=$2
scratch=$(mktemp -d /tmp/vellumcraft-install-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

"$cmake" --install "$build" --prefix "$scratch/prefix" --strip > "$scratch/log"
installed=$(cd "$scratch/prefix" && find . -type f | sort | tr '\n' ' ')
expected="./bin/vellumcraft ./share/man/man1/vellumcraft.1 "
if [[ "$installed" != "$expected" ]]; then
  echo "installed: $installed"
  echo "expected:  $expected"
  exit 1
fi
if command -v file > /dev/null; then
  file "$scratch/prefix/bin/vellumcraft" | grep -q ', stripped' ||
    { echo "not stripped: $(file "$scratch/prefix/bin/vellumcraft")"; exit 1; }
fi
version=$("$scratch/prefix/bin/vellumcraft" --version)
[[ "$version" == "vellumcraft "* ]] || { echo "--version printed: $version"; exit 1; }
grep -q "^\.TH VELLUMCRAFT 1 .*\"${version}\"" "$scratch/prefix/share/man/man1/vellumcraft.1" ||
  { echo "the manual page does not carry the version ($version)"; exit 1; }
echo "installed: $installed"
