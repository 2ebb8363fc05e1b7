# Sourced by the scripts that must run on Debian 13: the Windows build needs this machine's Qt tools
# in the version of the Qt it builds for Windows, Debian 13's.
#   run_on_debian13 SCRIPT [ARGUMENT...]  returns on Debian 13; on another release runs the script
#                                         again, with its arguments, in the Debian 13 root of
#                                         scripts/run-in-debian.sh, on this checkout, so that what
#                                         it makes stays here
run_on_debian13() {
  [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 13 ] || return 0
  local checkout script
  checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  script=$(realpath --relative-to="$checkout" "$1")
  shift
  exec "$checkout/scripts/run-in-debian.sh" 13 --this-checkout "$script" "$@"
}
