# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks that run Windows programs: a private Wine prefix in a
# temporary folder. The caller's exit trap calls zb_stop_wine, which ends
# that prefix's Wine server and removes the prefix.

zb_wine_prefix=""

zb_start_wine() {
  command -v wine >/dev/null ||
    { echo "wine is missing (packages wine and wine64)" >&2; return 1; }
  export WINEPREFIX WINEDEBUG=-all WINEARCH=win64
  # Console programs only: no prompts to install Wine's .NET and HTML engines.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  zb_wine_prefix=$(mktemp -d); WINEPREFIX=$zb_wine_prefix
  wineboot -i >/dev/null 2>&1 || { echo "wineboot failed" >&2; return 1; }
}

zb_stop_wine() {
  [[ -n "$zb_wine_prefix" ]] || return 0
  WINEPREFIX=$zb_wine_prefix wineserver -k 2>/dev/null || true
  WINEPREFIX=$zb_wine_prefix wineserver -w 2>/dev/null || true
  rm -rf "$zb_wine_prefix"
  zb_wine_prefix=""
}
