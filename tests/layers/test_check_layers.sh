#!/usr/bin/env bash
# The include check on two small trees: one that keeps to its layer map, and one that breaks it
# in every way the check knows (up, beside, a layer reached only through another, Qt in the kernel,
# a directory outside the map), each
# reported with file, line and include.
set -u
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../../scripts/check-layers
failed=0

out=$("$check" "$here/clean" 2>&1)
rc=$?
if [ $rc -ne 0 ] || [ -n "$out" ]; then
  echo "clean tree: expected success without output, got status $rc:"
  echo "$out"
  failed=1
fi

out=$("$check" "$here/wrong" 2>/dev/null)
rc=$?
if [ $rc -ne 1 ]; then
  echo "wrong tree: expected status 1, got $rc"
  failed=1
fi
if ! diff -u "$here/wrong/expected.txt" <(printf '%s\n' "$out"); then
  echo "wrong tree: the report differs from expected.txt"
  failed=1
fi
exit $failed
