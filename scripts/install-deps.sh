#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages that are missing: those that
# building and running the program need, with `package` those that making its
# Debian package adds, with `test` those of the tests too (the package is tested).
# Runs as root, or as a user with sudo; never asks a question.
# Usage: scripts/install-deps.sh [run|package|test]   (run by default)
set -euo pipefail

run_packages=(
  build-essential cmake pkg-config gzip
  libncurses-dev            # the terminal: ncursesw
  libsixel-dev              # graphs shown as sixel pictures
  console-setup-linux       # the VGA 8x16 console font of the graphs
  xfonts-base libfreetype-dev  # the small fonts of the labels on a reduced graph, and their reader
  libpng-dev                # PNG output of kalmor-calc
  libcairo2-dev libpango1.0-dev fonts-dejavu-core  # the bench report of kalmor-calc: drawing, text, font
  libfontconfig-dev         # the bench report: its fonts found in the DejaVu folder
  libeigen3-dev             # the least squares of kalmor-calc match
  cups-client               # lp, the printer queue client
  libcpp-httplib-dev        # kalmor-atelier: its local web server
  libssl-dev                # kalmor-atelier: its key (random, compared in constant time), its files' versions
  nlohmann-json3-dev        # the output layer's JSON (kalmor-calc, the atelier's API)
)
package_packages=(
  file                      # how cpack finds the programs whose libraries become dependencies
)
test_packages=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3 tmux              # end-to-end tests in a real terminal
  strace                    # the test that a save syncs its directory
  util-linux                # prlimit, for the tests under resource limits
  cups-daemon cups-core-drivers  # a private print server for the printing test
  clang libclang-rt-dev     # the suite built with clang too, and the fuzz target
  llvm                      # llvm-symbolizer: function names and lines in crash reports
  poppler-utils             # pdftotext and pdftoppm read the report back in its tests
  lintian man-db            # the package test: Debian's own checks, the manual pages as man shows them
  git                       # the README's commands from a clean clone
  chromium chromium-driver python3-selenium  # kalmor-atelier's page driven in a headless browser
)

case "${1:-run}" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|package|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# The command that installs them without a question, the same whoever runs it.
apt_options=(-q -y -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold)
install_command=(DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" install --no-install-recommends "${missing[@]}")
tell_root_command() {
  echo "Install them as root (for instance after su -), then run this again:" >&2
  echo "  apt-get update && ${install_command[*]}" >&2
}

# sudo resets the environment: the setting that keeps debconf from asking goes
# through env, after sudo.
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env)
elif command -v sudo >/dev/null; then
  as_root=(sudo env)
  # Asked once here (the password, if sudo wants it), so that a refusal is told as such.
  if ! sudo -v; then
    echo "sudo refused to run apt-get for this user; these Debian packages are missing: ${missing[*]}" >&2
    tell_root_command
    exit 1
  fi
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  tell_root_command
  exit 1
fi

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
run_as_root() {
  "${as_root[@]}" "$@" </dev/null >>"$log" 2>&1
}

echo "Installing the missing Debian packages: ${missing[*]}"
if ! run_as_root DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" update || ! run_as_root "${install_command[@]}"; then
  cat "$log" >&2
  echo "The installation failed; the output above says why. The missing packages are:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi
