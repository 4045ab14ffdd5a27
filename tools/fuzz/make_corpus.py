#!/usr/bin/env python3
"""The fuzz targets' inputs, the same each run.

    make_corpus.py seeds            small documents of each reader's own kind, into the checked-in
                                    tests/fuzz/corpus/NAME/
    make_corpus.py large OUTDIR     inputs above 100 kB into OUTDIR/NAME/: long rows, long texts,
                                    many values and documents nested 100 000 levels deep (the build
                                    makes them beside the replays rather than keeping megabytes in
                                    the tree)

The replays in the test suite run both; tools/fuzz/run.sh starts libFuzzer from both.
"""
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "fuzz", "corpus")
DEEP = 100_000


def deep_array(n=DEEP):
    return "[" * n + "]" * n


def deep_object(n=DEEP):
    return '{"a":' * n + "1" + "}" * n


def unclosed(n=DEEP):
    return '{"a":[' * (n // 2)


def big_json_values():
    return "[" + ",".join(f'"x{i}"' if i % 3 else str(i * 1.5) for i in range(30_000)) + "]"


def csv_long_row():
    header = "id,name,reward,weight,flag,big,kind\n"
    return header + "1," + "n" * 200_000 + ",2.5,1,true,9,A\n"


def csv_many_short_rows():
    header = "id,name,reward,weight,flag,big,kind\n"
    return header + "".join(f"{i},\n" for i in range(40_000))


def csv_quoted_field():
    return 'id,name\n1,"' + 'a""b,\n' * 30_000 + '"\n'


SMALL = {
    "csv_reader": {
        "table.csv": "id,name,reward,weight,flag,big,kind\n1,one,0.5,2,true,9000000000,A\n2,\"t,w\"\"o\",1,1,false,1,B\n",
        "missing.csv": "id,name\n1\n,,,,\n",
        "empty.csv": "",
    },
    "kit_csv": {
        "rows.csv": "key,value,type\nads_on,1,int\nname,\"a,b\",string\n",
        "ragged.csv": "a,b,c\n1\n1,2,3,4\n\"open\n",
    },
    "json_record": {
        "save.json": '{"name":"x","cards":[{"suit":2,"rank":13,"flip":true}],"piles":[[1,2],[]],'
                     '"byIndex":{"3":{"suit":1,"rank":4}},"weights":{"a":0.5},"best":7,"scale":2.5,'
                     '"stamp":-9,"small":255}',
        "bad.json": '{"name":5,"cards":"no","best":-1,"small":300,"scale":"x"}',
        "cards.json": '[{"suit":0,"rank":1},{"suit":9,"rank":99},null]',
    },
    "ga_data_save": {
        "save.json": '{"MainLevelStartValue":3,"MainLevelCompleteValue":1,"DailyLevelStartValue":2,'
                     '"DailyLevelCompleteValue":0,"RandomLevelStartValue":9,"RandomLevelCompleteValue":4}',
        "huge.json": '{"MainLevelStartValue":99999999999999,"DailyLevelStartValue":-1.5}',
    },
    "format": {
        "plain.txt": "\x05{0} of {1} at {2:0.00} {3}%",
        "broken.txt": "\x0e{{}}{99}{-1}{0:}{:x}{",
    },
    "kit_params": {
        "pairs.txt": "admob_ids=ca-app-1;own_opts=a=b;flag=1",
        "odd.txt": "=;==;a=;;b",
    },
    "kit_records": {
        "rate.json": '{"lastShowDate":"2026-01-01","showCount":2}',
        "consent.json": '{"confirmed":true,"version":3}',
        "config.json": '{"key":"v","values":[1,2,3]}',
    },
    "remote_settings": {
        "settings.json": '{"entries":{"ads_on":"1","n":5,"o":{"a":1}},"version":2}',
        "flat.json": '{"a":"b","c":[1,2]}',
    },
    "services": {
        "pair.json": '{"appId":"x","requestTimeoutSeconds":30,"allowedHosts":["127.0.0.1"]}\0'
                     '{"requestTimeoutSeconds":-5,"connectTimeoutSeconds":1e9,"keys":{"k":"v"}}',
        "shipped.json": '{"appId":"com.example","watchdogUrl":"https://127.0.0.1/w","plainHttpHosts":["127.0.0.1"]}',
    },
    "watchdog_reply": {
        "reply.json": '{"hit":true,"teu":false}',
        "odd.json": '{"hit":"yes","teu":null}',
        "text.txt": "not a reply",
    },
    "screen_template": {
        "screen.json": '{"name":"Root","components":[{"type":"RectTransform","sizeDelta":[100,50]}],'
                       '"children":[{"name":"Child","components":[{"type":"Image","color":[1,0,0,1]}]}]}',
        "self.json": '{"name":"Loop","children":[{"template":"Prefabs/Fuzz"},{"template":"Prefabs/Other"}]}',
        "bad.json": '{"name":7,"components":[{"type":"NoSuch"},{"type":"Text","fontSize":"big"}],"children":{}}',
    },
}

JSON_TARGETS = ["json_record", "ga_data_save", "kit_records", "remote_settings", "services",
                "watchdog_reply", "screen_template"]

LARGE = {
    "csv_reader": {"big-long-row.csv": csv_long_row, "big-many-rows.csv": csv_many_short_rows,
                   "big-quoted.csv": csv_quoted_field},
    "kit_csv": {"big-long-row.csv": csv_long_row, "big-many-rows.csv": csv_many_short_rows,
                "big-quoted.csv": csv_quoted_field},
    "format": {"big-format.txt": lambda: "\x0d" + "{0}{1:0.000}{12}" * 10_000},
    "kit_params": {"big-pairs.txt": lambda: ";".join(f"k{i}=v{i}" for i in range(20_000))},
}
for name in JSON_TARGETS:
    LARGE.setdefault(name, {})["big-values.json"] = big_json_values

DEEP_INPUTS = {"deep-array.json": deep_array, "deep-object.json": deep_object, "deep-unclosed.json": unclosed}


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(text.encode("utf-8"))


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "seeds":
        for target, files in SMALL.items():
            for name, text in files.items():
                write(os.path.join(ROOT, target), name, text)
        return
    if len(sys.argv) != 3 or sys.argv[1] != "large":
        sys.exit(__doc__)
    out = sys.argv[2]
    for target, files in LARGE.items():
        for name, make in files.items():
            write(os.path.join(out, target), name, make())
    for target in JSON_TARGETS:
        for name, make in DEEP_INPUTS.items():
            write(os.path.join(out, target), name, make())
    write(out, "stamp", "")


if __name__ == "__main__":
    main()
