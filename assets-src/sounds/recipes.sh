# Recipes of the game's sound effects, all synthesised with sox (sourced by
# tools/audio/build-sounds together with tools/audio/synth-lib.sh).
#
# Each recipe_ID renders into the current folder and ends with `finish`, which
# writes assets/Sounds/<clip>.ogg at its loudness: every effect at least 5 dB
# under the voice, the hand ticks, heard over and over, 10 dB under it. The table maps recipes to
# the clip names the game asks for; spaces, '&' and brackets are part of them.
# Everything is soft and short: rounded attacks, no raw square waves, noise
# kept to a narrow band or low-passed.

# shellcheck disable=SC2034 # read by tools/audio/build-sounds and check-clips
SOUND_TABLE=(
  "hand_minute|SoundsEffects/Act.1&2&3&4 clock arrows rotate (looped)"
  "hand_hour|SoundsEffects/Act.1&2&3&4 clock arrows rotate (looped) 2"
  "success|SoundsEffects/Act.all success in setting the correct time"
  "cuckoo|SoundsEffects/Act.1&2 cuckoo"
  "take_item|SoundsEffects/Act.1&2&3 take item click"
  "lock_unlocks|SoundsEffects/Act.1 lock unlocks"
  "lock_floor|SoundsEffects/Act.1 lock hits the floor"
  "jar_cover|SoundsEffects/act.1 jar cover slide off"
  "cheese_drop|SoundsEffects/Act.2 cheese drop"
  "balloon|SoundsEffects/Act.2 baloon explode"
  "coin|SoundsEffects/Act.3 insert coin"
  "final_coin|SoundsEffects/Act.3 insert final coin"
  "safe_handle|SoundsEffects/Act.3 safe handle rotate"
  "safe_door|SoundsEffects/Act.3 door opens"
  "drawer|SoundsEffects/act.4 drawer with battery open"
  "battery|SoundsEffects/act.4 battery insert"
  "lift|SoundsEffects/Act.4 lift raise"
  "digital_ok|SoundsEffects/Act.DigitalClockok button"
  "digital_button|SoundsEffects/Act.DigitalClock clock button"
  "menu_button|SoundsEffects/Act.Menus menu button click"
  "mouse_grabs|SoundsEffects/Act.Pantry MouseGrabsCheese"
  "take_from_shelf|SoundsEffects/Act.Pantry takeFrom Shelf"
  "chewing|SoundsEffects/mouse eating chewing the cheese"
)

# --- shared pieces ---------------------------------------------------------

# A small wooden tick: a fast-dying bar tone with a breath of filtered noise.
tick() {
  local out="$1" freq="$2"
  strike t_tone.wav 0.06 "$freq" 2.7:-14
  sx t_noise.wav synth 0.012 pinknoise fade l 0.001 0.012 0.012 highpass 1200 lowpass 4500
  mix "$out" t_tone.wav t_noise.wav@0@-8
}

# A soft body landing: a falling low tone with a muffled noise puff.
thud() {
  local out="$1" len="$2" high="$3" low="$4"
  sx th_tone.wav synth "$len" sine "$high-$low" fade l 0.004 "$len" "$len"
  sx th_noise.wav synth 0.12 brownnoise fade l 0.002 0.12 0.12 lowpass 500
  mix "$out" th_tone.wav th_noise.wav@0@-4
}

# A coin: a bright, slightly out-of-tune bell, as thin metal rings.
coin_ring() {
  local out="$1" freq="$2" len="${3:-0.5}"
  strike "$out" "$len" "$freq" 1.51:-6 2.42:-10 3.9:-18
}

# --- recipes ---------------------------------------------------------------

# The minute hand: three quick ratchet ticks, replayed while the hand turns.
recipe_hand_minute() {
  tick a.wav 2400
  tick b.wav 2250
  mix out.wav a.wav b.wav@0.075@-2 a.wav@0.15@-3
  SOUND_LUFS=-26 finish out.wav "$1" pad 0 0.04
}

# The hour hand: one deeper clock-work step per hour.
recipe_hand_hour() {
  tick a.wav 1300
  strike b.wav 0.12 650 2:-12
  mix out.wav a.wav b.wav@0.01@-3
  SOUND_LUFS=-26 finish out.wav "$1" pad 0 0.03
}

# A correct time: a bright rising arpeggio of bells, C E G C.
recipe_success() {
  coin_ring n1.wav 1046.5 1.2
  coin_ring n2.wav 1318.5 1.2
  coin_ring n3.wav 1568 1.2
  coin_ring n4.wav 2093 1.6
  mix bells.wav n1.wav n2.wav@0.09 n3.wav@0.18 n4.wav@0.27@-2
  fx bells.wav out.wav lowpass 6000 gain -n -6 pad 0 0.6 reverb 40 50 60
  finish out.wav "$1" trim 0 1.8
}

