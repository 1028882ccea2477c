#!/usr/bin/env bash
# appstreamcli validate, without the net, on an AppStream metainfo file, every finding counting
# but one the game cannot mend yet: it has no home page. AppStream 1.0 warns of that
# (url-homepage-missing), and an older appstreamcli refuses to override a tag it does not know.
#   validate-metainfo.sh <metainfo file>
set -euo pipefail

major=$(appstreamcli --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')
override=()
[ "${major:-0}" -lt 1 ] || override=(--override=url-homepage-missing=info)
appstreamcli validate --no-net "${override[@]}" "$1"
