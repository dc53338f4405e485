#!/usr/bin/env bash
# Makes the demo case's video clips with ffmpeg (Debian's ffmpeg): a few seconds each of flat
# shapes and text drawn by ffmpeg's own sources and filters, 1280 x 720 at 30 frames a second,
# H.264 with a quiet Vorbis soundtrack in Matroska files. Every clip is our own, made here.
#
#   tools/video/make_clips.sh OUTPUT-FOLDER [CLIP...]    (no clip names: all of them)
set -euo pipefail
out=$1; shift
mkdir -p "$out"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
size=1280x720
rate=30

# clip NAME SECONDS BACKGROUND TONE-HZ FILTERGRAPH
# The graph reads the background as [bg] and ends in [v]; shapes are solid colour sources laid
# over it, moved by expressions of the time t.
clip() {
    local name=$1 seconds=$2 background=$3 tone=$4 graph=$5
    ffmpeg -hide_banner -loglevel error -y \
        -f lavfi -i "color=c=$background:s=$size:r=$rate:d=$seconds" \
        -f lavfi -i "sine=f=$tone:d=$seconds:sample_rate=22050" \
        -filter_complex "[0:v]null[bg];$graph;[1:a]volume=0.2,afade=t=out:st=$(awk "BEGIN { print $seconds - 0.5 }"):d=0.5[a]" \
        -map "[v]" -map "[a]" -c:v libx264 -preset veryfast -crf 30 -pix_fmt yuv420p -g 30 -threads 2 \
        -c:a libvorbis -q:a 0 -ac 1 -shortest "$out/.$name.part.mkv"
    # Moved into place whole: another build's tests may be reading the clip right now.
    mv -f "$out/.$name.part.mkv" "$out/$name.mkv"
}

box() {  # box COLOUR WIDTH HEIGHT SECONDS : a solid shape to lay over the background
    echo "color=c=$1:s=$2x$3:d=$4"
}

text() {  # text WORDS SIZE Y [ALPHA] : centred words
    echo "drawtext=fontfile=$font:text='$1':fontcolor=white:fontsize=$2:x=(w-tw)/2:y=$3:alpha='${4:-1}'"
}

make_studio_logo() {
    clip studio_logo 4 0x1B1F27 523.25 "$(box 0xF2C14E 90 140 4)[lamp];$(box 0x8A5A2B 130 24 4)[cap];\
[bg][lamp]overlay=x=595:y='430-120*min(1,t/2)'[a1];[a1][cap]overlay=x=575:y='406-120*min(1,t/2)'[a2];\
[a2]$(text 'Lantern Pond Studio' 64 520 'min(1,max(0,t-1))')[v]"
}

make_ghost_tour() {
    clip ghost_tour 5 0x0E1A33 196 "$(box 0x5B3A1E 1280 60 5)[jetty];$(box 0x7CFC9A 40 40 5)[light];\
[bg][jetty]overlay=x=0:y=560[a1];[a1][light]overlay=x='200+170*t':y='300+60*sin(3*t)'[v]"
}

make_arrest_police() {
    clip arrest_police 4 0x20242C 660 "$(box 0xE03131 200 60 4)[red];$(box 0x1C7ED6 200 60 4)[blue];\
$(box 0xDDDDDD 520 160 4)[car];[bg][car]overlay=x='-520+300*t':y=420[a1];\
[a1][red]overlay=x='-460+300*t':y=360:enable='lt(mod(t,0.5),0.25)'[a2];\
[a2][blue]overlay=x='-260+300*t':y=360:enable='gte(mod(t,0.5),0.25)'[v]"
}

# arrest_suspect NAME COLOUR TONE : the accused walks to the police car and is driven off
arrest_suspect() {
    clip "$1" 3 0x2B2F3A "$3" "$(box "$2" 90 220 3)[who];$(box 0xDDDDDD 520 160 3)[car];\
[bg][car]overlay=x=700:y=420[a1];[a1][who]overlay=x='200+250*min(t,2)':y=360:enable='lt(t,2.2)'[v]"
}
make_arrest_katja() { arrest_suspect arrest_katja 0x2F9E44 330; }
make_arrest_matilda() { arrest_suspect arrest_matilda 0xF783AC 392; }
make_arrest_arnaud() { arrest_suspect arrest_arnaud 0xB07D48 294; }

make_arrest_duck() {
    clip arrest_duck 4 0xF08C3A 262 "$(box 0xFFD43B 160 130 4)[body];$(box 0xFF922B 60 24 4)[beak];\
[bg][body]overlay=x='560':y='420-10*abs(sin(4*t))'[a1];[a1][beak]overlay=x=720:y='470-10*abs(sin(4*t))'[a2];\
[a2]$(text 'Case closed' 72 160 'min(1,t/1.5)')[v]"
}

make_tutorial_inspect() {
    clip tutorial_inspect 3 0x3B5BDB 880 "$(box 0xF1F3F5 800 450 3)[page];$(box 0x212529 120 120 3)[glass];\
[bg][page]overlay=x=240:y=135[a1];[a1][glass]overlay=x='300+200*t':y='200+60*t'[v]"
}

make_tutorial_deduction() {
    clip tutorial_deduction 3 0x5F3DC4 784 "$(box 0xFFFFFF 240 60 3)[word];$(box 0x343A40 260 80 3)[blank];\
[bg][blank]overlay=x=510:y=300[a1];[a1][word]overlay=x='520':y='620-300*min(1,t/2)'[v]"
}

# A finger taps the grass and the duck walks to the ring it leaves.
make_tutorial_move() {
    clip tutorial_move 3 0x5C940D 698 "$(box 0xFFD43B 90 110 3)[duck];$(box 0xF8F9FA 70 70 3)[ring];\
[bg][ring]overlay=x=890:y=420:enable='gte(t,0.5)'[a1];[a1][duck]overlay=x='300+600*min(1,max(0,t-0.7)/1.8)':y=400[v]"
}

# The hint book opens; its three cards turn over one after another, each after a short wait.
make_tutorial_hints() {
    clip tutorial_hints 3 0x0C8599 587 "$(box 0xF8F0DE 760 480 3)[book];$(box 0xF2C14E 560 90 3)[c1];\
$(box 0xF2C14E 560 90 3)[c2];$(box 0xF2C14E 560 90 3)[c3];[bg][book]overlay=x=260:y=120[a1];\
[a1][c1]overlay=x=360:y=170:enable='gte(t,0.6)'[a2];[a2][c2]overlay=x=360:y=315:enable='gte(t,1.4)'[a3];\
[a3][c3]overlay=x=360:y=460:enable='gte(t,2.2)'[v]"
}

all=(studio_logo ghost_tour arrest_police arrest_katja arrest_matilda arrest_arnaud arrest_duck
     tutorial_inspect tutorial_deduction tutorial_move tutorial_hints)
for name in "${@:-${all[@]}}"; do "make_$name"; done
