#!/usr/bin/env bash
# Screenshots of the table and every screen and dialog, in six languages, portrait and landscape,
# for looking the interface over by eye.
#
#   tools/screens/shoot.sh OUTDIR [BUILD_DIR]     (BUILD_DIR: the folder holding fernhollow; build/)
#
# Every picture comes from its own headless run of the program on a fresh data folder, seeded
# through the preference store (a game in play, a game one move from finishing itself, one four
# taps from a win, a daily notice that is due) and driven by a script that presses the buttons by
# their names. Files are named ORIENTATION-WxH-HAND-LANG-SCREEN.png; the runs' logs and scripts are
# kept in OUTDIR/runs/ and a run that fails (a button that was not there, a crash) is listed at the
# end. Environment: JOBS (parallel runs, default the number of cores), LANGS (default
# "en de ru ja ko zh"), SCREENS (a space-separated subset of the screen names below).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:?usage: shoot.sh OUTDIR [BUILD_DIR]}
build=${2:-$root/build}
binary=$build/fernhollow
[[ -x $binary ]] || { echo "shoot.sh: no program at $binary (build it first)" >&2; exit 2; }
build=$(cd "$build" && pwd)
binary=$build/fernhollow
mkdir -p "$out"
out=$(cd "$out" && pwd)
runs=$out/runs
rm -rf "$runs"
mkdir -p "$runs"

jobs=${JOBS:-$(nproc)}
langs=${LANGS:-"en de ru ja ko zh"}
# 2026-12-24 12:00 UTC: the same calendar day, clock and deal in every run.
start=1798113600

declare -A language=([en]=English [de]=German [ru]=Russian [ja]=Japanese [ko]=Korean [zh]=ChineseSimplified)
declare -A locale=([en]=en_US.UTF-8 [de]=de_DE.UTF-8 [ru]=ru_RU.UTF-8 [ja]=ja_JP.UTF-8 [ko]=ko_KR.UTF-8
                   [zh]=zh_CN.UTF-8)

