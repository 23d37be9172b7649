#!/usr/bin/env bash
# Installs the Debian packages the tree needs, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qtbase5-dev libqt5svg5-dev qttools5-dev-tools qttools5-dev
  libspdlog-dev libfmt-dev libsqlite3-dev sqlite3 rapidjson-dev libsqlitecpp-dev libunwind-dev
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  xvfb xauth fonts-wqy-microhei rime-data-pinyin-simp qttranslations5-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
