#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# bash's completion of the command line, as bash-completion runs it: options, the scripts' ids
# after --generate, and the values of the script named after --set, each from the program.
#   completion.sh PROGRAM COMPLETION_FILE
set -uo pipefail
program=$1 file=$2
library=/usr/share/bash-completion/bash_completion
[ -r "$library" ] || { echo "SKIP: bash-completion is not installed"; exit 77; }
# shellcheck source=/dev/null
source "$library"
# shellcheck source=/dev/null
source "$file"
[ "$(complete -p snippetron-ii)" = "complete -F _snippetron_ii snippetron-ii" ] ||
  { echo "FAIL: the file completes no snippetron-ii"; exit 1; }

# Outside a completion that bash runs, compopt has nothing to set.
compopt() { :; }
failed=0
# check LINE EXPECTED: what completing the last word of LINE offers, sorted, one line.
check() {
  local line=$1 expected=$2
  COMP_LINE="$program $line"
  COMP_POINT=${#COMP_LINE}
  read -ra COMP_WORDS <<<"$COMP_LINE"
  [[ $line == *' ' ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _snippetron_ii snippetron-ii "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  if [ "$got" != "$expected " ]; then
    echo "FAIL: '$line' offers '$got', not '$expected '"
    failed=1
  fi
}
check "--ou" "--output"
check "--l" "--list"
check "--h" "--help --help-all"
check "--generate ran" "random-page"
check "--generate d" "date-and-time-stamp dynamic-title-bar"
check "--generate marquee --set " "font-size= message="
check "--generate expand --today --set u" "url="
check "--generate random --set a" "addresses="
check "--generate referrer --set " ""
check "--set " ""
exit $failed
