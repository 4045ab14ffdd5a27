#!/usr/bin/env bash
# Measures the advertising kit in the real program, headless, with the house network:
#   scripts/measure_ads.sh memory N   resident memory after N interstitial cycles (deal, panel, close)
#   scripts/measure_ads.sh nofill S   ad requests per minute of game time over S seconds with no fill
# Uses build/fernhollow and a fresh data folder under /tmp; prints one line of figures.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:?memory N or nofill SECONDS}
count=${2:?}
dir=$(mktemp -d /tmp/fh-measure-ads.XXXXXX)
mkdir -p "$dir/data"
failure=none
[ "$mode" = nofill ] && failure=no_fill
python3 - "$dir" "$mode" "$count" "$failure" <<'PY'
import json, sys
d, mode, n, failure = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
services = {"adsEnabled": True, "remoteSettingsUrl": "", "watchdogUrl": "", "contentServerUrl": "",
            "houseAds": {"all": {"all": {"latency": 0, "failure": failure}}},
            "sampleRemoteSettings": {"ad_provider": "admob=1", "ad_opts": "banner_on=1;full_on=1;rewardedvideo_on=1",
                                     "full_opts_extra": "times=1", "banner_opts": "admob_b=10",
                                     "full_opts": "admob_f=10", "video_opts": "admob_v=10",
                                     "admob_ids": "admob_b=b;admob_f=f;admob_v=v", "app_opts": "ad_loading=0"}}
json.dump(services, open(d + "/data/services.json", "w"))
script = "wait 4\n"
if mode == "memory":
    # The bar's Game button, the menu's Winning Deal, the panel's close button.
    script += "tap 360 1214\nwait 0.5\ntap 220 832\nwait 1\ntap 650 70\nwait 2.5\n" * n + "wait 5\n"
else:
    script += "wait %d\n" % n
open(d + "/run.script", "w").write(script + "quit\n")
PY
./build/fernhollow --headless --size 720x1280 --data-dir "$dir/data" --seed 1 --start-time 2026-06-01T08:00:00Z \
    --script "$dir/run.script" --log-level info > "$dir/log.txt" 2>&1 &
pid=$!
rss=0
while kill -0 "$pid" 2>/dev/null; do
    r=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$r" ] && rss=$r
    sleep 0.3
done
if [ "$mode" = memory ]; then
    echo "cycles=$count shown=$(grep -c 'house ads: admob shows interstitial' "$dir/log.txt") resident=${rss} kB (last reading)"
else
    python3 - "$dir/data/adrequests.jsonl" <<'PY'
import collections, json, sys
per = collections.Counter()
first = None
for line in open(sys.argv[1]):
    utc = json.loads(line)["utc"]
    first = first if first is not None else utc
    per[(utc - first) // 60] += 1
print("requests per minute:", dict(sorted(per.items())), "total", sum(per.values()))
PY
fi
rm -rf "$dir"
