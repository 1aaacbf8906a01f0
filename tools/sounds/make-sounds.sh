#!/usr/bin/env bash
# Makes the sound files of the program folder (assets/program/) from nothing but
# espeak-ng, sox and lame: the five athans and the dawn athan (synthesized voices,
# slowed, with long final vowels, a melodic line and reverb, so that they sound
# like a call and not like a screen reader), the start-up chime, the two spoken
# hadiths, the two reminder chimes, the tick, the birdsong and the flowing water.
#
# Run by hand (`scripts/install-deps.sh --tools` installs the three tools); the build
# only copies the results. With the same tool versions the output is the same byte
# for byte: sox runs in repeatable mode and nothing depends on the time or a seed.
#
#   tools/sounds/make-sounds.sh [OUTPUT_FOLDER]     (default: assets/program)
#
# All files are mono MP3 at a low constant bit rate, to keep the program small.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../assets/program}
mkdir -p "$out"

for tool in espeak-ng sox lame; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "error: $tool is missing (scripts/install-deps.sh --tools installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=22050
# sox in repeatable mode: dither and noise take a fixed seed.
sx() { sox -R "$@"; }

# Arithmetic on seconds.
calc() { awk "BEGIN { printf \"%.4f\", $* }"; }
duration() { soxi -D "$1"; }

# encode WAV MP3 BITRATE: mono MP3 at 22.05 kHz, constant bit rate (exact durations).
encode() {
  lame --quiet --noreplaygain -m m --resample 22.05 -b "$3" "$1" "$2"
}

# speak VOICE SPEED PITCH TEXT WAV: espeak-ng's Arabic voice, silence trimmed at both ends.
speak() {
  espeak-ng -v "$1" -s "$2" -p "$3" -w "$work/raw.wav" "$4"
  sx "$work/raw.wav" -r $rate "$5" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
}

# The athan, phrase by phrase. The spelling is phonetic for espeak-ng (doubled
# letters written out, the article joined as it is spoken); each line carries the
# phrase as it is written.
takbir="أَللاهُ أَكْبَر ، أَللاهُ أَكْبَر"               # الله أكبر، الله أكبر
shahada1="أَشْهَدُ أَنْ لا إِلَهَ إِلْلَلْلاه"             # أشهد أن لا إله إلا الله
shahada2="أَشْهَدُ أَنْنَ مُحَمْمَدَا رَسُولُلْلاه"         # أشهد أن محمدا رسول الله
salah="حَيَّ عَلَصْصَلاه"                                # حي على الصلاة
falah="حَيَّ عَلَلْفَلاح"                                 # حي على الفلاح
sleep_line="أَصْصَلاةُ خَيْرٌ مِنَنْنَوْم"                 # الصلاة خير من النوم
tahlil="لا إِلَهَ إِلْلَلْلاه"                             # لا إله إلا الله

# phrase VOICE SPEED PITCH CENTS TEXT WAV: one called phrase. The first part is
# slowed a little; the last word is drawn out much longer and its pitch rises and
# falls, as a muezzin holds the final vowel. CENTS shifts the whole phrase, which
# gives each phrase its place in the melodic line.
phrase() {
  local voice=$1 speed=$2 pitch=$3 cents=$4 text=$5 wav=$6
  speak "$voice" "$speed" "$pitch" "$text" "$work/ph.wav"
  local d split tail
  d=$(duration "$work/ph.wav")
  split=$(calc "$d * 0.62")
  sx "$work/ph.wav" "$work/head.wav" trim 0 "$split" tempo -s 0.85
  sx "$work/ph.wav" "$work/tail.wav" trim "$split" tempo -s 0.42
  tail=$(duration "$work/tail.wav")
  sx "$work/tail.wav" "$work/tailb.wav" \
    bend "$(calc "$tail * 0.15")",120,"$(calc "$tail * 0.3")" \
         "$(calc "$tail * 0.1")",-220,"$(calc "$tail * 0.35")" \
    fade t 0 -0 "$(calc "$tail * 0.3")"
  sx "$work/head.wav" "$work/tailb.wav" "$wav" pitch "$cents"
}

