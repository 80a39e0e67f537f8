# The background music: a gentle 38.4 s loop (sourced by tools/audio/build-sounds
# together with tools/audio/synth-lib.sh).
#
# Sixteen bars at 100 beats a minute of a C major pentatonic tune on a soft
# mallet, over slow pads and a quiet bass. Every note lasts a whole number of
# samples, so the bars line up exactly with the loop. What rings past the last
# bar (pad release, reverb) is laid back over the first bars: played in a loop,
# the clip is then exactly one period of an endless piece, with no seam and no
# fade.

MUSIC_NAME="BackgroundMusic"

BEAT_SAMPLES=13230 # 0.6 s at 22.05 kHz
BARS=16

# One chord per bar: I vi IV V twice, then a turn through IV V iii vi, IV V I V.
MUSIC_CHORDS=(C Am F G  C Am F G  F G Em Am  F G C G)

# The tune, one bar per entry: NOTE:BEATS, with R for a rest.
MUSIC_TUNE=(
  "E5:1 G5:1 A5:1 G5:1"
  "E5:2 C5:1 D5:1"
  "C5:1 A4:1 C5:1 D5:1"
  "D5:3 R:1"
  "E5:1 G5:1 A5:1 C6:1"
  "A5:2 G5:1 E5:1"
  "G5:1 A5:1 G5:1 E5:1"
  "D5:3 R:1"
  "A5:1.5 G5:0.5 E5:1 G5:1"
  "D5:2 G5:2"
  "E5:1 G5:1 E5:1 D5:1"
  "C5:1 E5:1 A4:2"
  "C5:1 D5:1 E5:1 G5:1"
  "A5:1 G5:1 D5:2"
  "E5:1 D5:1 C5:1 E5:1"
  "D5:2 G4:1 R:1"
)

# Notes of each chord for the pads (middle register) and the bass root.
chord_notes() {
  case "$1" in
    C) echo "C4 E4 G4|C3" ;;
    Am) echo "A3 C4 E4|A2" ;;
    F) echo "F3 A3 C4|F2" ;;
    G) echo "G3 B3 D4|G2" ;;
    Em) echo "E3 G3 B3|E3" ;;
    *) echo "music.sh: unknown chord $1" >&2; return 1 ;;
  esac
}

# freq NOTE: equal temperament, A4 = 440 Hz.
freq() {
  awk -v n="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", names, " ")
    for (i = 1; i <= 12; i++) semi[names[i]] = i - 1
    semi["Db"] = 1; semi["Eb"] = 3; semi["Gb"] = 6; semi["Ab"] = 8; semi["Bb"] = 10
    name = substr(n, 1, length(n) - 1); octave = substr(n, length(n))
    midi = 12 * (octave + 1) + semi[name]
    printf "%.3f", 440 * 2 ^ ((midi - 69) / 12)
  }'
}

# beats_to_samples BEATS
beats_to_samples() {
  awk -v b="$1" -v s="$BEAT_SAMPLES" 'BEGIN { printf "%d", b * s + 0.5 }'
}

# A mallet note that rings on and is cut, with a short ramp, at its slot's end.
mallet_note() {
  local out="$1" note="$2" samples="$3"
  if [ "$note" = R ]; then
    sx "$out" trim 0 "${samples}s"
    return
  fi
  strike ring.wav 2.2 "$(freq "$note")" 2:-11 4:-20
  fx ring.wav "$out" trim 0 "${samples}s" fade q 0 "${samples}s" 0.04
}

# A bass note: round and low, cut the same way.
bass_note() {
  local out="$1" note="$2" samples="$3"
  strike ring.wav 2.5 "$(freq "$note")" 2:-9 3:-18
  fx ring.wav "$out" trim 0 "${samples}s" fade q 0.01 "${samples}s" 0.08 lowpass 600
}

# A pad chord of five beats that swells in over 0.6 s and dies away over its
# last 1.5 s, so that each chord overlaps the next by a beat.
pad_chord() {
  local out="$1"
  shift
  local note f parts=() i=0
  for note in "$@"; do
    f="$(freq "$note")"
    # A slightly sharp sine beside each triangle makes the chord breathe.
    sx "padnote$i.wav" synth "$(beats_to_samples 5)s" triangle "$f" \
      sine mix "$(awk -v f="$f" 'BEGIN { printf "%.3f", f * 1.004 }')"
    parts+=("padnote$i.wav")
    i=$((i + 1))
  done
  mix chord.wav "${parts[@]}"
  fx chord.wav "$out" lowpass 900 fade q 0.6 -0 1.5
}

recipe_music() {
  local bar entry note beats chord pads bass i
  local tune_parts=() bass_parts=() even_parts=() odd_parts=()
  local bar_samples gap_samples
  bar_samples="$(beats_to_samples 4)"
  gap_samples="$(beats_to_samples 3)"

  sx gap.wav trim 0 "${gap_samples}s"
  sx bar_rest.wav trim 0 "${bar_samples}s"

  i=0
  for ((bar = 0; bar < BARS; bar++)); do
    for entry in ${MUSIC_TUNE[$bar]}; do
      note="${entry%%:*}"
      beats="${entry#*:}"
      mallet_note "tune$i.wav" "$note" "$(beats_to_samples "$beats")"
      tune_parts+=("tune$i.wav")
      i=$((i + 1))
    done

    chord="$(chord_notes "${MUSIC_CHORDS[$bar]}")"
    pads="${chord%%|*}"
    bass="${chord#*|}"
    # shellcheck disable=SC2086 # the notes of a chord are separate words
    pad_chord "pad$bar.wav" $pads
    # Alternate bars go to two tracks, so that a chord can ring into the next.
    if [ $((bar % 2)) -eq 0 ]; then
      even_parts+=("pad$bar.wav" gap.wav)
    else
      odd_parts+=("pad$bar.wav" gap.wav)
    fi

    bass_note "bass${bar}a.wav" "$bass" "$(beats_to_samples 2)"
    bass_note "bass${bar}b.wav" "$bass" "$(beats_to_samples 2)"
    bass_parts+=("bass${bar}a.wav" "bass${bar}b.wav")
  done

  join tune.wav "${tune_parts[@]}"
  join bass.wav "${bass_parts[@]}"
  join pads_even.wav "${even_parts[@]}"
  join pads_odd.wav bar_rest.wav "${odd_parts[@]}"

  mix dry.wav tune.wav pads_even.wav@0@-17 pads_odd.wav@0@-17 bass.wav@0@-4
  # Room for the reverb to ring out before it is folded back.
  fx dry.wav wet.wav gain -n -6 pad 0 4 reverb 45 50 70

  local loop_samples=$((bar_samples * BARS))
  fx wet.wav head.wav trim 0 "${loop_samples}s"
  fx wet.wav tail.wav trim "${loop_samples}s"
  mix loop.wav head.wav tail.wav

  local got
  got="$(soxi -s loop.wav)"
  if [ "$got" -ne "$loop_samples" ]; then
    echo "music.sh: loop is $got samples, want $loop_samples" >&2
    return 1
  fi
  finish_loop loop.wav "$MUSIC_NAME"
}
