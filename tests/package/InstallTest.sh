#!/usr/bin/env bash
# cmake --install --strip into a scratch prefix, as the README says: exactly the program,
# stripped, its manual page and the sample database, and the installed program runs, on a
# copy of the installed sample too. Arguments: the build directory, the cmake program.
set -euo pipefail
build=$1
cmake=$2
scratch=$(mktemp -d /tmp/vellumcraft-install-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

"$cmake" --install "$build" --prefix "$scratch/prefix" --strip > "$scratch/log"
installed=$(cd "$scratch/prefix" && find . -type f | sort | tr '\n' ' ')
expected="./bin/vellumcraft ./share/man/man1/vellumcraft.1 ./share/vellumcraft/sample/INDIV2.DAT ./share/vellumcraft/sample/MARR2.DAT ./share/vellumcraft/sample/NAME2.DAT "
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
# The quick start of an installed program: a copy of the sample, which the program reads.
cp -r "$scratch/prefix/share/vellumcraft/sample" "$scratch/paf-sample"
"$scratch/prefix/bin/vellumcraft" --check "$scratch/paf-sample" > "$scratch/check" ||
  { cat "$scratch/check"; echo "--check refuses a copy of the installed sample"; exit 1; }
source=$(cd "$(dirname "$0")/../.." && pwd)
for name in NAME2.DAT INDIV2.DAT MARR2.DAT; do
  cmp -s "$scratch/paf-sample/$name" "$source/examples/sample/$name" ||
    { echo "the installed sample's $name is not the sample"; exit 1; }
done
echo "the installed sample, copied, is checked whole"
