#!/usr/bin/env bash
# Makes the fuzz targets' seed inputs from the small sample edition that the
# test build makes (build/release/sample-small unless a folder is given):
# articles with and without tables, picture containers of every kind from
# both discs, the link table, the start list, the credits pages, the
# profile and the opening picture. Each seed is written as
# tests/fuzz/corpus/<target>/sample-<what>; run it again after the sample
# builder changes, and commit what changed.
# Usage: tools/fuzz-seeds.sh [sample-folder]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
sample="${1:-build/release/sample-small}"
disc1="$sample/discs/VTDS400/info_dat"
disc2="$sample/discs/VTD2400/info_dat"
corpus="tests/fuzz/corpus"
links="$disc1/ROM_LINK.DAT"
[ -f "$links" ] || { echo "fuzz-seeds: no sample at $sample (build the release preset first)" >&2; exit 1; }

seed() { # target name: stdin to corpus/<target>/sample-<name>
  mkdir -p "$corpus/$1"
  cat > "$corpus/$1/sample-$2"
}
blocks() { # first count: the blocks of VT.DAT
  dd if="$disc1/VT.DAT" bs=2048 skip="$1" count="$2" status=none
}
header_byte() { # block offset: one byte of an item's header
  od -An -tu1 -j $(( $1 * 2048 + $2 )) -N1 "$disc1/VT.DAT" | tr -d ' '
}
# Records of the link table as "rin type disc block count", type and disc digits.
records() { tr -d '\r' < "$links" | awk -F'|' 'NF >= 7 { print $1, $3, $5, $6, $7 }'; }

# Articles: the smallest, one of each size up to four blocks, the first
# with a table.
declare -A have_size=()
with_table=""
while read -r rin type disc block count; do
  [ "$type" = 0 ] && [ "$disc" = 1 ] && [ "$count" -le 4 ] || continue
  if [ -z "$with_table" ] && [ "$(header_byte "$block" 41)" != 0 ]; then
    with_table=1
    blocks "$block" "$count" | seed article "$rin-table"
  elif [ -z "${have_size[$count]:-}" ]; then
    have_size[$count]=1
    blocks "$block" "$count" | seed article "$rin"
  fi
done < <(records)

# Picture containers on disc 1: the smallest picture, picture with sound
# and map. The first byte says the kind (see PictureContainerFuzz.cpp).
declare -A selector=([3]=0 [4]=3 [6]=1)
declare -A have_kind=()
while read -r rin type disc block count; do
  [ "$disc" = 1 ] && [ -n "${selector[$type]:-}" ] && [ -z "${have_kind[$type]:-}" ] || continue
  have_kind[$type]=1
  { printf "\\x$(printf %02x "${selector[$type]}")"; blocks "$block" "$count"; } | seed picture_container "$rin"
done < <(records)
# On disc 2: movies, simulations and panoramas in their own files.
for kind in Movies/0401:0d Movies/0402:0c Sims/:0e Qtvrs/:0f; do
  path="$(ls "$disc2/${kind%:*}"*.grf 2>/dev/null | head -n 1)"
  [ -n "$path" ] || continue
  { printf "\\x${kind##*:}"; cat "$path"; } | seed picture_container "disc2-$(basename "$path" .grf)"
done

head -n 40 "$links" | seed link_table head
seed link_table whole < "$links"
seed start_articles top50 < "$sample/program/TOP50.DAT"
seed line_readers top50 < "$sample/program/TOP50.DAT"
head -n 40 "$links" | seed line_readers links
for page in ve97crd.htm ve97ack.htm; do
  seed credits_markup "$page" < "$disc1/$page"
done
# The profile names the build's folders; the seed names neutral ones.
sed -e 's|=/.*/discs/|=/sample/discs/|' "$sample/program/vt97.ini" | seed profile vt97.ini
seed gif mainscrn < "$disc1/mainscrn.gif"
seed era_file erasort < "$disc1/ERASORT.dat"

# The search indexes: the subject index with a title and the title links
# (the keyword index's seed is made by hand: the sample's files are larger
# than a fuzz input).
sep='#@@#'
{ cat "$disc1/MASTER.NDX"; printf %s "$sep"; cat "$disc1/SSUBJECT.NDX"; printf %s "${sep}the belgium"; } \
  | seed subject_index belgium
head -c 240 "$sample/program/TITLELNK.DAT" | seed title_links head

# The dictionary: its first entries, and the first index blocks with the
# master keys and a word.
head -c 4000 "$disc1/DICTDEFS.ROM" | seed dictionary_definitions head
{ head -c 2048 "$disc1/DICMAIN.NDX"; printf '#@@#'; head -c 24 "$disc1/DICMSTR.NDX"; printf '#@@#abases'; } \
  | seed dictionary_index head
{ head -c 600 "$disc1/DICMSTR.NDX"; printf '#@@#cherries'; } | seed dictionary_master head
# The atlas's place file with its index.
{ cat "$disc1/map_loc.dat"; printf %s "$sep"; cat "$disc1/map_loc.ndx"; } | seed place_file small
# Movie files: the sample's panorama (its movies and sounds are larger than
# a fuzz input; the small movie and sound seeds are made by hand).
cat "$(ls "$disc2"/Qtvrs/QR*.mov | head -n 1)" | seed movie_file panorama
echo "fuzz-seeds: seeds written to $corpus"