# seed DB KIND [KEY=VALUE...]: writes the preference store before the program first opens it.
# KIND: none, playing (a game in play), finishing (draw three, one stock card from the completion
# offer), winning (four kings left to play), notice (no saved game and yesterday's daily notice).
seed() {
    python3 - "$@" <<'EOF'
import json, random, sqlite3, sys

db, kind, extra = sys.argv[1], sys.argv[2], sys.argv[3:]
SUITS = "DHSC"

def cards(text):
    out = []
    for t in text.split():
        out.append({"suit": SUITS.index(t[0].upper()), "rank": int(t[1:]), "flip": t[0].isupper()})
    return out

def pile(index, text):
    return json.dumps({"anchorIndex": index, "cards": cards(text)}, separators=(",", ":"))

def saved(sites, columns, waste, stock, stats):
    keys = {}
    for i, t in enumerate(sites):
        keys["SaveHistory_CardSite_%d" % i] = pile(i, t)
    for i, t in enumerate(columns):
        keys["SaveHistory_CardAnchor_%d" % (7 + i)] = pile(7 + i, t)
    keys["SaveHistory_CardDraw"] = pile(5, waste)
    keys["SaveHistory_CardDeck"] = pile(6, stock)
    keys["SaveHistory_GameType"] = "0"
    keys["SaveHistory_DateTime"] = "12/24/2026"
    keys["Stats"] = json.dumps(stats, separators=(",", ":"))
    return keys

def fill(layout):
    """Face-down cards ('?') are dealt from the cards the layout leaves out, in a fixed order."""
    used = {t.upper() for part in layout for t in part.split() if t != "?"}
    rest = [s + str(r) for s in SUITS for r in range(1, 14) if s + str(r) not in used]
    random.Random(5).shuffle(rest)
    filled = []
    for part in layout:
        words = []
        for t in part.split():
            words.append(rest.pop().lower() if t == "?" else t)
        filled.append(" ".join(words))
    return filled, " ".join(c.lower() for c in rest)

keys = {}
if kind == "playing":
    sites = ["D1 D2", "H1", "S1 S2 S3", ""]
    columns = ["C13 H12 S11 D10", "? S9", "? ? H8 C7", "? ? ? D6", "? ? ? ? C12 D11", "? ? ? ? ? H6", "? ? ? D13"]
    filled, stock = fill(sites + columns + ["C4 H10 S7"])
    keys = saved(filled[:4], filled[4:11], filled[11], stock, {"score": 45, "moves": 18, "timeElapse": 95})
elif kind == "finishing":
    sites = [" ".join(s + str(r) for r in range(1, 12)) for s in SUITS]
    keys = saved(sites, ["D13 S12", "S13 D12", "H13 C12", "C13", "", "", ""], "", "h12",
                 {"score": 500, "moves": 140, "timeElapse": 300})
    keys["cardMode"] = 3
elif kind == "winning":
    sites = [" ".join(s + str(r) for r in range(1, 13)) for s in SUITS]
    keys = saved(sites, ["D13", "H13", "S13", "C13", "", "", ""], "", "",
                 {"score": 480, "moves": 96, "timeElapse": 240})
elif kind == "notice":
    keys["lastDailyNotice"] = "12/23/2026"
elif kind in ("goals", "nowand"):
    # A game in play; the goals of code 1 at three stages: under way, completed, collected.
    sites = ["D1 D2", "H1", "S1 S2 S3", ""]
    columns = ["C13 H12 S11 D10", "? S9", "? ? H8 C7", "? ? ? D6", "? ? ? ? C12 D11", "? ? ? ? ? H6", "? ? ? D13"]
    filled, stock = fill(sites + columns + ["C4 H10 S7"])
    keys = saved(filled[:4], filled[4:11], filled[11], stock, {"score": 45, "moves": 18, "timeElapse": 95})
    def goal(i, progress, done, collected):
        return {"data": {"id": i}, "progress": progress, "isCompleted": done, "isClosing": collected}
    keys["DataUserMissionSave"] = json.dumps({"missions": [goal("12", 7, False, False), goal("14", 2, True, False),
                                                           goal("17", 1, True, True)]}, separators=(",", ":"))
    if kind == "nowand":
        keys["magicWand"] = '{"count":0,"fetchTimesToday":0,"lastFetchTime":0}'
for item in extra:
    k, v = item.split("=", 1)
    keys[k] = int(v) if v.lstrip("-").isdigit() else v

con = sqlite3.connect(db)
con.execute("PRAGMA journal_mode=WAL")
con.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
con.executemany("INSERT OR REPLACE INTO prefs VALUES (?, ?)", keys.items())
con.commit()
con.close()
EOF
}

# job NAME SIZE KIND LANG HAND SCRIPT [KEY=VALUE...]: one run, queued for later; the pairs are
# stored settings beside the language and the hand.
queue=()
job() {
    local name=$1 size=$2 kind=$3 lang=$4 hand=$5 script=$6
    shift 6
    local dir=$runs/$name
    mkdir -p "$dir/data"
    local left=0
    [[ $hand == left ]] && left=1
    if [[ $kind == scene:* ]]; then
        echo "${kind#scene:}" >"$dir/scene"
        kind=playing
    fi
    seed "$dir/data/prefs.sqlite" "$kind" "language=${language[$lang]}" "leftHanded=$left" "$@"
    printf '%s' "$script" >"$dir/script.txt"
    printf '%s\n' "$lang" "$size" >"$dir/args"
    queue+=("$name")
}

run() {
    local name=$1 dir=$runs/$1
    local lang size
    { read -r lang; read -r size; } <"$dir/args"
    local scene=()
    [[ -f $dir/scene ]] && scene=(--assets "$runs/assets" --scene "Prefabs/$(cat "$dir/scene")")
    if LC_ALL= LC_MESSAGES= LANG=${locale[$lang]} "$binary" --headless --size "$size" --data-dir "$dir/data" \
        --seed 5 --start-time "$start" --log-level info --developer --script "$dir/script.txt" "${scene[@]}" \
        >"$dir/log.txt" 2>&1; then
        :
    else
        echo "$name" >>"$runs/failed.txt"
    fi
}

