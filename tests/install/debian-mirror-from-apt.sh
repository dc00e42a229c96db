#!/bin/sh
# packaging/debian-mirror.sh on made-up apt folders: the mirror it picks for bookworm, and its one
# line of failure when there is none. Usage: debian-mirror-from-apt.sh PATH/TO/debian-mirror.sh
set -eu
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME URI: the folder $work/NAME gives URI.
expect() {
  got=$(ZOLT_APT_ETC="$work/$1" bash "$script" bookworm) || got="(failed)"
  if [ "$got" = "$2" ]; then echo "ok   $1: $got"; else
    echo "FAIL $1: got $got, expected $2"; failures=$((failures + 1)); fi
}

# deb822: a security stanza, a deb-src one and a disabled one come first; the one that counts
# lists a file: URI first and its http one on a folded line; a later stanza does not count.
mkdir -p "$work/deb822/sources.list.d"
cat > "$work/deb822/sources.list.d/debian.sources" <<'EOF'
# made-up mirrors
Types: deb
URIs: http://security.example.org/debian-security
Suites: bookworm-security
Components: main

Types: deb-src
URIs: http://source.example.org/debian
Suites: bookworm
Components: main

Types: deb
URIs: http://disabled.example.org/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb deb-src
URIs: file:/srv/local-mirror
 http://mirror.example.org/debian https://second.example.org/debian
Suites: bookworm bookworm-updates
Components: main

Types: deb
URIs: http://later.example.org/debian
Suites: bookworm
Components: main
EOF
expect deb822 http://mirror.example.org/debian

# One-line sources.list, reached because the only .sources has deb-src alone: deb-src first, a
# cdrom, a commented-out line, a security entry, then an entry with an options bracket.
mkdir -p "$work/classic/sources.list.d"
printf 'Types: deb-src\nURIs: http://source.example.org/debian\nSuites: bookworm\n' \
  > "$work/classic/sources.list.d/source.sources"
cat > "$work/classic/sources.list" <<'EOF'
deb-src http://source.example.org/debian bookworm main
deb cdrom:[Debian GNU/Linux 12.0.0 _Bookworm_ - Official amd64 DVD Binary-1]/ bookworm main
# deb http://commented.example.org/debian bookworm main
deb http://security.example.org/debian-security bookworm-security main
deb [ arch=amd64 signed-by=/usr/share/keyrings/a.gpg ] https://mirror.example.org/debian bookworm main
deb http://later.example.org/debian bookworm main
EOF
expect classic https://mirror.example.org/debian

# Nothing at all: no output, exactly one line on standard error, a failing status.
mkdir -p "$work/none"
if ZOLT_APT_ETC="$work/none" bash "$script" bookworm > "$work/out" 2> "$work/err"; then
  echo "FAIL none: succeeded"; failures=$((failures + 1))
elif [ -s "$work/out" ] || [ "$(wc -l < "$work/err")" -ne 1 ] ||
     ! grep -q DEBIAN_MIRROR "$work/err"; then
  echo "FAIL none: output $(cat "$work/out"), error $(cat "$work/err")"; failures=$((failures + 1))
else
  echo "ok   none: $(cat "$work/err")"
fi

[ "$failures" -eq 0 ]
