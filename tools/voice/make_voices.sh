#!/usr/bin/env bash
# Speaks the demo case's English voice lines with espeak-ng (Debian's espeak-ng) into small mono
# Ogg Vorbis files named by line key, <key>.ogg, made with ffmpeg. The lines come from the
# conversation files through the voice-line lister, so the keys are the ones the game asks for.
# A line without a file has no voice. Each speaker has a voice and pitch of its own.
#
# The lines of the videos and the finale, which no conversation holds, come from EXTRA-LINES, a
# file of the same "key<TAB>speaker<TAB>words" lines.
#
#   tools/voice/make_voices.sh LISTER CONVERSATION-FOLDER OUTPUT-FOLDER [EXTRA-LINES]
set -euo pipefail
lister=$1 conversations=$2 out=$3 extra=${4:-}
mkdir -p "$out"
# Beside the output, so the finished files are renamed into place rather than copied.
work=$(mktemp -d "$out/.making.XXXXXX")
trap 'rm -rf "$work"' EXIT

voice_of() {  # voice_of SPEAKER : espeak-ng voice and pitch (0..99)
    case "${1,,}" in
        duck) echo "en+m3 62" ;;
        beavermom) echo "en+f2 45" ;;
        beaverson) echo "en+m1 75" ;;
        pigeon) echo "en+m7 38" ;;
        bunny) echo "en+f4 70" ;;
        deer) echo "en+m2 30" ;;
        croc) echo "en+m4 20" ;;
        busdriver) echo "en+m5 40" ;;
        skunk) echo "en+m6 35" ;;
        cat) echo "en+f3 60" ;;
        *) echo "en 50" ;;
    esac
}

mkdir -p "$work/voice"
"$lister" "$conversations" >"$work/lines"
[ -n "$extra" ] && cat "$extra" >>"$work/lines"
cut -f1 "$work/lines" >"$work/keys"
while IFS=$'\t' read -r key speaker words; do
    read -r voice pitch <<<"$(voice_of "$speaker")"
    espeak-ng -v "$voice" -p "$pitch" -s 160 -w "$work/line.wav" -- "$words"
    ffmpeg -hide_banner -loglevel error -y -i "$work/line.wav" -ac 1 -ar 22050 -c:a libvorbis -q:a 0 \
        "$work/voice/$key.ogg" </dev/null
done <"$work/lines"
# Each file is moved into place whole (another build's tests may be reading them); then the
# voices of lines that are gone from the conversations go too.
for made in "$work"/voice/*.ogg; do
    [ -e "$made" ] && mv -f "$made" "$out/"
done
for old in "$out"/*.ogg; do
    [ -e "$old" ] && ! grep -qFx "$(basename "$old" .ogg)" "$work/keys" && rm -f "$old"
done
exit 0
