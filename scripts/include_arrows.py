#!/usr/bin/env python3
"""Prints the include arrows between folders of game/ that run up a floor, and how many folder
pairs sit in an include loop. Floors, lowest first, as game/CMakeLists.txt builds them: vocabulary;
the model; the interface; scenes; the program. The build refuses an arrow up a floor; this shows
them on any tree, an older one too."""
import os
import re
import sys
from collections import defaultdict
from itertools import combinations

FLOORS = {
    "vocabulary": 0,
    "architecture": 1, "common": 1, "creatures": 1, "definitions": 1, "inventory": 1, "world": 1,
    "screen_manager": 2, "ui": 2, "screens": 2, "screens/tutorial": 2,
    "scenes": 3, "program": 4,
}
FLOOR_NAMES = ["vocabulary", "model", "interface", "scenes", "program"]
# A subfolder that is a folder of its own rather than part of its parent.
OWN_FOLDERS = ("screens/tutorial",)
INCLUDE = re.compile(r'^\s*#\s*include\s*"game/([^"]+)"', re.MULTILINE)


def folder_of(path_in_game):
    for own in OWN_FOLDERS:
        if path_in_game.startswith(own + "/"):
            return own
    return path_in_game.split("/", 1)[0]


def read_arrows(game_root):
    arrows = defaultdict(list)  # (from folder, to folder) -> [(file, included)]
    for directory, _, files in os.walk(game_root):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(directory, name)
            source = os.path.relpath(path, game_root)
            if "/" not in source:
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                if "/" not in included:
                    continue
                start, end = folder_of(source), folder_of(included)
                if start != end:
                    arrows[(start, end)].append((source, included))
    return arrows


def strongly_connected(nodes, edges):
    """Tarjan's algorithm: the components of the folder graph."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in edges[node]:
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            components.append(sorted(component))

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return components


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "game")
    arrows = read_arrows(root)
    unknown = sorted({f for pair in arrows for f in pair if f not in FLOORS})
    if unknown:
        print("folders without a floor: " + ", ".join(unknown))
    floor = lambda folder: FLOORS.get(folder, -1)
    upward = sorted((pair for pair in arrows if floor(pair[0]) < floor(pair[1])),
                    key=lambda p: (floor(p[0]), p[0], p[1]))
    print(f"include arrows that run up a floor: {len(upward)} of {len(arrows)} folder arrows")
    for start, end in upward:
        files = arrows[(start, end)]
        print(f"  {start} ({FLOOR_NAMES[floor(start)]}) -> {end} ({FLOOR_NAMES[floor(end)]}): "
              f"{len(files)} include(s), e.g. {files[0][0]} includes game/{files[0][1]}")
    model_into_interface = [p for p in upward if floor(p[0]) == 1 and floor(p[1]) == 2]
    print(f"arrows from the model folders into the interface folders: {len(model_into_interface)}")

    nodes = {f for pair in arrows for f in pair}
    edges = defaultdict(set)
    for start, end in arrows:
        edges[start].add(end)
    loops = [c for c in strongly_connected(nodes, edges) if len(c) > 1]
    pairs = sum(len(list(combinations(c, 2))) for c in loops)
    print(f"folder pairs caught in an include loop: {pairs}")
    for component in loops:
        print("  loop: " + ", ".join(component))
    return 1 if model_into_interface else 0


if __name__ == "__main__":
    sys.exit(main())
