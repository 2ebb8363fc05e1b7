# Sourced first by every command of scripts/, before it reads its arguments: with --help or -h, the
# script prints its opening comment, which says what it does and how it is called, and ends.
case ${1:-} in
--help | -h)
  sed -n '2,/^[^#]/ { /^#/ { s/^# \{0,1\}//; p } }' "$0"
  exit 0
  ;;
esac
