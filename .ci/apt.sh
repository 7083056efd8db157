# Sourced by the CI scripts: probes for Debian packages and installs the ones
# that are missing. Another process may hold apt's locks: apt waits for them
# (up to 15 minutes) instead of failing. The package lists are updated before
# the first install, once per script, or once per CI run where .ci/run names a
# stamp file in QUORIN_APT_STAMP (empty until the lists are updated).

# Whether the Debian package $1 (NAME or NAME:ARCH) is installed.
installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'
}

# Without an argument: whether the package lists are up to date. With "yes"
# or "no": records that they are, or are not (after a new architecture).
apt_lists_updated() {
  if [ $# -eq 0 ]; then
    [ -n "${QUORIN_APT_STAMP:-}" ] && [ -s "$QUORIN_APT_STAMP" ] && return 0
    [ -n "${quorin_apt_updated:-}" ]
    return
  fi
  quorin_apt_updated=
  [ "$1" = yes ] && quorin_apt_updated=1
  if [ -n "${QUORIN_APT_STAMP:-}" ]; then
    if [ "$1" = yes ]; then echo updated >"$QUORIN_APT_STAMP"; else : >"$QUORIN_APT_STAMP"; fi
  fi
  return 0
}

# Installs the packages named, quietly; shows apt's log when that fails.
apt_install() {
  [ $# -gt 0 ] || return 0
  echo "installing: $*"
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/quorin-apt.XXXXXX")
  if ! apt_lists_updated; then
    apt-get -o DPkg::Lock::Timeout=900 update -qq >"$log" 2>&1 || {
      tail -n 40 "$log"
      return 1
    }
    apt_lists_updated yes
  fi
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
    --no-install-recommends "$@" </dev/null >"$log" 2>&1 || {
    tail -n 40 "$log"
    return 1
  }
  rm -f "$log"
}
