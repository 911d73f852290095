#!/usr/bin/env bash
# Points section [Online] of a profile at the publisher's service:
#   tools/set-online-profile.sh PROFILE BASE-ADDRESS
# "Site" becomes the base address and "Host" its host; the rest of the file
# is kept. The profile is replaced through a temporary file and a rename.
set -euo pipefail
profile="$1"
site="$2"
host="${site#*://}"
host="${host%%/*}"
host="${host%:*}"
touch "$profile"
temporary="$(mktemp "$(dirname "$profile")/.profile.XXXXXX")"
awk -v site="$site" -v host="$host" '
  function settings() { printf "Site=%s\r\nHost=%s\r\n", site, host; written = 1 }
  {
    line = $0; sub(/\r$/, "", line)
    if (line ~ /^\[/) {
      if (inOnline && !written) settings()
      inOnline = (tolower(line) == "[online]")
      print line "\r"; next
    }
    if (inOnline && tolower(line) ~ /^[ \t]*(site|host)[ \t]*=/) next
    print line "\r"
  }
  END {
    if (!written) { if (!inOnline) printf "[Online]\r\n"; settings() }
  }' "$profile" > "$temporary"
chmod --reference="$profile" "$temporary"
mv "$temporary" "$profile"
