#!/bin/bash
# Makes the two sound clips of the program with sox and lame:
#   music.mp3  about two minutes of calm background music that loops without
#              a seam (MPEG-2 Layer III, 24 kHz, joint stereo, 64 kbit/s CBR,
#              with the encoder's Info header so that players trim the
#              encoder delay and padding and the loop point stays exact);
#   chime.mp3  a bell chime of about six seconds played when a job finishes
#              (24 kHz, joint stereo, 160 kbit/s, no Info header).
# Usage: assets/audio/make_clips.sh  (writes next to this script)
set -euo pipefail

out_dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=24000
beat=0.625         # 96 beats a minute
eighth=0.3125
bar=2.5            # four beats
bars=48            # 12 rounds of the four-chord progression: 120 s
tail=4             # reverb tail folded back onto the start

# Semitones from A4 (440 Hz), the form sox's synth takes ("%n").
declare -A st=(
  [E2]=-29 [F2]=-28 [G2]=-26 [A2]=-24 [B2]=-22 [C3]=-21 [D3]=-19 [E3]=-17 [F3]=-16 [G3]=-14
  [A3]=-12 [B3]=-10 [C4]=-9 [D4]=-7 [E4]=-5 [F4]=-4 [G4]=-2 [A4]=0 [B4]=2 [C5]=3 [D5]=5
  [E5]=7 [F5]=8 [G5]=10 [A5]=12 [C6]=15 [E6]=19 [G6]=22 [C7]=27
)

# One note file, made once per instrument, pitch and length.
# Prints its path. A rest is the pitch "-".
note() {
  local inst=$1 pitch=$2 len=$3
  local f="$work/n_${inst}_${pitch}_${len}.wav"
  if [[ ! -f $f ]]; then
    if [[ $pitch == - ]]; then
      sox -n -r $rate -c 1 -b 16 "$f" trim 0 "$len"
    else
      local p="%${st[$pitch]}"
      case $inst in
        pluck) sox -n -r $rate -c 1 -b 16 "$f" synth "$len" pluck "$p" lowpass 2800 gain -6 fade q 0.003 "$len" 0.12 ;;
        bass)  sox -n -r $rate -c 1 -b 16 "$f" synth "$len" sine "$p" sine "$p" remix 1 gain -4 \
                 fade q 0.01 "$len" 0.2 ;;
        pad)   sox -n -r $rate -c 1 -b 16 "$f" synth "$len" triangle "$p" lowpass 1200 gain -14 \
                 fade h 0.6 "$len" 0.9 ;;
        lead)  sox -n -r $rate -c 1 -b 16 "$f" synth "$len" sine "$p" tremolo 5 20 gain -8 \
                 fade q 0.04 "$len" 0.25 ;;
      esac
    fi
  fi
  echo "$f"
}

# Concatenates the notes "inst:pitch:len ..." into one layer file.
layer() {
  local name=$1; shift
  local files=()
  for n in "$@"; do
    IFS=: read -r inst pitch len <<<"$n"
    files+=("$(note "$inst" "$pitch" "$len")")
  done
  sox "${files[@]}" "$work/$name.wav"
}

# Chords of the progression: vi IV I V (A minor, F, C, G).
chords=(Am F C G)
declare -A pad1=([Am]=A3 [F]=F3 [C]=C4 [G]=G3)
declare -A pad2=([Am]=C4 [F]=A3 [C]=E4 [G]=B3)
declare -A pad3=([Am]=E4 [F]=C4 [C]=G4 [G]=D4)
declare -A root=([Am]=A2 [F]=F2 [C]=C3 [G]=G2)
declare -A fifth=([Am]=E3 [F]=C3 [C]=G3 [G]=D3)
declare -A arp=([Am]="A3 C4 E4 A4 E4 C4 E4 C4" [F]="F3 A3 C4 F4 C4 A3 C4 A3"
                [C]="C4 E4 G4 C5 G4 E4 G4 E4" [G]="G3 B3 D4 G4 D4 B3 D4 B3")
# The tune over four rounds (16 bars), in beats.
tune=(E5 - C5 D5  C5 A4 - -  A4 C5 - G4  G4 - - -
      E5 D5 C5 E5  F5 - E5 C5  C5 - E5 G5  G5 - D5 -
      A5 G5 E5 C5  F5 E5 C5 A4  G4 C5 E5 G5  D5 - - -
      C5 D5 E5 -   C5 - A4 -    E5 - D5 C5  B4 - - -)