# The cuckoo bird: two soft calls of a falling third, as in a wooden pipe.
recipe_cuckoo() {
  sx cu.wav synth 0.17 sine 680-655 sine mix 1350 fade q 0.02 0.17 0.05 lowpass 2500
  sx koo.wav synth 0.32 sine 545-525 sine mix 1070 fade q 0.02 0.32 0.14 lowpass 2000
  join call.wav cu.wav koo.wav
  mix calls.wav call.wav call.wav@0.6@-1
  fx calls.wav out.wav gain -n -6 pad 0 0.3 reverb 30 50 40
  finish out.wav "$1" trim 0 1.25
}

# Taking an item: a small rising bloop.
recipe_take_item() {
  sx a.wav synth 0.09 sine 420-950 fade l 0.004 0.09 0.09
  finish a.wav "$1"
}

# A lock springs open: a metal click and a clack, with a little spring ring.
recipe_lock_unlocks() {
  tick c1.wav 3100
  tick c2.wav 2300
  coin_ring ring.wav 1900 0.3
  mix out.wav c1.wav c2.wav@0.11 ring.wav@0.11@-12
  finish out.wav "$1"
}

# The lock falls: a thud, a small bounce and a clink of metal.
recipe_lock_floor() {
  thud t1.wav 0.25 150 60
  thud t2.wav 0.15 170 80
  coin_ring clink.wav 2600 0.25
  mix out.wav t1.wav t2.wav@0.17@-8 clink.wav@0.005@-14 clink.wav@0.175@-20
  finish out.wav "$1"
}

# The jar's cover slides off: a scrape of filtered noise, then a soft tonk.
recipe_jar_cover() {
  sx scrape.wav synth 0.85 pinknoise bandpass 1600 1.2q tremolo 22 35 fade q 0.15 0.85 0.35
  strike tonk.wav 0.35 480 2.3:-14
  mix out.wav scrape.wav tonk.wav@0.8@-2
  fx out.wav soft.wav lowpass 4000 gain -n -6 pad 0 0.3 reverb 20 50 30
  finish soft.wav "$1" trim 0 1.3
}

# Cheese lands: a soft plump thud and a smaller bounce.
recipe_cheese_drop() {
  thud t1.wav 0.22 180 70
  thud t2.wav 0.12 200 90
  mix out.wav t1.wav t2.wav@0.16@-9
  finish out.wav "$1"
}

# A balloon bursts: a short puff of noise with a low thump, kept round.
recipe_balloon() {
  sx puff.wav synth 0.3 whitenoise fade l 0.001 0.3 0.3 lowpass 3500 highpass 150
  sx thump.wav synth 0.1 sine 160-70 fade l 0.002 0.1 0.1
  mix pop.wav puff.wav thump.wav@0@-4
  fx pop.wav out.wav gain -n -6 pad 0 0.3 reverb 25 50 40
  finish out.wav "$1" trim 0 0.55
}

# A coin drops into the machine: clink, a smaller clink, and the clunk inside.
recipe_coin() {
  coin_ring r1.wav 2200 0.5
  coin_ring r2.wav 2350 0.3
  thud in.wav 0.12 260 120
  mix out.wav r1.wav r2.wav@0.09@-6 in.wav@0.3@-6
  finish out.wav "$1"
}

# The last coin: the same drop, then a happy run of coin bells.
recipe_final_coin() {
  coin_ring r1.wav 2200 0.5
  coin_ring r2.wav 2350 0.3
  thud in.wav 0.12 260 120
  coin_ring b1.wav 1568 0.6
  coin_ring b2.wav 1760 0.6
  coin_ring b3.wav 2093 0.6
  coin_ring b4.wav 2349 0.6
  coin_ring b5.wav 2637 0.9
  mix out.wav r1.wav r2.wav@0.09@-6 in.wav@0.3@-6 \
    b1.wav@0.45@-4 b2.wav@0.55@-4 b3.wav@0.65@-4 b4.wav@0.75@-4 b5.wav@0.85@-3
  fx out.wav wet.wav gain -n -6 pad 0 0.4 reverb 30 50 50
  finish wet.wav "$1" trim 0 1.9
}

# The safe's handle turns; the game loops this clip until the handle stops, so
# the clip is one exact period: ratchet ticks every 0.1 s over a low creak
# whose tones fit the 0.5 s a whole number of times. It is cut from the middle
# of a longer render so the filters have settled at both ends.
recipe_safe_handle() {
  sx creak.wav synth 1.5 sawtooth 90 sine mix 180 lowpass 700 tremolo 10 40 gain -22
  tick t.wav 1700
  mix ticks.wav t.wav t.wav@0.1 t.wav@0.2 t.wav@0.3 t.wav@0.4 \
    t.wav@0.5 t.wav@0.6 t.wav@0.7 t.wav@0.8 t.wav@0.9 t.wav@1.0 t.wav@1.1 t.wav@1.2 t.wav@1.3 t.wav@1.4
  mix both.wav creak.wav ticks.wav
  fx both.wav period.wav trim 0.5 0.5
  finish_loop period.wav "$1"
}

