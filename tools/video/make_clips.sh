#!/usr/bin/env bash
# Makes the demo case's video clips with ffmpeg (Debian's ffmpeg): a few seconds each of flat
# shapes, text and our own drawings (tools/video/art/*.svg, read through ffmpeg's SVG decoder),
# moved by ffmpeg's filters, 1280 x 720 at 30 frames a second, H.264 with a quiet Vorbis
# soundtrack in Matroska files. Every clip is our own, made here. The clips are tuned to decode
# fast (no arithmetic coding, no deblocking, no frames predicted from later ones): the game
# decodes them inside its frame, and flat shapes lose nothing to it.
#
#   tools/video/make_clips.sh OUTPUT-FOLDER [CLIP...]    (no clip names: all of them)
set -euo pipefail
out=$1; shift
mkdir -p "$out"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
art="$(cd "$(dirname "$0")" && pwd)/art"
size=1280x720
rate=30

# clip NAME SECONDS BACKGROUND TONE-HZ FILTERGRAPH [PICTURE...]
# The graph reads the background as [bg] and ends in [v]; shapes are solid colour sources laid
# over it, moved by expressions of the time t. Each PICTURE (a drawing in tools/video/art/) is
# read as [p1], [p2], ... in order, held for the whole clip.
clip() {
    local name=$1 seconds=$2 background=$3 tone=$4 graph=$5; shift 5
    local inputs=() labels="" n=1
    for picture in "$@"; do
        inputs+=(-loop 1 -framerate "$rate" -t "$seconds" -i "$art/$picture.svg")
        labels+="[$n:v]format=rgba[p$n];"
        n=$((n + 1))
    done
    ffmpeg -hide_banner -loglevel error -y \
        -f lavfi -i "color=c=$background:s=$size:r=$rate:d=$seconds" \
        "${inputs[@]}" \
        -f lavfi -i "sine=f=$tone:d=$seconds:sample_rate=22050" \
        -filter_complex "[0:v]null[bg];$labels$graph;[$n:a]volume=0.2,afade=t=out:st=$(awk "BEGIN { print $seconds - 0.5 }"):d=0.5[a]" \
        -map "[v]" -map "[a]" -c:v libx264 -preset veryfast -tune fastdecode -bf 0 -crf 30 -pix_fmt yuv420p -g 30 -threads 2 \
        -c:a libvorbis -q:a 0 -ac 1 -shortest -t "$seconds" "$out/.$name.part.mkv"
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

# The police car's light bar flashing red and blue, for a car whose left edge is at x = $1 and
# top at 400: the graph's [in] gets the lights and becomes [out].
lights() {
    echo "$(box 0xE03131 50 16 9)[red];$(box 0x1C7ED6 50 16 9)[blue];\
[in][red]overlay=x='$1+205':y=395:enable='lt(mod(t,0.5),0.25)'[l1];\
[l1][blue]overlay=x='$1+255':y=395:enable='gte(mod(t,0.5),0.25)'[out]"
}

# A walker's bob: the feet leave the ground in time with the steps while it moves.
bob() { echo "$1-10*abs(sin(9*t))"; }

# The police car drives up to the reception at night and the skunk officer steps out.
make_arrest_police() {
    local car="1280-580*min(1,t/1.8)"
    clip arrest_police 4 0x1B2440 660 "[p1]scale=1280:720[night];[bg][night]overlay=0:0[a0];\
[a0][p2]overlay=x='$car':y=381[in];$(lights "$car");\
[out][p3]overlay=x='600-90*min(1,max(0,t-2)/0.8)':y='$(bob 264)':enable='gte(t,2)'[v]" \
        camp_night car skunk
}

# arrest_suspect NAME DRAWING TONE : the skunk officer leads the accused to the police car, they
# get in and the car drives away.
arrest_suspect() {
    local walker="150+470*min(1,t/2)" car="700-if(gte(t,2.3),1000*(t-2.3),0)"
    clip "$1" 3 0x1B2440 "$3" "[p1]scale=1280:720[night];[bg][night]overlay=0:0[a0];\
[a0][p2]overlay=x='$car':y=381[in];$(lights "$car");\
[out][p4]overlay=x='$walker-150':y='$(bob 264)':enable='lt(t,2.25)'[a1];\
[a1][p3]overlay=x='$walker':y='$(bob 264)':enable='lt(t,2.2)'[v]" \
        camp_night car "$2" skunk
}
make_arrest_katja() { arrest_suspect arrest_katja capy 330; }
make_arrest_matilda() { arrest_suspect arrest_matilda bunny 392; }
make_arrest_arnaud() { arrest_suspect arrest_arnaud deer 294; }

# The detective hops for joy beside the officer's salute: the case is closed.
make_arrest_duck() {
    clip arrest_duck 4 0xF08C3A 262 "[bg][p1]overlay=x=480:y='$(bob 330)'[a1];\
[a1][p2]overlay=x=760:y=314[a2];[a2]$(text 'Case closed' 72 140 'min(1,t/1.5)')[v]" \
        duck skunk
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
