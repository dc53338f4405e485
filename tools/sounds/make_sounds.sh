#!/usr/bin/env bash
# Makes the demo case's sounds and music loops with sox (Debian's sox): short synthesised effects
# and a music loop for every music type, written as small mono Ogg Vorbis files to content/sounds/. Every sound
# is our own, made from tones and noise here; run again after changing a recipe.
set -euo pipefail
out="$(cd "$(dirname "$0")/../.." && pwd)/content/sounds"
mkdir -p "$out"
rate=22050
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

make() {  # make NAME sox-arguments... (the synth part, after "-n")
    local name=$1; shift
    sox -q -n -r "$rate" -c 1 -C 0 "$out/$name.ogg" "$@"
}

note() {  # note FILE SECONDS FREQ : one plucked tone
    sox -q -n -r "$rate" -c 1 "$1" synth "$2" pluck "$3" fade 0 "$2" "$2"
}

# A short chime rising over three notes: the studio's splash.
note "$tmp/s1.wav" 0.3 523.25
note "$tmp/s2.wav" 0.3 659.25
note "$tmp/s3.wav" 1.4 783.99
sox -q "$tmp/s1.wav" "$tmp/s2.wav" "$tmp/s3.wav" -C 0 "$out/logo_splash.ogg" gain -n -3 reverb 30

# Menu and casebook effects.
make ui_click synth 0.06 sine 1320 fade 0 0.06 0.04 gain -n -6
make ui_navigate synth 0.05 triangle 900 fade 0 0.05 0.04 gain -n -9
make ui_select synth 0.07 sine 880 sine 1320 fade 0 0.07 0.02 gain -n -6 : synth 0.09 sine 1320 fade 0 0.09 0.06 gain -n -6
make ui_back synth 0.07 sine 1320 fade 0 0.07 0.02 gain -n -6 : synth 0.09 sine 880 fade 0 0.09 0.06 gain -n -6
make ui_open synth 0.3 sine 400-900 fade 0 0.3 0.2 gain -n -6
make ui_close synth 0.3 sine 900-400 fade 0 0.3 0.2 gain -n -6
make ui_error synth 0.25 square 180 lowpass 1200 fade 0 0.25 0.1 gain -n -9
make ui_success synth 0.12 pluck 659.25 : synth 0.12 pluck 783.99 : synth 0.35 pluck 1046.5 fade 0 0.35 0.3
make ui_loop synth 1.0 sine 1500 tremolo 6 60 gain -n -18

# The world: the detective, doors, props, water.
make quack synth 0.22 sawtooth 520-380 bandpass 900 400h fade 0 0.22 0.08 gain -n -3
make door synth 0.45 brownnoise gain -6 lowpass 500 fade 0.02 0.45 0.3 gain -n -3
make thud synth 0.3 sine 110-60 fade 0 0.3 0.25 gain -n -3
make kick synth 0.18 pinknoise highpass 300 fade 0 0.18 0.15 gain -n -6
make splash synth 0.5 whitenoise gain -6 highpass 1500 fade 0.01 0.5 0.45 gain -n -9
make creak synth 0.5 sawtooth 140-180 lowpass 900 tremolo 18 70 fade 0.05 0.5 0.2 gain -n -9
make buzz synth 0.5 square 150 gain -8 tremolo 40 90 lowpass 900 fade 0 0.5 0.1 gain -n -12

