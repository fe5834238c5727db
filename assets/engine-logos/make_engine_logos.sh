#!/bin/sh
# Draws the eight engine logos of assets/logos (google, bing, yahoo, yandex,
# baidu, chatgpt, gemini, perplexity .png): each engine's name as a wordmark
# in bold Inter, in that brand's colours toned to mid-tones that read at 3:1
# or better both on white and on the dark theme's cards (#121A2B), on a
# transparent background, at the sizes the screens expect. ChatGPT has a
# green tile with a white rosette before a mid-grey name. The lettering is
# drawn large, trimmed, then scaled to fit its picture less a small margin
# and centred. The pictures are committed; the build never runs this.
#
# Needs ImageMagick 6 with its Pango coder and the Inter fonts (fonts-inter).
#
#   assets/engine-logos/make_engine_logos.sh [output directory, default assets/logos]
set -eu

out=${1:-$(dirname "$0")/../logos}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fc-match -f '%{family}\n' 'Inter:bold' | grep -q '^Inter' || {
    echo "make_engine_logos: the Inter fonts are missing (fonts-inter)" >&2
    exit 1
}

# lettering FILE WEIGHT MARKUP: MARKUP set in Inter WEIGHT at 160 px,
# trimmed to its ink.
lettering() {
    convert -background none "pango:<span font=\"Inter $2 160\">$3</span>" -trim +repage "$1"
}

# place SOURCE NAME WIDTH HEIGHT: SOURCE scaled to fit WIDTH x HEIGHT less a
# margin of a tenth of the height, centred, written as NAME.png without
# time stamps so that drawing again gives the same bytes.
place() {
    margin=$(( ($4 + 5) / 10 ))
    convert "$1" -resize "$(( $3 - 2 * margin ))x$(( $4 - 2 * margin ))" \
        -background none -gravity center -extent "$3x$4" \
        -strip -define png:exclude-chunks=date,time "PNG32:$out/$2.png"
}

# wordmark NAME WIDTH HEIGHT WEIGHT MARKUP
wordmark() {
    lettering "$work/$1.png" "$4" "$5"
    place "$work/$1.png" "$1" "$2" "$3"
}

wordmark google 256 75 Bold \
    '<span foreground="#4285F4">G</span><span foreground="#EA4335">o</span><span foreground="#BF8300">o</span><span foreground="#4285F4">g</span><span foreground="#34A853">l</span><span foreground="#EA4335">e</span>'
wordmark bing 125 48 Bold '<span foreground="#008A7A">Bing</span>'
wordmark yahoo 140 40 Black '<span foreground="#8A4FFF">yahoo!</span>'
wordmark yandex 64 25 Bold '<span foreground="#FC3F1D">Yandex</span>'
wordmark baidu 64 22 Bold '<span foreground="#5B63F0">Baidu</span>'
wordmark perplexity 160 38 Bold '<span foreground="#1A93A3">perplexity</span>'

# Gemini: the lettering's ink filled with a blue to violet gradient, left
# to right.
lettering "$work/gemini-ink.png" Bold '<span foreground="#FFFFFF">Gemini</span>'
size=$(identify -format '%wx%h' "$work/gemini-ink.png")
convert "$work/gemini-ink.png" \
    \( -size "$size" -define gradient:direction=east 'gradient:#4285F4-#9B72CB' \) \
    -compose SrcIn -composite "$work/gemini.png"
place "$work/gemini.png" gemini 288 65

# ChatGPT: a rounded green tile holding six white rings turned about its
# centre, a gap, then the name in a neutral grey.
set --
for angle in 0 60 120 180 240 300; do
    set -- "$@" -draw "translate 120,120 rotate $angle ellipse 0,-26 30,52 0,360"
done
convert -size 240x240 xc:none -fill '#10A37F' -draw 'roundrectangle 0,0 239,239 56,56' \
    -fill none -stroke '#FFFFFF' -strokewidth 14 "$@" "$work/chatgpt-mark.png"
lettering "$work/chatgpt-name.png" Bold '<span foreground="#7C7C7C">ChatGPT</span>'
convert "$work/chatgpt-name.png" -resize x170 "$work/chatgpt-name.png"
convert -background none "$work/chatgpt-mark.png" -size 44x240 xc:none "$work/chatgpt-name.png" \
    -gravity center +append "$work/chatgpt.png"
place "$work/chatgpt.png" chatgpt 264 60
