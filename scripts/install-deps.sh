#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages the build and the tests need,
# only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config gzip
  libncurses-dev            # the terminal: ncursesw
  libsixel-dev              # graphs shown as sixel pictures
  console-setup-linux       # the VGA 8x16 console font of the graphs
  xfonts-base libfreetype-dev  # the small fonts of the labels on a reduced graph, and their reader
  libpng-dev                # PNG output of kalmor-calc
  libcairo2-dev libpango1.0-dev fonts-dejavu-core  # the bench report of kalmor-calc: drawing, text, font
  poppler-utils             # pdftotext and pdftoppm read the report back in its tests
  cups-client               # lp, the printer queue client
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  tmux                      # end-to-end tests in a real terminal
  strace                    # the test that a save syncs its directory
  util-linux                # prlimit, for the tests under resource limits
  cups-daemon cups-core-drivers  # a private print server for the printing test
  clang libclang-rt-14-dev  # the fuzz target
  python3
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
