#!/bin/sh
# Installs what Quillfen needs to build, run and test on Debian 12 (as root).
set -eu
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends \
  build-essential cmake pkg-config git \
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-image-formats-plugins libqt6svg6 \
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n \
  zlib1g-dev libssl-dev libuchardet-dev libpng-dev libjpeg-dev libfuse3-dev fuse3 libzip-dev zip libsecret-1-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  dbus gnome-keyring \
  xvfb xauth xdg-utils python3 tzdata \
  librsvg2-bin desktop-file-utils appstream man-db shared-mime-info binutils \
  >/dev/null
