#!/bin/sh
# Draws the five pictures of the discovery mode's sample sites (640 x 400,
# baseline JPEG): a browser-like page of each business with its header band,
# a hero block with the site's title, three content cards and a footer.
# Needs ImageMagick and the Inter fonts (fonts-inter). Run from anywhere:
#   sh assets/demo/make_pictures.sh
set -eu
here=$(dirname "$0")
fonts=/usr/share/fonts/opentype/inter
bold="$fonts/Inter-Bold.otf"
regular="$fonts/Inter-Regular.otf"

# trade  header  hero-from  hero-to  accent  card  name  headline  tagline
draw() {
    trade=$1 header=$2 hero_from=$3 hero_to=$4 accent=$5 card=$6 name=$7 headline=$8 tagline=$9
    convert -size 640x400 xc:'#f7f7f5' \
        \( -size 640x230 gradient:"$hero_from-$hero_to" -rotate -90 -resize 640x230! \) -geometry +0+56 -composite \
        -attenuate 0.22 +noise Gaussian \
        -fill "$header" -draw 'rectangle 0,0 640,56' \
        -fill '#ffffff' -draw 'roundrectangle 24,16 48,40 6,6' \
        -fill "$accent" -draw 'circle 36,28 36,22' \
        -font "$bold" -pointsize 17 -fill '#ffffff' -annotate +60+34 "$name" \
        -font "$regular" -pointsize 12 -fill '#ffffffcc' \
        -annotate +392+33 'Accueil' -annotate +452+33 'Services' -annotate +516+33 'Tarifs' -annotate +570+33 'Contact' \
        -font "$bold" -pointsize 28 -fill '#ffffff' -annotate +40+140 "$headline" \
        -font "$regular" -pointsize 15 -fill '#ffffffdd' -annotate +40+172 "$tagline" \
        -fill "$accent" -draw 'roundrectangle 40,200 176,236 18,18' \
        -font "$bold" -pointsize 13 -fill '#ffffff' -annotate +60+223 'En savoir plus' \
        -fill '#ffffff' -stroke '#e4e4e0' \
        -draw 'roundrectangle 24,300 212,388 10,10' \
        -draw 'roundrectangle 226,300 414,388 10,10' \
        -draw 'roundrectangle 428,300 616,388 10,10' -stroke none \
        -fill "$card" -draw 'roundrectangle 40,316 84,352 8,8' -draw 'roundrectangle 242,316 286,352 8,8' \
        -draw 'roundrectangle 444,316 488,352 8,8' \
        -fill '#3a3a3a' -draw 'rectangle 96,320 196,328' -draw 'rectangle 298,320 398,328' \
        -draw 'rectangle 500,320 600,328' \
        -fill '#b8b8b2' -draw 'rectangle 96,338 180,344' -draw 'rectangle 298,338 386,344' \
        -draw 'rectangle 500,338 590,344' -draw 'rectangle 40,364 196,370' -draw 'rectangle 242,364 398,370' \
        -draw 'rectangle 444,364 600,370' \
        -sampling-factor 4:2:0 -interlace none -strip -quality 84 "$here/$trade.jpg"
}

draw boulangerie '#5b3a1e' '#c8893f' '#e8c07a' '#a4471d' '#f1d9b5' 'Boulangerie Corvel' \
    'Pain au levain, chaque matin' 'Viennoiseries pur beurre et pâtisseries maison à Lyon'
draw atelier '#2f3b2f' '#6f8a5b' '#b9c79a' '#8c5a2b' '#dfe6cf' 'Atelier Bois & Design' \
    'Mobilier sur mesure en bois massif' 'Tables, bibliothèques et cuisines dessinées pour vous'
draw avocat '#1d2740' '#36466e' '#8d9cc0' '#b08d3c' '#dde3f0' 'Cabinet Lesgard' \
    'Avocats en droit des affaires' 'Droit du travail, droit de la famille, conseil aux entreprises'
draw yoga '#3f2f5a' '#9a7fc6' '#f0c9d9' '#d9776f' '#f1e6f5' 'Studio Lumière' \
    'Yoga & méditation à Bordeaux' 'Vinyasa, hatha et méditation guidée, tous niveaux'
draw garage '#222222' '#3f5f7f' '#a7bfd2' '#e0432b' '#e3ebf1' 'Garage Auto Rapide' \
    'Entretien sans rendez-vous' 'Révision, vidange, pneus et freins : devis immédiat'
