#!/usr/bin/python3
"""Measuring and cutting of the mouse's voice (used by build-voices and check-clips).

Everything works on 32-bit float samples at the game's rate; sox does the
resampling, filtering and encoding, numpy the measuring and cutting. The
Debian python3 is named on purpose: the packages come from Debian's
python3-numpy, which another python on the path may not see.

Loudness is the K-weighted, gated loudness of broadcast practice (LUFS): 400 ms
blocks with 75 % overlap, an absolute gate at -70 and a relative gate 10 LU
under the ungated mean. Gating is for long material with pauses; on a word or
a short phrase the 400 ms grid would weigh its middle four times its ends, so
anything shorter than SHORT_S is measured as one block of its own length. The
mean power of joined clips is then the mean of theirs: words levelled one by
one make a question at the same loudness.
"""

import math
import os
import subprocess
import sys

import numpy as np

RATE = 22050
TARGET_LUFS = -16.0
SHORT_S = 3.0


# --- files -------------------------------------------------------------------

def read_audio(path, effects=()):
    """Any file sox reads, as mono float samples at RATE, after sox EFFECTS."""
    out = subprocess.run(
        ["sox", "-R", path, "-t", "f32", "-r", str(RATE), "-c", "1", "-", *effects],
        check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE).stdout
    return np.frombuffer(out, dtype="<f4").astype(np.float64)


def write_raw(path, x):
    np.asarray(x, dtype="<f4").tofile(path)


def sox_filter(x, effects):
    """Runs samples through sox effects and returns the result (same rate)."""
    out = subprocess.run(
        ["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-",
         "-t", "f32", "-", *effects],
        input=np.asarray(x, dtype="<f4").tobytes(), check=True,
        stdout=subprocess.PIPE, stderr=subprocess.PIPE).stdout
    return np.frombuffer(out, dtype="<f4").astype(np.float64)


# --- loudness ----------------------------------------------------------------