# athan NAME VOICE SPEED PITCH SHIFT REVERB DAWN: one whole athan.
# SHIFT moves the voice as a whole (cents), REVERB is sox's reverberance and room
# size, DAWN=1 adds "الصلاة خير من النوم" after "حي على الفلاح".
athan() {
  local name=$1 voice=$2 speed=$3 pitch=$4 shift=$5 reverb=$6 dawn=$7
  local lines=("$takbir" "$takbir" "$shahada1" "$shahada1" "$shahada2" "$shahada2"
               "$salah" "$salah" "$falah" "$falah")
  # The second of each pair is called higher than the first.
  local contour=(0 150 0 150 0 200 100 250 100 250)
  if [ "$dawn" = 1 ]; then
    lines+=("$sleep_line" "$sleep_line")
    contour+=(50 200)
  fi
  lines+=("$takbir" "$tahlil")
  contour+=(150 -50)

  local parts=() i=0
  for text in "${lines[@]}"; do
    phrase "$voice" "$speed" "$pitch" $((shift + contour[i])) "$text" "$work/p$i.wav"
    # A breath between phrases; the reverb fills part of it.
    sx "$work/p$i.wav" "$work/q$i.wav" pad 0.2 1.4
    parts+=("$work/q$i.wav")
    i=$((i + 1))
  done
  sx "${parts[@]}" "$work/dry.wav"
  sx "$work/dry.wav" "$work/athan.wav" \
    highpass 110 lowpass 4200 \
    reverb $reverb \
    gain -n -2
  encode "$work/athan.wav" "$out/$name" 16
}

# Five voices that differ in timbre (espeak-ng variant), pitch, pace and the room.
athan Adan1.mp3 ar+m1     88 38  -200 "60 50 90"  0
athan Adan2.mp3 ar+m3     82 50  -100 "70 40 100" 0
athan Adan3.mp3 ar+m7     92 30  -300 "50 60 80"  0
athan Adan4.mp3 ar+klatt2 85 55     0 "75 30 100" 0
athan Adan5.mp3 ar+m6     80 42  -150 "65 50 95"  0
# The dawn athan, in the first voice.
athan Adan6.mp3 ar+m1     88 38  -200 "60 50 90"  1

# Spoken hadiths about prayer, at a calm pace with a little room.
hadith() {
  speak ar+m3 120 45 "$2" "$work/h.wav"
  sx "$work/h.wav" "$work/hadith.wav" pad 0.3 0.6 highpass 100 reverb 30 50 50 gain -n -2
  encode "$work/hadith.wav" "$out/$1" 32
}
# قال رسول الله صلى الله عليه وسلم: أحب الأعمال إلى الله الصلاة على وقتها
hadith Before_H.mp3 "قالَ رَسُولُلْلاهِ صَلْلَلْلاهُ عَلَيْهِ وَسَلْلَم ، أَحَبْبُ لْأَعْمالِ إِلَلْلاه ، أَصْصَلاةُ عَلى وَقْتِها"
# قال رسول الله صلى الله عليه وسلم: الدعاء لا يرد بين الأذان والإقامة
hadith After_H.mp3 "قالَ رَسُولُلْلاهِ صَلْلَلْلاهُ عَلَيْهِ وَسَلْلَم ، أَدْدُعاءُ لا يُرَدْدُ بَيْنَ لْأَذانِ وَلْإِقامَة"

# note FREQUENCY SECONDS WAV: a soft bell: a plucked fundamental and a quieter
# sine an octave and a fifth above, dying away.
note() {
  sx -n -r $rate "$work/n1.wav" synth "$2" pluck "$1" fade p 0.005 -0 "$2"
  sx -n -r $rate "$work/n2.wav" synth "$2" sine "$(calc "$1 * 3")" fade p 0.005 -0 "$(calc "$2 * 0.6")" vol 0.25
  sx -m "$work/n1.wav" "$work/n2.wav" "$3"
}

