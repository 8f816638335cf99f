#!/usr/bin/env bash
# cpack -G DEB on the build directory, then the package taken apart without installing
# anything on the machine: its files, its dependencies, its changelog (naming every tool), the
# program unpacked into a scratch root and run, on a copy of the packaged sample too, the
# hardening of the program, the gzipped README with its pictures and its quick start, and
# lintian's verdict where lintian is installed.
# Arguments: the build directory, the cpack program, and "hardened" when the build has the
# hardening flags (a Debug or sanitizer build has not). Exit 77: skipped (no dpkg tools).
set -euo pipefail
build=$1
cpack=$2
hardened=${3:-hardened}
for tool in dpkg-deb dpkg-shlibdeps file gzip; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is not installed (Debian's dpkg-dev and file bring what the package test needs)"
    exit 77
  fi
done
scratch=$(mktemp -d /tmp/vellumcraft-package-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" > "$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack"; }
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# The files, each where Debian wants it.
listing=$(dpkg-deb -c "$deb" | awk '{print $1, $2, $6}')
for entry in "-rwxr-xr-x root/root ./usr/bin/vellumcraft" \
             "-rw-r--r-- root/root ./usr/share/man/man1/vellumcraft.1.gz" \
             "-rw-r--r-- root/root ./usr/share/doc/vellumcraft/copyright" \
             "-rw-r--r-- root/root ./usr/share/doc/vellumcraft/changelog.gz" \
             "-rw-r--r-- root/root ./usr/share/doc/vellumcraft/README.md.gz" \
             "-rw-r--r-- root/root ./usr/share/doc/vellumcraft/pictures/name-list.png" \
             "-rw-r--r-- root/root ./usr/share/vellumcraft/sample/NAME2.DAT" \
             "-rw-r--r-- root/root ./usr/share/vellumcraft/sample/INDIV2.DAT" \
             "-rw-r--r-- root/root ./usr/share/vellumcraft/sample/MARR2.DAT"; do
  grep -qxF -- "$entry" <<< "$listing" || { echo "$listing"; fail "no $entry"; }
done
! grep -q '\.1$' <<< "$listing" || fail "an uncompressed manual page"
! grep -q 'README\.md$' <<< "$listing" || fail "an uncompressed README"

# The control fields: the curses library among the dependencies, a synopsis and a long text.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libncursesw6' <<< "$depends" || fail "no dependency on the ncurses library"
version=$(dpkg-deb -f "$deb" Version)
[[ $(dpkg-deb -f "$deb" Description | wc -l) -gt 3 ]] || fail "no extended description"

# Unpacked into a scratch root and run from there; its changelog speaks of its version.
dpkg-deb -x "$deb" "$scratch/root"
ran=$("$scratch/root/usr/bin/vellumcraft" --version)
[[ "$ran" == "vellumcraft $version" ]] || fail "--version printed \"$ran\", the package is $version"
echo "unpacked and run: $ran"
gzip -t "$scratch/root/usr/share/man/man1/vellumcraft.1.gz"
head -n 1 <(gzip -dc "$scratch/root/usr/share/doc/vellumcraft/changelog.gz") | grep -q "^vellumcraft ($version) " ||
  fail "the changelog's latest entry is not $version"
# The changelog names every tool that --help lists.
changelog=$(gzip -dc "$scratch/root/usr/share/doc/vellumcraft/changelog.gz")
tools=$("$scratch/root/usr/bin/vellumcraft" --help | grep -oE '^  --[a-z-]+' | sed 's/^ *//'; echo --key-test)
for tool in $tools; do
  grep -qe "$tool" <<< "$changelog" || fail "the package changelog does not name $tool"
done
# Every picture the README shows is where its link looks for it.
gzip -t "$scratch/root/usr/share/doc/vellumcraft/README.md.gz"
readme="$scratch/readme.md"
gzip -dc "$scratch/root/usr/share/doc/vellumcraft/README.md.gz" > "$readme"
links=$(grep -o '](pictures/[a-z-]*\.png)' "$readme" | sort -u | sed 's/^](//; s/)$//')
[[ -n "$links" ]] || fail "the packaged README shows no picture"
for picture in $links; do
  [[ -f "$scratch/root/usr/share/doc/vellumcraft/$picture" ]] || fail "the README shows $picture, which is not packaged"
done
! grep -q '](doc/pictures/' "$readme" || fail "the packaged README links to doc/pictures/, which is not there"
# Its quick start for an installed program: the sample copied from where the package puts it
# to a scratch directory, which the program then reads whole.
grep -qF 'cp -r /usr/share/vellumcraft/sample ' "$readme" || fail "the README does not say to copy the installed sample"
cp -r "$scratch/root/usr/share/vellumcraft/sample" "$scratch/paf-sample"
"$scratch/root/usr/bin/vellumcraft" --check "$scratch/paf-sample" > "$scratch/check.log" ||
  { cat "$scratch/check.log"; fail "--check refuses a copy of the packaged sample"; }

# The program is hardened as dpkg-buildflags would build it: relro and bindnow, a
# position-independent executable, the stack protector and fortified calls; and stripped.
program="$scratch/root/usr/bin/vellumcraft"
if [[ $hardened != hardened ]]; then
  echo "a build without the hardening flags: its checks are skipped"
elif command -v readelf > /dev/null; then
  readelf -lW "$program" | grep -q GNU_RELRO || fail "no relro"
  readelf -dW "$program" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW' || fail "no bindnow"
  readelf -hW "$program" | grep -q 'DYN (' || fail "not a position-independent executable"
  symbols=$(readelf --dyn-syms -W "$program")
  grep -q '__stack_chk_fail' <<< "$symbols" || fail "no stack protector"
  grep -Eq '__[a-z]+_chk' <<< "$symbols" || fail "no fortified calls"
  echo "hardened: relro, bindnow, PIE, stack protector, fortified calls"
fi
file "$program" | grep -q ', stripped' || fail "the packaged program is not stripped: $(file "$program")"

if command -v groff > /dev/null; then
  warnings=$(gzip -dc "$scratch/root/usr/share/man/man1/vellumcraft.1.gz" | groff -man -ww -Tutf8 -z 2>&1)
  [[ -z "$warnings" ]] || { echo "$warnings"; fail "groff warns about the packaged manual page"; }
fi

if command -v lintian > /dev/null; then
  lintian --allow-root --fail-on error --pedantic -I "$deb" > "$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log"; fail "lintian reports an error"; }
  [[ $hardened != hardened ]] || ! grep -q 'hardening-no-' "$scratch/lintian.log" || { cat "$scratch/lintian.log"; fail "lintian finds the program not hardened"; }
  echo "lintian: $(grep -c '^[EWIP]:' "$scratch/lintian.log" || true) tags, no error"
  cat "$scratch/lintian.log"
else
  echo "lintian is not installed: its check is skipped"
fi