def k_weighting(fs):
    """The two biquads of K-weighting (a high shelf and a high-pass), for any rate."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / fs)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / fs)
    a0 = 1 + k / q + k * k
    highpass = (1.0, -2.0, 1.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    return shelf, highpass


def k_weighted(x):
    effects = []
    for coeffs in k_weighting(RATE):
        effects += ["biquad"] + ["%.17g" % c for c in coeffs]
    return sox_filter(x, effects)


def loudness(x):
    """Integrated loudness in LUFS; -inf for silence."""
    if len(x) == 0:
        return float("-inf")
    y = k_weighted(x) ** 2
    block = int(0.4 * RATE)
    if len(y) < SHORT_S * RATE:
        powers = np.array([y.mean()])
    else:
        hop = block // 4
        starts = range(0, len(y) - block + 1, hop)
        csum = np.concatenate([[0.0], np.cumsum(y)])
        powers = np.array([(csum[s + block] - csum[s]) / block for s in starts])

    def lufs(p):
        return -0.691 + 10 * math.log10(p) if p > 0 else float("-inf")

    powers = powers[[lufs(p) > -70 for p in powers]]
    if len(powers) == 0:
        return float("-inf")
    relative = lufs(powers.mean()) - 10
    powers = powers[[lufs(p) > relative for p in powers]]
    return lufs(powers.mean())


def true_peak_db(x):
    """Peak of the signal between its samples too (four times oversampled)."""
    y = subprocess.run(
        ["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-",
         "-t", "f32", "-r", str(4 * RATE), "-", "rate", "-v"],
        input=np.asarray(x, dtype="<f4").tobytes(), check=True,
        stdout=subprocess.PIPE, stderr=subprocess.PIPE).stdout
    y = np.frombuffer(y, dtype="<f4")
    return db(float(np.max(np.abs(y)))) if len(y) else float("-inf")


def db(v):
    return 20 * math.log10(v) if v > 0 else float("-inf")


# Sample peaks are held here; the Vorbis encoder adds up to about a decibel
# between and on the samples, and the decoded clips are checked for -1 dBTP.
PEAK_CEILING_DB = -2.5


def limit(x, ceiling_db=PEAK_CEILING_DB, reach_s=0.004):
    """Lowers the few peaks above CEILING_DB with a smooth gain that reaches
    its floor REACH_S before a peak and leaves as slowly: no clipping, and
    nothing at all where the signal stays under the ceiling."""
    c = 10 ** (ceiling_db / 20)
    a = np.abs(x)
    if len(x) == 0 or a.max() <= c:
        return x
    r = max(1, int(reach_s * RATE))
    raw = np.minimum(1.0, c / np.maximum(a, 1e-12))
    padded = np.concatenate([np.ones(r), raw, np.ones(r)])
    floor = np.lib.stride_tricks.sliding_window_view(padded, 2 * r + 1).min(axis=1)
    # A mean over half the reach of a floor held over the whole reach stays
    # under the gain each peak needs.
    h = r // 2
    padded = np.concatenate([np.ones(h), floor, np.ones(h)])
    csum = np.concatenate([[0.0], np.cumsum(padded)])
    gain = (csum[2 * h + 1:] - csum[: -2 * h - 1]) / (2 * h + 1)
    return x * gain[: len(x)]


def level(x, target_lufs, ceiling_db=PEAK_CEILING_DB):
    """X at TARGET_LUFS with its peaks under CEILING_DB (a few passes, since
    taking peaks off lowers the loudness a little)."""
    for _ in range(3):
        now = loudness(x)
        if now == float("-inf"):
            return x
        x = limit(x * 10 ** ((target_lufs - now) / 20), ceiling_db)
    return x


# --- cutting -----------------------------------------------------------------

# Below this frame level (dBFS, 5 ms frames) a line's ends count as silence.
SILENCE_DB = -60.0
FADE_IN_S = 0.005
FADE_OUT_S = 0.008
# Exact silence around a word clip: the game joins word clips end to start, and
# a few zero samples keep a join click-free even when a start lands a sample
# off; 15 ms in all is far under any pause a listener hears.
LEAD_S = 0.005
TAIL_S = 0.010


def frame_levels(x, frame):
    """dBFS of consecutive frames of FRAME samples."""
    n = len(x) // frame
    if n == 0:
        return np.array([])
    ms = (x[: n * frame].reshape(n, frame) ** 2).mean(axis=1)
    with np.errstate(divide="ignore"):
        return 10 * np.log10(ms)


def nearest_zero_crossing(x, i, reach):
    """The sample nearest I where the signal changes sign (or is zero)."""
    lo, hi = max(1, i - reach), min(len(x) - 1, i + reach)
    best = i
    for d in range(0, reach + 1):
        for j in (i - d, i + d):
            if lo <= j <= hi and (x[j] == 0 or np.sign(x[j]) != np.sign(x[j - 1])):
                return j
    return best


def quiet_point(x, t, before, after, window=0.004):
    """Index of the quietest WINDOW around time T (searched from T-BEFORE to
    T+AFTER seconds), moved to its nearest zero crossing."""
    w = max(1, int(window * RATE))
    lo = max(0, int((t - before) * RATE))
    hi = min(len(x) - w, int((t + after) * RATE))
    if hi <= lo:
        centre = min(max(int(t * RATE), 0), len(x) - 1)
    else:
        csum = np.concatenate([[0.0], np.cumsum(x * x)])
        energy = csum[lo + w: hi + w + 1] - csum[lo: hi + 1]
        centre = lo + int(np.argmin(energy)) + w // 2
    return nearest_zero_crossing(x, centre, int(0.003 * RATE))


def speech_edge(x, t_from, t_to, leading):
    """Where sound begins (LEADING) or ends between two times, scanning from
    the silent side: the first 5 ms frame above SILENCE_DB, widened by a frame."""
    frame = int(0.005 * RATE)
    a, b = max(0, int(t_from * RATE)), min(len(x), int(t_to * RATE))
    levels = frame_levels(x[a:b], frame)
    loud = np.nonzero(levels > SILENCE_DB)[0]
    if len(loud) == 0:
        i = b if leading else a
    elif leading:
        i = a + max(0, loud[0] - 1) * frame
    else:
        i = a + min(len(levels), loud[-1] + 2) * frame
    return nearest_zero_crossing(x, min(max(i, 0), len(x) - 1), int(0.003 * RATE))


# How far from a word boundary a cut may move: out into the next word only a
# little (its sounds must not leak in), further into the word's own edge.
OUTWARD_S = 0.005
INWARD_S = 0.030


def fade(x, n_in, n_out):
    """Raised-cosine ramps over the first N_IN and last N_OUT samples."""
    y = x.copy()
    if n_in > 0:
        y[:n_in] *= 0.5 - 0.5 * np.cos(np.pi * np.arange(n_in) / n_in)
    if n_out > 0:
        y[len(y) - n_out:] *= 0.5 + 0.5 * np.cos(np.pi * (np.arange(n_out) + 1) / n_out)
    return y


def cut(x, words, span):
    """The samples of words SPAN = (first, last) of WORDS, [(name, start,
    end, end of its first sound, start of its last)] in seconds, pauses
    named "pau"; SPAN None is the whole line. A side next to a pause is
    trimmed where the sound dies away; a side inside connected speech is cut
    at the quietest point near the word boundary: a little way out, further
    into the word's own edge sound (the hold of a "t", the hiss of an "s"),
    never past half of it."""

    def inward(edge_sound):
        return max(0.0, min(INWARD_S, edge_sound / 2))

    if span is None:
        start = speech_edge(x, 0, len(x) / RATE, True)
        end = speech_edge(x, 0, len(x) / RATE, False)
    else:
        first, last = span
        t0, t1 = words[first][1], words[last][2]
        if first == 0 or words[first - 1][0] == "pau":
            start = speech_edge(x, words[first - 1][1] if first else 0, t1, True)
        else:
            start = quiet_point(x, t0, OUTWARD_S, inward(words[first][3] - t0))
        if last == len(words) - 1 or words[last + 1][0] == "pau":
            stop = words[last + 1][2] if last + 1 < len(words) else len(x) / RATE
            end = speech_edge(x, t0, stop, False)
        else:
            end = quiet_point(x, t1, inward(t1 - words[last][4]), OUTWARD_S)
    clip = x[start:end]
    clip = fade(clip, min(len(clip) // 4, int(FADE_IN_S * RATE)), min(len(clip) // 4, int(FADE_OUT_S * RATE)))
    return clip


# --- speaking ----------------------------------------------------------------

VOICE = "voice_cmu_us_slt_arctic_hts"
# The synthesiser's pace (below 1 is slower than its own). Time words come
# from the ends of short phrases, which it lengthens; at this pace a spoken
# time runs at about 2.5 words a second. Opening phrases and the mouse's lines
# run slower than the voice's own pace, nearer to that.
TIME_RATE = 0.95
LINE_RATE = 0.80
# A resampling speed-up raises the pitch (and the pace) together. A raised
# voice was measured much harder for the recogniser to follow, so none.
SPEED = 1.0


def rate_for(path):
    return TIME_RATE if path.startswith("questions/") and not path.startswith("questions/command_") else LINE_RATE


def parse_carrier(carrier):
    """'half past [three].' -> ('half past three.', words, (2, 2)): the
    sentence to speak, its words as the synthesiser names them, and the
    bracketed span."""
    import re
    if carrier.count("[") != 1 or carrier.count("]") != 1 or carrier.index("[") > carrier.index("]"):
        raise ValueError("want one [...] span in %r" % carrier)
    before, rest = carrier.split("[", 1)
    inside, after = rest.split("]", 1)

    def names(text):
        return [w.replace("'", "").lower() for w in re.findall(r"[A-Za-z0-9']+", text)]

    first = len(names(before))
    span = (first, first + len(names(inside)) - 1)
    if span[1] < span[0]:
        raise ValueError("empty [] in %r" % carrier)
    return before + inside + after, names(before + inside + after), span, names(inside)


SPEAK_SCHEME = r"""
(%(voice)s)
(set! hts_engine_params (append hts_engine_params (list (list "-r" %(rate)s))))
(set! utt (utt.synth (Utterance Text "%(text)s")))
(utt.save.wave utt "%(wav)s" 'riff)
(mapcar (lambda (w) (format t "%%s\t%%f\t%%f\t%%f\t%%f\n" (item.name w)
  (item.feat w "R:SylStructure.daughter1.daughter1.segment_start")
  (item.feat w "R:SylStructure.daughtern.daughtern.end")
  (item.feat w "R:SylStructure.daughter1.daughter1.end")
  (item.feat w "R:SylStructure.daughtern.daughtern.segment_start"))) (utt.relation.items utt 'Word))
(mapcar (lambda (s) (if (string-equal (item.name s) "pau")
  (format t "pau\t%%f\t%%f\t%%f\t%%f\n" (item.feat s "segment_start") (item.feat s "end")
    (item.feat s "end") (item.feat s "segment_start")))) (utt.relation.items utt 'Segment))
"""


def synthesise(text, work, rate=LINE_RATE):
    """Speaks TEXT; returns the samples (sped up, high-passed) and the
    timeline [(word or 'pau', start, end)] in seconds of those samples."""
    if any(c in text for c in '"\\'):
        raise ValueError("no quotes or backslashes in %r" % text)
    wav = os.path.join(work, "raw.wav")
    scm = os.path.join(work, "speak.scm")
    with open(scm, "w") as f:
        f.write(SPEAK_SCHEME % {"voice": VOICE, "rate": rate, "text": text, "wav": wav})
    out = subprocess.run(["festival", "-b", scm], check=True, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, text=True).stdout
    timeline = []
    for line in out.splitlines():
        parts = line.split("\t")
        if len(parts) == 5:
            timeline.append((parts[0].lower(),) + tuple(float(p) / SPEED for p in parts[1:]))
    timeline.sort(key=lambda item: (item[1], item[2]))
    # A 40 Hz high-pass takes out the rumble that no small speaker plays and
    # that would otherwise thump at a cut.
    x = read_audio(wav, ["speed", str(SPEED), "rate", "-v", str(RATE), "highpass", "40"])
    return x, timeline


def speak(path, text, carrier, work):
    """The clip for one line of the script, at the target loudness: the whole
    TEXT, or TEXT cut out of CARRIER."""
    if carrier:
        sentence, names, span, inside = parse_carrier(carrier)
        want = [w.replace("'", "").lower() for w in text.replace("-", " ").split()]
        if [w.strip(".,!?") for w in want] != inside:
            raise ValueError("carrier span %s is not the text %r" % (inside, text))
    else:
        sentence, names, span = text, None, None
    x, timeline = synthesise(sentence, work, rate_for(path))
    words = [item for item in timeline if item[0] != "pau"]
    if names is not None and [w[0] for w in words] != names:
        raise ValueError("the synthesiser split %r as %s" % (sentence, [w[0] for w in words]))
    if span is not None:
        # Indices into the timeline, which has the pauses too.
        index = [i for i, item in enumerate(timeline) if item[0] != "pau"]
        span = (index[span[0]], index[span[1]])
    # Levelled in the phrase first, so that the cut sees the signal the clip
    # keeps, then on its own: every word of a question is heard as loud as
    # the next.
    clip = level(cut(level(x, TARGET_LUFS), timeline, span), TARGET_LUFS)
    if span is not None:
        clip = np.concatenate([np.zeros(int(LEAD_S * RATE)), clip, np.zeros(int(TAIL_S * RATE))])
    return clip


def main_speak(args):
    """speak PATH TEXT CARRIER WORKDIR OUT.f32 (CARRIER may be empty)"""
    path, text, carrier, work, out = args
    write_raw(out, speak(path, text, carrier, work))


def main_level(args):
    """level IN OUT.f32 TARGET_LUFS [PEAK_DB]: a sound effect or the music at
    a loudness of its own, its peaks under PEAK_DB (default the voice's)."""
    src, out, target = args[:3]
    ceiling = float(args[3]) if len(args) > 3 else PEAK_CEILING_DB
    write_raw(out, level(read_audio(src), float(target), ceiling))


# --- the game's questions ----------------------------------------------------
# The forms in which the game joins word clips into a spoken time, task by task,
# as hickory/QuestionPhrases.cpp builds them and the task factory picks the
# minutes; the checks compose every one of them.

HOUR_TASKS = range(1, 13)
QUARTER_MINUTES = (15, 45)
FIVE_MINUTE_STEPS = (5, 10, 20, 25, 35, 40, 50, 55)
OPENINGS = ["command_%d" % i for i in range(2, 8)]
# The kitchen, whose questions are about the short hand, is the only room with
# command_3.
KIND_OPENINGS = {
    "hours": OPENINGS,
    "half hours": [c for c in OPENINGS if c != "command_3"],
    "quarter hours": [c for c in OPENINGS if c != "command_3"],
    "five minutes": [c for c in OPENINGS if c != "command_3"],
}


def next_hour(h):
    return 1 if h + 1 > 12 else h + 1


def forms(kind, h, m):
    """Every form of one task: lists of clip names below questions/."""
    hour, nxt = "hour_%d" % h, "hour_%d" % next_hour(h)
    if kind == "hours":
        return [[hour, "word_5"]]
    if kind == "half hours":
        return [[hour, "minutes_30"], ["word_9", "word_6", hour], ["word_9", "word_3", "word_8", nxt],
                ["word_9", "word_3", "word_6", hour], ["word_9", "word_3", "word_2", hour],
                ["minutes_30", "word_4", "word_6", hour], ["minutes_30", "word_4", "word_8", nxt]]
    if kind == "quarter hours":
        if m == 45:
            return [[hour, "minutes_45"], ["word_10", "word_7", nxt]]
        return [[hour, "minutes_%d" % m], ["word_10", "word_2", hour], ["word_10", "word_6", hour]]
    result = [[hour, "fiveminutes" if m == 5 else "minutes_%d" % m],
              ["minutes_%d" % m, "word_4", "word_2", hour],
              ["minutes_%d" % m, "word_4", "word_6", hour]]
    if m > 30:
        result.append(["minutes_%d" % (60 - m), "word_4", "word_7", nxt])
    return result


def tasks(kind):
    minutes = {"hours": (0,), "half hours": (30,), "quarter hours": QUARTER_MINUTES,
               "five minutes": FIVE_MINUTE_STEPS}[kind]
    return [(h, m) for h in HOUR_TASKS for m in minutes]


def questions(kind):
    """Every form of every task of KIND, each with an opening phrase taken in
    turn (so every phrase is heard about as often): [(task, clips)]."""
    result = []
    openings = KIND_OPENINGS[kind]
    for h, m in tasks(kind):
        for form in forms(kind, h, m):
            result.append(((h, m), [openings[len(result) % len(openings)]] + form))
    return result


# The game starts a question 0.7 s after it is asked, pauses 0.5 s after the
# first clip and joins the others end to start.
QUESTION_START_S = 0.7
PAUSE_AFTER_FIRST_S = 0.5


def compose(clips):
    """Samples of a question as the game plays it, from decoded clips."""
    parts = [np.zeros(int(round(QUESTION_START_S * RATE)))]
    for i, clip in enumerate(clips):
        parts.append(clip)
        if i == 0:
            parts.append(np.zeros(int(round(PAUSE_AFTER_FIRST_S * RATE))))
    return np.concatenate(parts)


# --- checks ------------------------------------------------------------------

VOICE_BAND_DB = 1.0
EFFECT_UNDER_VOICE_DB = 3.0
TICK_UNDER_VOICE_DB = 8.0
TICKS = ("SoundsEffects/Act.1&2&3&4 clock arrows rotate (looped)",
         "SoundsEffects/Act.1&2&3&4 clock arrows rotate (looped) 2")
# Effects after which a line starts this many seconds later: they must have
# died away by then.
BEFORE_A_LINE_S = {"SoundsEffects/Act.Pantry MouseGrabsCheese": 0.2}
# A join clicks when the signal's second difference there (which a step or a
# kink makes large) stands well out of its level in the speech around, and
# above a floor that no listener hears.
CLICK_FLOOR_DB = -50.0
CLICK_OVER_AROUND_DB = 12.0


def join_click(a, b):
    """How a join of clip A into clip B jumps: (largest second difference
    within 1 ms of the join, its RMS over the 20 ms on either side), in dBFS."""
    n = int(0.02 * RATE)
    y = np.concatenate([a[-n:], b[:n]])
    d2 = np.abs(np.diff(y, 2))
    at = len(a[-n:]) - 1
    near = int(0.001 * RATE)
    here = d2[max(0, at - near): at + near + 1].max(initial=0.0)
    around = np.concatenate([d2[: max(0, at - 2 * near)], d2[at + 2 * near + 1:]])
    return db(here), db(math.sqrt(float((around ** 2).mean())) if len(around) else 0.0)


def is_click(a, b):
    here, around = join_click(a, b)
    return here > CLICK_FLOOR_DB and here > around + CLICK_OVER_AROUND_DB


def pitch_track(x, frame_s=0.03, hop_s=0.005, low=110.0, high=420.0):
    """F0 in Hz of each hop (0 where unvoiced): the autocorrelation peak of a
    frame, taken where it holds at least 60 % of the frame's energy."""
    n, hop = int(frame_s * RATE), int(hop_s * RATE)
    lo, hi = int(RATE / high), int(RATE / low)
    out = []
    for i in range(0, max(0, len(x) - n), hop):
        f = x[i: i + n] - x[i: i + n].mean()
        energy = float((f * f).sum())
        if energy / n < 10 ** (-40 / 10):
            out.append(0.0)
            continue
        ac = np.correlate(f, f, "full")[n - 1: n - 1 + hi + 1]
        k = lo + int(np.argmax(ac[lo: hi + 1]))
        out.append(RATE / k if ac[k] > 0.6 * energy else 0.0)
    return np.array(out)


def pitch_jump(a, b, reach_s=0.06):
    """Semitones from the last voiced pitch of A's end to the first of B's
    start (within REACH_S), or None where either side has no voiced sound."""
    n = int(reach_s * RATE)
    ta = [f for f in pitch_track(a[-n:]) if f > 0]
    tb = [f for f in pitch_track(b[:n]) if f > 0]
    if not ta or not tb:
        return None
    return 12 * math.log2(tb[0] / ta[-1])


def main_check(args):
    """check SOUNDS_DIR: loudness of every clip, clicks at every join the game
    can make, effects under the voice. Prints a table; exits 1 on a fault."""
    sounds = args[0]
    problems = []
    clips = {}
    for folder, _, files in sorted(os.walk(sounds)):
        for name in sorted(files):
            if name.endswith(".ogg"):
                rel = os.path.relpath(os.path.join(folder, name), sounds)[:-4]
                clips[rel] = read_audio(os.path.join(folder, name))

    print("%8s %8s %8s  %s" % ("LUFS", "dBTP", "seconds", "clip"))
    levels = {}
    for rel, x in clips.items():
        levels[rel] = loudness(x)
        peak = true_peak_db(x)
        print("%8.1f %8.1f %8.3f  %s" % (levels[rel], peak, len(x) / RATE, rel))
        if rel.startswith(("VoiceOvers/", "questions/")):
            if abs(levels[rel] - TARGET_LUFS) > VOICE_BAND_DB:
                problems.append("%s: %.1f LUFS, want %.0f +- %.0f" % (rel, levels[rel], TARGET_LUFS, VOICE_BAND_DB))
            if peak > -1.0:
                problems.append("%s: true peak %.1f dBTP, want at most -1" % (rel, peak))
        else:
            under = TICK_UNDER_VOICE_DB if rel in TICKS else EFFECT_UNDER_VOICE_DB
            if levels[rel] > TARGET_LUFS - under:
                problems.append("%s: %.1f LUFS, louder than %.0f (the voice less %.0f dB)"
                                % (rel, levels[rel], TARGET_LUFS - under, under))
        if rel in BEFORE_A_LINE_S and len(x) / RATE > BEFORE_A_LINE_S[rel]:
            problems.append("%s: %.3f s, still sounding when its line starts at %.2f s"
                            % (rel, len(x) / RATE, BEFORE_A_LINE_S[rel]))

    # Every pair of clips the game can join, and every question's loudness.
    pairs, loud = set(), []
    for kind in KIND_OPENINGS:
        for _, names in questions(kind):
            names = ["questions/" + n for n in names]
            missing = [n for n in names if n not in clips]
            if missing:
                problems.append("no clip %s" % missing[0])
                continue
            pairs.update(zip(names[1:-1], names[2:]))
            # Without the opening, whose level is held on its own.
            loud.append((loudness(np.concatenate([clips[n] for n in names[1:]])), names[1:]))
    clicks = [(a, b) for a, b in sorted(pairs) if is_click(clips[a], clips[b])]
    # Reported, not judged: how far the pitch moves across voiced joins.
    jumps = sorted(((abs(j), a, b) for a, b in sorted(pairs)
                    for j in [pitch_jump(clips[a], clips[b])] if j is not None), reverse=True)
    if jumps:
        print("pitch across %d voiced joins: median %.1f semitones, largest %.1f (%s | %s)"
              % (len(jumps), float(np.median([j[0] for j in jumps])), jumps[0][0], jumps[0][1], jumps[0][2]))
    # Every clip also starts out of silence and ends into it (the pause after
    # the first clip, the end of a question).
    quiet = np.zeros(int(0.02 * RATE))
    edges = [n for n in sorted(clips) if n.startswith("questions/")
             and (is_click(quiet, clips[n]) or is_click(clips[n], quiet))]
    print("joins: %d pairs, %d click" % (len(pairs), len(clicks)))
    for a, b in clicks:
        problems.append("click at the join %s | %s (%.1f dB, around it %.1f dB)" % ((a, b) + join_click(clips[a], clips[b])))
    for n in edges:
        problems.append("%s: clicks where it starts or ends" % n)
    values = [v for v, _ in loud]
    print("spoken times: %d, %.1f to %.1f LUFS" % (len(values), min(values), max(values)))
    for v, names in loud:
        if abs(v - TARGET_LUFS) > VOICE_BAND_DB:
            problems.append("%s: %.1f LUFS, want %.0f +- %.0f" % (" ".join(names), v, TARGET_LUFS, VOICE_BAND_DB))
    for p in problems:
        sys.stderr.write("check-clips: %s\n" % p)
    if problems:
        sys.exit(1)


COMMANDS = {
    "speak": main_speak,
    "check": main_check,
    "level": main_level,
}

if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS:
        sys.stderr.write("usage: voicekit.py %s ...\n" % "|".join(sorted(COMMANDS)))
        sys.exit(2)
    try:
        COMMANDS[sys.argv[1]](sys.argv[2:])
    except (ValueError, subprocess.CalledProcessError) as e:
        sys.stderr.write("voicekit: %s\n" % e)
        sys.exit(1)