# Music: one loop for each music type the areas, menus and cutscenes ask for, a few bars each,
# looped by the music event "event:/Music/Main" (its track follows the parameter "MusicType").
# A tune is a melody over a bass line; notes are semitones from A4 ("%-9" is C4), "r" a rest.
voice_note() {  # voice_note FILE SECONDS VOICE SEMITONE : one note of a voice, or a rest
    local file=$1 seconds=$2 voice=$3 pitch=$4
    if [ "$pitch" = r ]; then
        sox -q -n -r "$rate" -c 1 "$file" trim 0 "$seconds"
        return
    fi
    case $voice in
        pluck) sox -q -n -r "$rate" -c 1 "$file" synth "$seconds" pluck "%$pitch" fade 0 "$seconds" "$seconds" ;;
        bell) sox -q -n -r "$rate" -c 1 "$file" synth "$seconds" sine "%$pitch" sine "%$((pitch + 12))" \
                  fade 0 "$seconds" "$seconds" ;;
        soft) sox -q -n -r "$rate" -c 1 "$file" synth "$seconds" sine "%$pitch" fade 0.05 "$seconds" 0.2 ;;
        reed) sox -q -n -r "$rate" -c 1 "$file" synth "$seconds" square "%$pitch" lowpass 900 fade 0.02 "$seconds" 0.1 ;;
        brass) sox -q -n -r "$rate" -c 1 "$file" synth "$seconds" sawtooth "%$pitch" lowpass 1400 fade 0.03 "$seconds" 0.08 ;;
        organ) sox -q -n -r "$rate" -c 1 "$file" synth "$seconds" triangle "%$pitch" triangle "%$((pitch + 7))" \
                   fade 0.05 "$seconds" 0.15 ;;
        ghost) sox -q -n -r "$rate" -c 1 "$file" synth "$seconds" sine "%$pitch" tremolo 5 40 fade 0.2 "$seconds" 0.3 ;;
    esac
}

line() {  # line OUT.wav SECONDS-PER-NOTE VOICE NOTES... : a voice's notes one after another
    local file=$1 step=$2 voice=$3; shift 3
    local parts=() n=0
    for pitch in "$@"; do
        voice_note "$file.$n.wav" "$step" "$voice" "$pitch"
        parts+=("$file.$n.wav"); n=$((n + 1))
    done
    sox -q "${parts[@]}" "$file"
}

# tune TYPE STEP MELODY-VOICE "MELODY" BASS-VOICE "BASS" [EFFECTS...]: the bass takes two steps a
# note, so it has half as many notes as the melody.
tune() {
    local type=$1 step=$2 melodyVoice=$3 melody=$4 bassVoice=$5 bass=$6; shift 6
    local name lower
    lower=$(echo "$type" | tr '[:upper:]' '[:lower:]')
    name="music_$lower"
    # shellcheck disable=SC2086
    line "$tmp/$name-melody.wav" "$step" "$melodyVoice" $melody
    # shellcheck disable=SC2086
    line "$tmp/$name-bass.wav" "$(awk "BEGIN { print $step * 2 }")" "$bassVoice" $bass
    sox -q -m -v 1 "$tmp/$name-melody.wav" -v 0.7 "$tmp/$name-bass.wav" -C 0 "$out/$name.ogg" "$@" gain -n -9
}

# The thinking music of the journal, the hint book and the glass: slow and curious.
tune GP_Thinky 0.5 soft "0 3 7 3 2 5 8 5 0 3 7 10 8 7 5 3" organ "-24 -24 -19 -19 -24 -21 -19 -17" reverb 40
# The camp by day: a bright walk.
tune GP_Camp 0.25 pluck "-2 2 5 2 0 3 7 3 -2 2 5 10 7 5 2 0" pluck "-26 -26 -21 -21 -26 -26 -21 -24" reverb 30
# Outdoors at the gate: open fifths and a skipping tune.
tune GP_Outside 0.3 pluck "-7 -3 0 -3 -5 -1 2 -1 -7 -3 0 5 4 2 0 -3" soft "-31 -31 -24 -24 -29 -29 -24 -26" reverb 50
# The crocodile's own tune: low, bouncy and a bit clumsy.
tune GP_Freddy 0.22 reed "-12 -12 -5 -9 -12 r -5 -3 -7 -7 -3 -5 -10 r -12 -12" reed "-24 -17 -24 -17 -22 -15 -24 -17"
# Everything going wrong at once: fast climbing chromatic runs.
tune C_Chaos 0.12 brass "0 1 2 3 4 5 6 7 0 1 2 3 4 5 6 7 3 4 5 6 7 8 9 10 11 10 9 8 7 6 5 4" \
    reed "-24 -23 -22 -21 -24 -23 -22 -21 -21 -20 -19 -18 -17 -18 -19 -20"
