#!/usr/bin/env bash
# Makes the two sounds of the pet in the folder given: 1.wav, the greeting (three rising chimes, then
# "Привет!" in a small high voice), and 2.wav, the goodbye ("Пока!", then three falling chimes).
# 16-bit mono PCM at 22050 Hz, peaks at -3 dBFS. Needs espeak-ng and sox; sox runs with -R so that
# dither is seeded and the files come out the same on every run.
set -euo pipefail

out=${1:?usage: make-sounds.sh <output folder>}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rate=22050
float=(-e floating-point -b 32)  # in-between files cannot clip

# voice TEXT OUT: Russian speech, trimmed, pitched up by five semitones and softened.
voice() {
  espeak-ng -v ru -s 105 -p 99 -w "$tmp/raw.wav" "$1"
  sox -R "$tmp/raw.wav" "${float[@]}" "$2" \
    silence 1 0.02 1% reverse silence 1 0.02 1% reverse \
    gain -3 pitch 500 lowpass 6500 gain -n -6
}

# chime SEMITONES-ABOVE-A4 START OUT: a bell-like note with its octave, fading out over 0.9 s.
chime() {
  sox -R -n -r "$rate" -c 2 "${float[@]}" "$tmp/chime.wav" \
    synth 0.9 sine "%$1" sine "%$(($1 + 12))" fade q 0.012 fade l 0 0.9 0.86
  sox -R "$tmp/chime.wav" "$3" remix 1v0.75,2v0.25 pad "$2" gain -n -9
}

# finish OUT INPUTS...: mixes the inputs and writes the final file.
finish() {
  local target=$1
  shift
  local inputs=()
  for f in "$@"; do inputs+=(-v 1 "$f"); done
  sox -R -m "${inputs[@]}" "${float[@]}" "$tmp/mix.wav"
  sox -R "$tmp/mix.wav" -r "$rate" -b 16 -c 1 "$target" fade t 0 0 0.06 gain -n -3
}

greeting() {
  chime 15 0 "$tmp/c1.wav"
  chime 19 0.13 "$tmp/c2.wav"
  chime 22 0.26 "$tmp/c3.wav"
  voice "Привет!" "$tmp/v.wav"
  sox -R "$tmp/v.wav" "$tmp/voice.wav" pad 0.4
  finish "$out/1.wav" "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/c3.wav" "$tmp/voice.wav"
}

goodbye() {
  voice "Пока!" "$tmp/voice.wav"
  chime 10 0.5 "$tmp/c1.wav"
  chime 7 0.66 "$tmp/c2.wav"
  chime 3 0.82 "$tmp/c3.wav"
  finish "$out/2.wav" "$tmp/voice.wav" "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/c3.wav"
}

mkdir -p "$out"
greeting
goodbye
