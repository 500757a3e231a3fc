#!/bin/sh
# kalmor-calc's text commands load no drawing library; a picture loads them
# through the pictures module.
#   drawing_libraries.sh KALMOR_CALC FIXTURES WORK_DIR
set -eu
calc=$1
fixtures=$2
work=$3
mkdir -p "$work"
cd "$work"
cp "$fixtures/ESSAI.KLR" "$fixtures/SEPT4.KLR" .
drawing='libcairo|libpango|libpng|libfontconfig|libfreetype|libX11|libglib'
# The libraries the dynamic linker initialised for a run, loaded at start or later.
loaded() { LD_DEBUG=libs "$@" 2>&1 >/dev/null | grep 'calling init' || true; }
for command in "taper ESSAI.KLR" "taper ESSAI.KLR --format json" "compare ESSAI.KLR SEPT4.KLR" \
               "summary ESSAI.KLR SEPT4.KLR" "deflect ESSAI.KLR --load 50 --format csv" \
               "convert ESSAI.KLR --write COPIE.KLR --length 200"; do
    # shellcheck disable=SC2086
    if loaded "$calc" $command | grep -E "$drawing"; then
        echo "kalmor-calc $command loads a drawing library"
        exit 1
    fi
done
for picture in "report ESSAI.KLR -o fiche.pdf" "deflect ESSAI.KLR --load 50 --svg flexion.svg" \
               "plot ESSAI.KLR --profile-png profil.png"; do
    # shellcheck disable=SC2086
    if ! loaded "$calc" $picture | grep -q kalmor-calc-pictures.so; then
        echo "kalmor-calc $picture does not load the pictures module"
        exit 1
    fi
done
