#!/usr/bin/env python3
"""Fails when two source folders depend on each other (directly or through others), by their
#include lines or by the libraries their CMakeLists link, or when the engine or the kit includes
a game header. Usage: check_layers.py SOURCE_ROOT"""
import os
import re
import sys

ENGINE_AND_KIT = ("engine/", "sdk/")
GAME = ("table", "game", "stats", "daily", "goals", "settings", "presentation", "app")
LEAVES = ("tests", "bench", "build", ".git", "assets", "scripts", "cmake")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
LIBRARY = re.compile(r"fh_library\(\s*(\w+)(.*?)\)", re.S)


def unit_of(path):
    """The folder a file or an include belongs to: engine/core, sdk/ads, table, tools/solver..."""
    parts = path.split("/")
    if parts[0] in ("engine", "sdk", "tools") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0] if len(parts) > 1 else None


def scan(root):
    edges = {}
    wrong = []
    libraries = {}
    lib_deps = {}
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root).replace(os.sep, "/")
        if rel.split("/")[0] in LEAVES or rel.startswith("build"):
            dirs[:] = []
            continue
        for name in files:
            path = (rel + "/" + name) if rel != "." else name
            full = os.path.join(folder, name)
            if name == "CMakeLists.txt":
                text = open(full, encoding="utf-8").read()
                for m in LIBRARY.finditer(text):
                    libraries[m.group(1)] = unit_of(path)
                    lib_deps[m.group(1)] = re.findall(r"\b(\w+)\b", m.group(2))
                continue
            if not name.endswith((".h", ".cpp")):
                continue
            src = unit_of(path)
            if not src:
                continue
            for inc in INCLUDE.findall(open(full, encoding="utf-8", errors="replace").read()):
                dst = unit_of(inc)
                if not dst or dst == src or not os.path.exists(os.path.join(root, inc)):
                    continue
                edges.setdefault(src, set()).add(dst)
                if src.startswith(ENGINE_AND_KIT) and dst.split("/")[0] in GAME:
                    wrong.append(f"{path} includes the game header {inc}")
    for lib, deps in lib_deps.items():
        for d in deps:
            if d in libraries and libraries[d] != libraries[lib]:
                edges.setdefault(libraries[lib], set()).add(libraries[d])
    return edges, wrong


def cycles(edges):
    """Strongly connected components with more than one folder (Tarjan)."""
    index, low, stack, on, out, counter = {}, {}, [], set(), [], [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(sorted(comp))

    for v in sorted(set(edges) | {w for ws in edges.values() for w in ws}):
        if v not in index:
            visit(v)
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    edges, wrong = scan(root)
    problems = list(wrong)
    for comp in cycles(edges):
        links = [f"{a} -> {b}" for a in comp for b in sorted(edges.get(a, ())) if b in comp]
        problems.append("folders depend on each other: " + ", ".join(comp) + " (" + "; ".join(links) + ")")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