# Dialogs the game has no way to open yet (the rating boxes) are shown over the main screen, each in
# a screen template of its own (the main screen and an overlay canvas holding the dialog) beside a
# copy of the resource folder made of links to the built one.
mkdir -p "$runs/assets"
cp -rs "$build/assets/." "$runs/assets/"
for dialog in UIRateBox UIRateTipBox; do
    cat >"$runs/assets/Prefabs/Shot$dialog.json" <<EOF
{"name": "Shot$dialog",
 "children": [{"name": "MainScene", "template": "Prefabs/MainScene"},
              {"name": "Overlay", "rect": true,
               "components": [{"component": "Canvas", "sortingOrder": 50},
                              {"component": "CanvasScaler", "scaleMode": "scaleWithScreenSize",
                               "screenMatchMode": "shortSide", "referenceResolution": [720, 1280]}],
               "children": [{"name": "$dialog", "template": "Prefabs/$dialog"}]}]}
EOF
done

portrait=(720x1280 1080x2340 1536x2048)
landscape=(1280x720 2340x1080 2048x1536)
orientation() { local w=${1%x*} h=${1#*x}; ((w > h)) && echo landscape || echo portrait; }
shot() { echo "screenshot $out/$(orientation "$1")-$1-$2-$3-$4.png"; }

# The screens: each one SCRIPT run at the window's size. "$size" "$hand" "$lang" name the picture.
screen_script() {
    local screen=$1 size=$2 hand=$3 lang=$4
    s() { shot "$size" "$hand" "$lang" "$screen"; }
    case $screen in
        loading) printf '%s\n' "$(s)" ;;  # the first frame
        ratebox | ratetipbox) printf 'wait 1.5\n%s\n' "$(s)" ;;
        menu) printf 'wait 1.5\npress Game/Button\nwait 1\n%s\n' "$(s)" ;;
        autocomplete) printf 'wait 1.5\npress CardDeck\nwait 1\n%s\n' "$(s)" ;;
        hint) printf 'wait 1.5\npress Hint/Button\nwait 0.3\n%s\n' "$(s)" ;;
        idlehint) printf 'wait 1.5\npress CardDeck\nwait 6.5\n%s\n' "$(s)" ;;
        quit) printf 'wait 1.5\nkey escape\nwait 0.8\n%s\n' "$(s)" ;;
        notice) printf 'wait 2\n%s\n' "$(s)" ;;
        options) printf 'wait 1.5\npress Options/Button\nwait 1\n%s\n' "$(s)" ;;
        languages) printf 'wait 1.5\npress Options/Button\nwait 1\npress wrap/Language\nwait 1\n%s\n' "$(s)" ;;
        themes) printf 'wait 1.5\npress Theme/Button\nwait 1\n%s\n' "$(s)" ;;
        statistics) printf 'wait 1.5\npress Game/Button\nwait 1\npress Box/Statistics\nwait 1.2\n%s\n' "$(s)" ;;
        alert)
            printf 'wait 1.5\npress Game/Button\nwait 1\npress Box/Statistics\nwait 1.2\npress Panel/Reset\nwait 0.8\n%s\n' \
                "$(s)"
            ;;
        victory)
            printf 'wait 1.5\n'
            for c in 7 8 9 10; do printf 'press CardAnchor_%s\nwait 0.5\n' "$c"; done
            printf 'wait 3\n%s\n' "$(s)"
            ;;
        daily) printf 'wait 1.5\npress Daily/Button\nwait 1.2\n%s\n' "$(s)" ;;
        developer) printf 'wait 1.5\nkey ctrl+shift+d\nwait 0.5\n%s\n' "$(s)" ;;
        goals) printf 'wait 3.5\npress Goals/Button\nwait 1\n%s\n' "$(s)" ;;
        goalsguide) printf 'wait 3.5\npress Goals/Button\nwait 1\npress Panel/Help\nwait 1\n%s\n' "$(s)" ;;
        medal) printf 'wait 3.5\npress Goals/Button\nwait 1\npress Goal1/Collect\nwait 2.4\n%s\n' "$(s)" ;;
        fetchwand) printf 'wait 3.5\npress uiMagicWandButton/Button\nwait 1\n%s\n' "$(s)" ;;
        wandreward)
            printf 'wait 3.5\npress uiMagicWandButton/Button\nwait 1\npress Panel/Enabled/Watch\nwait 6.5\n'
            printf 'press Body/CloseButton\nwait 1.5\n%s\n' "$(s)"
            ;;
        cardbacks | cardfaces | backdrops)
            local -A button=([cardbacks]=CardBacks [cardfaces]=CardFaces [backdrops]=Backdrops)
            printf 'wait 1.5\npress Theme/Button\nwait 1\npress Looks/%s\nwait 1.2\n%s\n' "${button[$screen]}" "$(s)"
            ;;
    esac
}
declare -A seed_of=([loading]=none [menu]=playing [autocomplete]=finishing [hint]=playing [idlehint]=playing
                    [quit]=playing [notice]=notice [options]=playing [languages]=playing [themes]=playing
                    [statistics]=playing [alert]=playing [victory]=winning [daily]=playing [cardbacks]=playing
                    [cardfaces]=playing [backdrops]=playing [ratebox]=scene:ShotUIRateBox
                    [ratetipbox]=scene:ShotUIRateTipBox [goals]=goals [goalsguide]=goals [medal]=goals
                    [fetchwand]=nowand [wandreward]=nowand [developer]=playing)
