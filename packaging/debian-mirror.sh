#!/usr/bin/env bash
# Prints the Debian mirror that this machine's apt uses for SUITE, for debootstrap to make a
# fresh root from: the first http(s) URI of an enabled `deb` entry that lists SUITE itself, read
# from sources.list.d/*.sources (deb822, several stanzas, several URIs), then from sources.list and
# sources.list.d/*.list (one line each: `deb [options] URI SUITE COMPONENT...`). Passed over:
# comments, deb-src, stanzas with `Enabled: no`, other suites (so no security or third-party
# archive), and URIs other than http(s), such as cdrom: or file:, that a fresh root cannot use.
# Fails with one line on standard error when there is none.
# Usage: debian-mirror.sh SUITE. ZOLT_APT_ETC reads another folder than /etc/apt (for tests).
set -euo pipefail
suite=${1:?usage: debian-mirror.sh SUITE}
etc=${ZOLT_APT_ETC:-/etc/apt}

shopt -s nullglob
deb822=("$etc"/sources.list.d/*.sources)
oneline=()
for f in "$etc"/sources.list "$etc"/sources.list.d/*.list; do
  if [ -f "$f" ]; then oneline+=("$f"); fi
done

found=""
if [ ${#deb822[@]} -gt 0 ]; then
  found=$(awk -v suite="$suite" '
    function has(list, word,   n, i, w) {
      n = split(list, w)
      for (i = 1; i <= n; i++) if (w[i] == word) return 1
      return 0
    }
    function stanza_end(   n, i, u) {
      if (has(field["types"], "deb") && has(field["suites"], suite) &&
          tolower(field["enabled"]) !~ /^ *no *$/) {
        n = split(field["uris"], u)
        for (i = 1; i <= n; i++) if (u[i] ~ /^https?:\/\//) { print u[i]; done = 1; exit }
      }
      split("", field); name = ""
    }
    FNR == 1        { stanza_end() }
    /^[ \t]*#/      { next }
    /^[ \t]*$/      { stanza_end(); next }
    /^[ \t]/        { if (name != "") field[name] = field[name] " " $0; next }  # folded line
    index($0, ":")  { name = tolower(substr($0, 1, index($0, ":") - 1))
                      field[name] = substr($0, index($0, ":") + 1) }
    END             { if (!done) stanza_end() }
  ' "${deb822[@]}")
fi
if [ -z "$found" ] && [ ${#oneline[@]} -gt 0 ]; then
  found=$(awk -v suite="$suite" '
    $1 == "deb" {
      i = 2
      if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }  # [ options ]
      if ($i ~ /^https?:\/\// && $(i + 1) == suite) { print $i; exit }
    }
  ' "${oneline[@]}")
fi

if [ -z "$found" ]; then
  echo "no Debian mirror: DEBIAN_MIRROR is unset and no deb entry for $suite in the apt sources" \
    "of $etc has an http(s) URI; set DEBIAN_MIRROR to a mirror's URL" >&2
  exit 1
fi
echo "$found"
