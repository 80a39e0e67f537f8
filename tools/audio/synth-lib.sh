# Small helpers over sox for the sound recipes (sourced, not run).
#
# Every intermediate file is 32-bit float at the game's rate. sox still clips
# at full scale while it works, so a mix adds its layers 12 dB down (four
# full-scale layers may coincide) and then brings the sum back to a -1 dB
# peak: every building block peaks there, and the gains in a recipe are
# levels below that peak. Only the final step sets the level of the clip.
# sox runs with -R so that noise is the same on every run and the committed
# files change only when a recipe does.

RATE=22050

# sx OUT ARGS... : render from nothing, e.g. sx a.wav synth 0.2 sine 880 fade l 0 0.2 0.2
# The rate is set on the empty input too: lengths in samples ("13230s") then
# count at the game's rate.
sx() {
  local out="$1"
  shift
  sox -R -r "$RATE" -c 1 -n -b 32 -e floating-point "$out" "$@"
}

# fx IN OUT EFFECTS... : run effects over a file.
fx() {
  local in="$1" out="$2"
  shift 2
  sox -R "$in" -b 32 -e floating-point "$out" "$@"
}

# sum_layers OUT FILE... : add files sample by sample; the sum peaks at -1 dB.
sum_layers() {
  local out="$1"
  shift
  if [ $# -eq 1 ]; then
    fx "$1" "$out" gain -n -1
    return
  fi
  local args=() file
  for file in "$@"; do
    args+=(-v 0.25 "$file")
  done
  sox -R -m "${args[@]}" -b 32 -e floating-point "$out" gain -n -1
}

# strike OUT SECONDS FREQ [RATIO:GAIN_DB ...] : a struck tone that dies away
# exponentially (60 dB over 0.6 * SECONDS), with overtones at the given
# frequency ratios and levels. Overtones die faster than the fundamental, as in
# a real bar or bell.
strike() {
  local out="$1" len="$2" freq="$3"
  shift 3
  local dir parts=() entry ratio gain short i=0
  dir="$(mktemp -d "${TMPDIR:-/tmp}/strike.XXXXXX")"
  sx "$dir/0.wav" synth "$len" sine "$freq" fade l 0.002 "$len" "$len"
  parts+=("$dir/0.wav")
  for entry in "$@"; do
    i=$((i + 1))
    ratio="${entry%%:*}"
    gain="${entry#*:}"
    short="$(awk -v l="$len" -v r="$ratio" 'BEGIN { printf "%.4f", l / sqrt(r) }')"
    sx "$dir/$i.wav" synth "$short" sine "$(awk -v f="$freq" -v r="$ratio" 'BEGIN { printf "%.2f", f * r }')" \
      fade l 0.001 "$short" "$short" gain "$gain"
    parts+=("$dir/$i.wav")
  done
  sum_layers "$out" "${parts[@]}"
  rm -rf "$dir"
}

# mix OUT FILE[@OFFSET[@GAIN_DB]] ... : lay files over each other, each
# starting OFFSET seconds in and lowered by GAIN_DB; the sum peaks at -1 dB.
mix() {
  local out="$1"
  shift
  local dir parts=() entry file offset gain i=0
  dir="$(mktemp -d "${TMPDIR:-/tmp}/mix.XXXXXX")"
  for entry in "$@"; do
    IFS=@ read -r file offset gain <<< "$entry"
    i=$((i + 1))
    fx "$file" "$dir/$i.wav" pad "${offset:-0}" gain "${gain:-0}"
    parts+=("$dir/$i.wav")
  done
  sum_layers "$out" "${parts[@]}"
  rm -rf "$dir"
}

# join OUT FILE... : one file after the other.
join() {
  local out="$1"
  shift
  sox -R "$@" -b 32 -e floating-point "$out"
}

# Effects and music sit under the voice (-16 LUFS): a sound is brought to
# SOUND_LUFS, -21 unless the recipe sets it lower (SOUND_LUFS=-26 finish ...),
# with its peaks held under -3 dB.
SOUND_LUFS_DEFAULT=-21
KIT="$(dirname "${BASH_SOURCE[0]}")/voicekit.py"

# encode IN NAME : level IN and write it as the game loads it
# (assets/Sounds/NAME.ogg, 22.05 kHz mono Vorbis).
encode() {
  local in="$1" name="$2"
  local out="$SOUNDS_OUT/$name.ogg"
  mkdir -p "$(dirname "$out")"
  "$KIT" level "$in" "$in.f32" "${SOUND_LUFS:-$SOUND_LUFS_DEFAULT}" -3
  sox -R -t f32 -r "$RATE" -c 1 "$in.f32" -r "$RATE" -c 1 -C 3 "$out.tmp.ogg"
  rm -f "$in.f32"
  mv "$out.tmp.ogg" "$out"
}

# finish IN NAME [EFFECTS...] : the last effects, 3 ms ramps that keep a cut
# edge from clicking, and the clip's level.
finish() {
  local in="$1" name="$2"
  shift 2
  fx "$in" finished.wav "$@" fade t 0.003 -0 0.003
  encode finished.wav "$name"
}

# finish_loop IN NAME [EFFECTS...] : like finish, but for a clip that the game
# repeats: no ramps at the ends, which would be heard as a beat in the loop.
finish_loop() {
  local in="$1" name="$2"
  shift 2
  fx "$in" finished.wav "$@"
  encode finished.wav "$name"
}