pad_a=() pad_b=() pad_c=() bass=() arps=() lead=()
for ((b = 0; b < bars; b++)); do
  c=${chords[b % 4]}
  round=$((b / 4))
  pad_a+=("pad:${pad1[$c]}:$bar")
  pad_b+=("pad:${pad2[$c]}:$bar")
  pad_c+=("pad:${pad3[$c]}:$bar")
  bass+=("bass:${root[$c]}:1.25" "bass:${fifth[$c]}:0.625" "bass:${root[$c]}:0.625")
  if ((round >= 2 && round <= 10)); then
    for p in ${arp[$c]}; do arps+=("pluck:$p:$eighth"); done
  else
    arps+=("pluck:-:$bar")
  fi
  if ((round >= 6 && round <= 9)); then
    for ((k = 0; k < 4; k++)); do
      p=${tune[(round - 6) * 16 + (b % 4) * 4 + k]}
      lead+=("lead:$p:$beat")
    done
  else
    lead+=("lead:-:$bar")
  fi
done
layer pad_a "${pad_a[@]}"
layer pad_b "${pad_b[@]}"
layer pad_c "${pad_c[@]}"
layer bass "${bass[@]}"
layer arp "${arps[@]}"
layer lead "${lead[@]}"

length=$(echo "$bar * $bars" | bc)
# Stereo mix: pads wide, bass centred, arpeggio a little left, tune right.
sox -M "$work/pad_a.wav" "$work/pad_c.wav" "$work/pads_lr.wav"
sox "$work/pad_b.wav" -c 2 "$work/pad_b2.wav"
sox -m -v 0.7 "$work/pads_lr.wav" -v 0.7 "$work/pad_b2.wav" "$work/pads.wav"
sox "$work/bass.wav" -c 2 "$work/bass2.wav"
sox "$work/arp.wav" "$work/arp2.wav" remix 1v0.8 1v0.5
sox "$work/lead.wav" "$work/lead2.wav" remix 1v0.5 1v0.8
sox -m -v 0.5 "$work/pads.wav" -v 0.45 "$work/bass2.wav" -v 0.4 "$work/arp2.wav" -v 0.45 "$work/lead2.wav" \
  "$work/dry.wav"
# Reverb over the whole piece plus its tail, then the tail is mixed back onto
# the start so that the end flows into the beginning.
sox "$work/dry.wav" "$work/wet.wav" pad 0 "$tail" gain -3 reverb 45 50 80 100 10
sox "$work/wet.wav" "$work/body.wav" trim 0 "$length"
sox "$work/wet.wav" "$work/tail.wav" trim "$length"
sox -m -v 0.7 "$work/body.wav" -v 0.7 "$work/tail.wav" "$work/loop.wav"
sox "$work/loop.wav" -b 16 "$work/music.wav" gain -n -4 trim 0 "$length"
lame --quiet --cbr -b 64 -m j --resample 24 "$work/music.wav" "$out_dir/music.mp3"

# The chime: a rising C major bell arpeggio that rings out.
bell() {  # pitch start
  local p="%${st[$1]}" at=$2
  sox -n -r $rate -c 1 -b 16 "$work/bell_$1.wav" synth 5.8 sine "$p" sine "%$((st[$1] + 12))" \
    sine "%$((st[$1] + 19))" remix 1v0.6 2v0.25 3v0.1 fade l 0.004 5.8 5.7 gain -3 pad "$at"
}
bell C6 0; bell E6 0.14; bell G6 0.28; bell C7 0.42
sox -m -v 0.5 "$work/bell_C6.wav" -v 0.5 "$work/bell_E6.wav" -v 0.5 "$work/bell_G6.wav" -v 0.4 "$work/bell_C7.wav" \
  "$work/bells.wav" trim 0 5.85
sox "$work/bells.wav" -c 2 -b 16 "$work/chime.wav" gain -3 reverb 40 50 60 100 0 5 gain -n -2 fade t 0 5.85 1.2
lame --quiet --cbr -b 160 -m j -t --resample 24 "$work/chime.wav" "$out_dir/chime.mp3"
