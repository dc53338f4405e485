#!/usr/bin/env bash
# Makes the demo case's sounds and music loops with sox (Debian's sox): short synthesised effects
# and a few music loops, written as small mono Ogg Vorbis files to content/sounds/. Every sound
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

# Music loops: a few bars each, looped by the music event.
loop() {  # loop NAME SECONDS-PER-NOTE NOTES...
    local name=$1 step=$2; shift 2
    local parts=()
    for f in "$@"; do
        sox -q -n -r "$rate" -c 1 "$tmp/$name-${#parts[@]}.wav" synth "$step" pluck "$f" fade 0 "$step" "$step"
        parts+=("$tmp/$name-${#parts[@]}.wav")
    done
    sox -q "${parts[@]}" -C 0 "$out/$name.ogg" gain -n -9 reverb 40
}
loop music_thinky 0.5 220 261.63 329.63 261.63 246.94 293.66 349.23 293.66
loop music_camp 0.25 392 493.88 587.33 493.88 440 523.25 659.25 523.25 392 493.88 587.33 783.99 659.25 587.33 493.88 440
loop music_outside 0.4 293.66 369.99 440 369.99 329.63 415.3 493.88 415.3
loop music_spooky 0.6 220 207.65 196 185 174.61 185 196 207.65
loop music_song 0.3 261.63 329.63 392 523.25 392 329.63 293.66 349.23 440 587.33 440 349.23
ls -la "$out"
