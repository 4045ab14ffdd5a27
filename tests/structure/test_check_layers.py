#!/usr/bin/env python3
"""The layer check itself: it must see cycles through other folders, cycles made by linked
libraries, and the engine or kit reaching into the game."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return root


def problems(files):
    edges, wrong = check_layers.scan(tree(files))
    return wrong, check_layers.cycles(edges)


class LayerCheck(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("one direction is fine",
             {"table/A.h": '#include "stats/B.h"\n', "stats/B.h": ""}, 0, 0),
            ("a cycle through a third folder",
             {"table/A.h": '#include "stats/B.h"\n', "stats/B.h": '#include "game/C.h"\n',
              "game/C.h": '#include "table/A.h"\n'}, 0, 1),
            ("a cycle made by linked libraries",
             {"table/A.h": '#include "game/C.h"\n', "game/C.h": "",
              "table/CMakeLists.txt": "fh_library(t DEPS g)\n",
              "game/CMakeLists.txt": "fh_library(g DEPS t)\n"}, 0, 1),
            ("the kit includes a game header",
             {"sdk/ads/A.h": '#include "settings/S.h"\n', "settings/S.h": ""}, 1, 0),
            ("the engine includes a game header",
             {"engine/core/A.cpp": '#include "table/T.h"\n', "table/T.h": ""}, 1, 0),
            ("includes of missing files and system headers are ignored",
             {"engine/core/A.cpp": '#include "table/Gone.h"\n#include <vector>\n'}, 0, 0),
        ]
        for name, files, wrong, loops in cases:
            with self.subTest(name):
                w, c = problems(files)
                self.assertEqual(len(w), wrong, w)
                self.assertEqual(len(c), loops, c)


if __name__ == "__main__":
    unittest.main()
