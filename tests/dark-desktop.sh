#!/bin/sh
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the command with qt6ct's dark colour scheme as the desktop's palette, set in the fresh
# XDG_CONFIG_HOME that own-home.sh made.
#   dark-desktop.sh COMMAND [ARGUMENT...]
set -e
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\n' \
  >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
exec "$@"
