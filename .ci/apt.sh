# Sourced by the CI scripts: probes for Debian packages and installs the ones
# that are missing. Another process may hold apt's locks: apt waits for them
# (up to 15 minutes) instead of failing. The package lists are updated once
# per CI run, before the first install.

# Whether the Debian package $1 (NAME or NAME:ARCH) is installed.
installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'
}

# Installs the packages named, quietly; shows apt's log when that fails.
apt_install() {
  [ $# -gt 0 ] || return 0
  echo "installing: $*"
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/quorin-apt.XXXXXX")
  if [ -z "${QUORIN_APT_UPDATED:-}" ]; then
    apt-get -o DPkg::Lock::Timeout=900 update -qq >"$log" 2>&1 || {
      tail -n 40 "$log"
      return 1
    }
    export QUORIN_APT_UPDATED=1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
    --no-install-recommends "$@" </dev/null >"$log" 2>&1 || {
    tail -n 40 "$log"
    return 1
  }
  rm -f "$log"
}