screens=${SCREENS:-"loading menu autocomplete hint idlehint quit notice options languages themes cardbacks cardfaces backdrops
statistics alert victory daily ratebox ratetipbox goals goalsguide medal fetchwand wandreward developer"}
# The goal and wand screens are shot in both hands too.
goal_screens=" goals goalsguide medal fetchwand wandreward "

table_script=$'wait 1.5\npress CardDeck\nwait 1\n'
for lang in $langs; do
    # The table at every size from the start, right- and left-handed: a game in play and one card
    # turned from the stock (no idle hint: the frame would cover a card).
    for hand in right left; do
        for size in "${portrait[@]}" "${landscape[@]}"; do
            job "table-$size-$hand-$lang" "$size" playing "$lang" "$hand" \
                "$table_script$(shot "$size" "$hand" "$lang" table)"$'\n' hint=0
        done
    done
    for screen in $screens; do
        hands=right
        [[ $goal_screens == *" $screen "* ]] && hands="right left"
        for hand in $hands; do
            for size in 720x1280 1280x720; do
                job "$screen-$size-$hand-$lang" "$size" "${seed_of[$screen]}" "$lang" "$hand" \
                    "$(screen_script "$screen" "$size" "$hand" "$lang")"$'\n'
            done
        done
    done
done
# The readable decks (the four-colour deck, the large index and both) on the table in the four
# arrangements and on a narrow tall phone.
for deck in four:fourColorDeck=1 large:largeIndex=1 fourlarge:fourColorDeck=1,largeIndex=1; do
    pairs=${deck#*:}
    for hand in right left; do
        for size in 720x1280 1280x720 600x1600; do
            job "table-${deck%%:*}-$size-$hand" "$size" playing en "$hand" \
                "$table_script$(shot "$size" "$hand" en "table-${deck%%:*}")"$'\n' hint=0 ${pairs//,/ }
        done
    done
done
# The table laid out again as one window takes every shape in turn (a phone turned, a tablet's
# split screen): each picture should match the one started at that size.
for hand in right left; do
    script=$table_script
    for size in "${portrait[@]}" "${landscape[@]}" 720x1280; do
        script+="resize ${size%x*} ${size#*x}"$'\nwait 0.8\n'"$(shot "$size" "$hand" en table-resized)"$'\n'
    done
    job "table-resized-$hand" 720x1280 playing en "$hand" "$script" hint=0
done

echo "shoot.sh: ${#queue[@]} runs, $jobs at a time, into $out"
for name in "${queue[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    run "$name" &
done
wait

shots=$(find "$out" -maxdepth 1 -name '*.png' | wc -l)
echo "shoot.sh: $shots pictures"
if [[ -s $runs/failed.txt ]]; then
    echo "shoot.sh: these runs failed (see runs/NAME/log.txt):"
    sort "$runs/failed.txt" | sed 's/^/  /'
    exit 1
fi