# chime NAME BITRATE START_GAP FREQ:SECONDS...: notes that start START_GAP apart and
# ring into each other, with a little room.
chime() {
  local name=$1 rate_kbps=$2 gap=$3
  shift 3
  local mixes=() i=0
  for n in "$@"; do
    note "${n%%:*}" "${n##*:}" "$work/c$i.wav"
    sx "$work/c$i.wav" "$work/d$i.wav" pad "$(calc "$i * $gap")" 0
    mixes+=("$work/d$i.wav")
    i=$((i + 1))
  done
  if [ ${#mixes[@]} -gt 1 ]; then
    sx -m "${mixes[@]}" "$work/chime.wav"
  else
    cp "${mixes[0]}" "$work/chime.wav"
  fi
  sx "$work/chime.wav" "$work/chimer.wav" pad 0 0.4 reverb 40 60 60 gain -n -4
  encode "$work/chimer.wav" "$out/$name" "$rate_kbps"
}

# Start-up: two rising notes (G4, D5).
chime A_P.mp3 32 0.28 392:1.6 587.33:2.0
# Before the athan: three rising notes of a major chord (C5, E5, G5).
chime Before_A.mp3 32 0.35 523.25:1.8 659.25:1.8 783.99:2.4
# After the athan: four falling notes (A5, F5, D5, A4), slower, lower and softer.
chime After_A.mp3 32 0.45 880:1.8 698.46:1.8 587.33:1.8 440:2.8

# A soft tick: a short damped click of a wooden clock.
sx -n -r $rate "$work/tick.wav" synth 0.05 sine 1800 synth 0.05 pinknoise mix \
  fade p 0.001 -0 0.049 lowpass 3000 vol 0.5 pad 0.02 0.2
encode "$work/tick.wav" "$out/Tick.mp3" 32

# Birdsong: short rising and falling whistles in small phrases, a few birds at
# different pitches, over a faint breeze.
chirp() { # FROM TO SECONDS WAV
  sx -n -r $rate "$4" synth "$3" sine "$1-$2" fade h 0.01 -0 0.02 tremolo 40 30
}
bird_phrase() { # BASE COUNT WAV
  local base=$1 count=$2 parts=() k
  for k in $(seq 0 $((count - 1))); do
    local lo hi
    lo=$(calc "$base * (1 + 0.05 * ($k % 3))")
    hi=$(calc "$lo * 1.45")
    chirp "$lo" "$hi" 0.07 "$work/ch$k.wav"
    chirp "$hi" "$lo" 0.05 "$work/cf$k.wav"
    sx "$work/ch$k.wav" "$work/cf$k.wav" "$work/cc$k.wav" pad 0 0.04
    parts+=("$work/cc$k.wav")
  done
  sx "${parts[@]}" "$3"
}
bird_phrase 2600 4 "$work/b1.wav"
bird_phrase 3400 6 "$work/b2.wav"
bird_phrase 2200 3 "$work/b3.wav"
chirp 4200 2800 0.35 "$work/b4.wav"
sx "$work/b1.wav" "$work/s1.wav" pad 0.3 0
sx "$work/b2.wav" "$work/s2.wav" pad 1.4 0 vol 0.6
sx "$work/b3.wav" "$work/s3.wav" pad 2.6 0
sx "$work/b4.wav" "$work/s4.wav" pad 3.4 0 vol 0.7
sx "$work/b1.wav" "$work/s5.wav" pad 4.3 0 vol 0.8
sx "$work/b2.wav" "$work/s6.wav" pad 5.2 0 vol 0.5
sx -n -r $rate "$work/breeze.wav" synth 7 brownnoise lowpass 400 vol 0.08 fade h 1 7 1.5
sx -m "$work/breeze.wav" "$work/s1.wav" "$work/s2.wav" "$work/s3.wav" "$work/s4.wav" \
  "$work/s5.wav" "$work/s6.wav" "$work/birds.wav" \
  reverb 30 50 40 fade h 0 7 1.5 gain -n -4
encode "$work/birds.wav" "$out/Bird.mp3" 32

# Flowing water: noise shaped into a stream's rush, with the slow swell of the
# flow and a quick ripple, plus a faint high trickle.
sx -n -r $rate "$work/stream.wav" synth 8 brownnoise band -n 700 500 \
  tremolo 0.35 35 tremolo 6.5 25
sx -n -r $rate "$work/trickle.wav" synth 8 pinknoise band -n 2600 900 \
  tremolo 11 60 tremolo 0.8 50 vol 0.35
sx -m "$work/stream.wav" "$work/trickle.wav" "$work/water.wav" \
 reverb 40 50 60 fade h 1 8 1.5 gain -n -5
encode "$work/water.wav" "$out/Water.mp3" 32

ls -l "$out"/*.mp3