# The camp at night: the day tune, slower and in a minor key, far away.
tune GP_Camp_Act4 0.4 soft "-2 1 5 1 0 3 6 3 -2 1 5 8 6 5 1 0" organ "-26 -26 -21 -21 -26 -26 -21 -24" reverb 80
# A jolly sing-along for the funny clips.
tune C_Comic_Song 0.2 bell "3 7 10 15 10 7 5 8 12 17 12 8 3 7 10 15 17 15 12 10 8 7 5 3" \
    pluck "-21 -14 -21 -14 -16 -9 -16 -9 -21 -14 -16 -21" reverb 20
# The arrest: slow and sad.
tune C_Finale_SadSong 0.7 soft "0 -2 -4 -5 -4 -2 0 3 2 0 -2 -4 -5 -7 -9 -12" organ "-24 -28 -31 -26 -24 -29 -31 -36" reverb 70
# The lake at dusk: a slow chromatic slide with a shiver.
tune GP_SpookyLake 0.6 ghost "0 -1 -2 -3 -4 -3 -2 -1 0 1 0 -6 -5 -4 -3 -2" soft "-24 -25 -24 -30 -24 -25 -30 -26" reverb 70
# The lake at night: lower and further off, with an echo over the water.
tune GP_SpookyLake_Act4 0.7 ghost "-12 -13 -14 -15 -16 -15 -14 -13 -12 -11 -12 -18 -17 -16 -15 -14" \
    soft "-36 -37 -36 -42 -36 -37 -42 -38" echo 0.8 0.7 500 0.4 reverb 60
# The VIP tent: an elegant waltz.
tune GP_VIPTent 0.33 organ "3 7 10 8 7 3 5 8 12 10 8 5 3 7 10 15 12 10" \
    pluck "-21 -14 -14 -16 -9 -9 -21 -14 -14" reverb 40
# The tiny bedroom: a music box.
tune GP_TinyHouse 0.3 bell "15 19 22 19 17 20 24 20 15 19 22 27 24 22 19 17" bell "3 3 8 8 5 5 3 7" reverb 50
# The manager's hut: steady office plodding.
tune GP_ManagerHut 0.35 organ "-5 -3 -1 -3 -5 -5 -8 -8 -5 -3 -1 2 0 -1 -3 -5" \
    reed "-29 -29 -24 -24 -26 -26 -29 -29" reverb 30
# The caravan: a little folk dance.
tune GP_Caravan 0.25 pluck "2 5 7 9 7 5 4 5 2 0 2 4 5 7 5 2" reed "-22 -15 -22 -15 -24 -17 -22 -15" reverb 30
# The spy's lair: a sneaking low riff.
tune GP_SpyLair 0.3 brass "-12 r -10 -9 r -12 r -5 -6 r -9 -10 -12 r r r" \
    reed "-24 -24 -22 -21 -24 -24 -19 -20" reverb 20
# The sewer: slow drips and a damp echo.
tune GP_Sewer 0.5 bell "12 r r 7 r 10 r r 12 r 15 r 7 r r r" soft "-24 -24 -29 -29 -24 -24 -31 -31" echo 0.8 0.8 350 0.5
# The ghost's song: whole tones that never settle.
tune C_GhostSong 0.5 ghost "0 2 4 6 8 6 4 2 0 -2 -4 -2 0 4 8 12" ghost "-24 -22 -20 -18 -24 -22 -26 -24" reverb 90
ls -la "$out"
