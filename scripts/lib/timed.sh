# Sourced by the scripts that print how long each of their steps took.
#   timed LABEL COMMAND [ARGUMENT...]  runs the command, then prints "LABEL: COMMAND took N s"
timed() {
  local label=$1 start=$SECONDS
  shift
  "$@"
  echo "$label: $* took $((SECONDS - start)) s"
}
