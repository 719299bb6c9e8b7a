# Sourced by the port's scripts: apt pointed at one Debian suite's arm64 and
# armhf packages (bullseye, Debian 11, for the handhelds' older systems;
# bookworm, with its sources) through a private sources list, package lists
# and cache in one folder, so that the machine's own apt set-up (its suites,
# its architectures) stays as it is.
#   port_apt_init FOLDER SUITE   writes the set-up, fetches the lists (once a day)
#   port_apt ARGS...       apt-get with that set-up, for PORT_APT_ARCH (arm64
#                          or armhf) as if it were this machine's own
#   port_apt_cache ARGS... apt-cache with that set-up
PORT_APT_MIRROR=${PORT_APT_MIRROR:-http://deb.debian.org/debian}

port_apt_init() {
  PORT_APT_DIR=$(mkdir -p "$1" && cd "$1" && pwd)
  local suite=$2
  mkdir -p "$PORT_APT_DIR/lists/partial" "$PORT_APT_DIR/cache/archives/partial" "$PORT_APT_DIR/etc/preferences.d"
  cat >"$PORT_APT_DIR/etc/sources.list.new" <<SOURCES
deb [arch=arm64,armhf signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $PORT_APT_MIRROR $suite main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $PORT_APT_MIRROR $suite main
SOURCES
  local fresh=
  if cmp -s "$PORT_APT_DIR/etc/sources.list.new" "$PORT_APT_DIR/etc/sources.list" &&
    [ -n "$(find "$PORT_APT_DIR/lists.stamp" -mmin -1440 2>/dev/null)" ]; then
    fresh=1
  fi
  mv "$PORT_APT_DIR/etc/sources.list.new" "$PORT_APT_DIR/etc/sources.list"
  if [ -z "$fresh" ]; then
    port_apt update -qq
    touch "$PORT_APT_DIR/lists.stamp"
  fi
}

port_apt_options() {
  PORT_APT_OPTIONS=(
    -o Dir::Etc::SourceList="$PORT_APT_DIR/etc/sources.list"
    -o Dir::Etc::SourceParts=/dev/null
    -o Dir::Etc::PreferencesParts="$PORT_APT_DIR/etc/preferences.d"
    -o Dir::State::Lists="$PORT_APT_DIR/lists"
    -o Dir::Cache="$PORT_APT_DIR/cache"
    -o Dir::State::status=/dev/null
    # The target's packages as if it were the machine's own architecture.
    -o APT::Architecture="${PORT_APT_ARCH:-arm64}"
    -o APT::Architectures::="${PORT_APT_ARCH:-arm64}"
    -o APT::Sandbox::User="$(id -un)"
    -o Acquire::Languages=none
  )
}

port_apt() {
  port_apt_options
  apt-get "${PORT_APT_OPTIONS[@]}" "$@"
}

port_apt_cache() {
  port_apt_options
  apt-cache "${PORT_APT_OPTIONS[@]}" "$@"
}