# The safe's heavy door: a latch clunk and a slow, low creak.
recipe_safe_door() {
  thud clunk.wav 0.2 200 90
  tick latch.wav 1500
  sx creak.wav synth 0.8 sawtooth 150-210 gain -10 tremolo 28 60 bandpass 700 1q fade q 0.2 0.8 0.3
  mix out.wav clunk.wav latch.wav@0@-4 creak.wav@0.12
  finish out.wav "$1"
}

# A drawer rolls open and knocks against its stop.
recipe_drawer() {
  sx roll.wav synth 0.45 brownnoise pinknoise mix bandpass 700 1.5q tremolo 32 50 fade q 0.08 0.45 0.1
  thud knock.wav 0.1 240 130
  mix out.wav roll.wav knock.wav@0.43@-2
  finish out.wav "$1"
}

# A battery clicks in and the power hums up.
recipe_battery() {
  tick snap.wav 2000
  sx rise.wav synth 0.35 sine 380-1150 sine mix 760-2300 fade q 0.05 0.35 0.12 lowpass 3000
  coin_ring ding.wav 1760 0.4
  mix out.wav snap.wav rise.wav@0.06@-4 ding.wav@0.38@-6
  finish out.wav "$1"
}

# The lift rises for 2.5 s: a gentle motor that climbs, then a bell at the top.
recipe_lift() {
  sx motor.wav synth 2.5 sawtooth 70-115 lowpass 500 tremolo 18 20 fade q 0.3 2.5 0.4
  sx whine.wav synth 2.5 sine 300-620 fade q 0.5 2.5 0.4 gain -10
  coin_ring ding.wav 1568 0.9
  mix out.wav motor.wav whine.wav ding.wav@2.35@-3
  finish out.wav "$1"
}

# The digital clock's OK button: a friendly two-note confirm.
recipe_digital_ok() {
  strike a.wav 0.12 880 2:-14
  strike b.wav 0.25 1318.5 2:-14
  mix out.wav a.wav b.wav@0.08
  finish out.wav "$1"
}

# A digital clock step button: one short soft blip.
recipe_digital_button() {
  strike a.wav 0.07 1175 2:-16
  finish a.wav "$1"
}

# A menu button: a soft falling pop.
recipe_menu_button() {
  sx pop.wav synth 0.07 sine 700-320 fade l 0.003 0.07 0.07
  sx air.wav synth 0.01 pinknoise fade l 0.001 0.01 0.01 lowpass 3000
  mix out.wav pop.wav air.wav@0@-12
  finish out.wav "$1"
}

# The mouse grabs the cheese: a quick whoosh and a happy squeak, over within
# 0.19 s, since the mouse's line starts 0.2 s after it.
recipe_mouse_grabs() {
  sx whoosh.wav synth 0.13 pinknoise bandpass 1200 0.8q fade h 0.05 0.13 0.08
  sx squeak.wav synth 0.1 sine 1800-2600 sine mix 3600-5200 fade h 0.015 0.1 0.05 lowpass 4500
  mix out.wav whoosh.wav@0@-3 squeak.wav@0.08
  finish out.wav "$1"
}

# A piece of cheese leaves the shelf: a little plucked pop.
recipe_take_from_shelf() {
  strike pluck.wav 0.25 392 2:-5 3:-9 4:-14
  sx up.wav synth 0.06 sine 500-900 fade q 0.003 0.06 0.04
  mix out.wav pluck.wav up.wav@0@-6
  finish out.wav "$1"
}

# The mouse eats: about 2.8 s of small crunchy bites, each a little different,
# under the 3.3 s eating animation that starts it 0.4 s in.
recipe_chewing() {
  local parts=() i=0 at freq
  for freq in 1400 1100 1600 1200 1500 1000 1300 1700 1150 1450 1250 1550; do
    sx "bite$i.wav" synth 0.09 pinknoise bandpass "$freq" 1.2q tremolo 60 70 fade h 0.01 0.09 0.06
    at="$(awk -v i="$i" 'BEGIN { printf "%.3f", i * 0.22 + (i % 3) * 0.02 }')"
    parts+=("bite$i.wav@$at@$(( -(i % 4) ))")
    i=$((i + 1))
  done
  thud nom.wav 0.08 200 120
  mix bites.wav "${parts[@]}" nom.wav@0@-10 nom.wav@1.1@-12 nom.wav@2.2@-12
  finish bites.wav "$1" lowpass 4000
}
