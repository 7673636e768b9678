# SPDX-License-Identifier: MIT
"""Objects that link in a cycle: for each object, is there a chain of
undefined symbols, each defined in another of the objects, that leads back
to it? Run as: python3 objectcycles.py NM OBJECT...

Prints one line per object, "ok" or the chain that closes its cycle with
the symbol each step needs, then the count; exits with 1 when any object is
in a cycle."""
import subprocess
import sys
from pathlib import Path

UNDEFINED = {"U", "w", "v"}  # undefined, and weak references that may stay so


def symbols(nm, path):
    """The symbols the object at `path` defines and those it leaves undefined."""
    listing = subprocess.run([nm, "-P", path], check=True, capture_output=True, text=True).stdout
    defined, undefined = set(), set()
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) >= 2 and not fields[0].startswith("."):
            (undefined if fields[1] in UNDEFINED else defined).add(fields[0])
    return defined, undefined


def needs(nm, objects):
    """For each object, the other objects that define what it leaves
    undefined, each with one such symbol."""
    table = {path: symbols(nm, path) for path in objects}
    edges = {}
    for path, (_, undefined) in table.items():
        edges[path] = {}
        for symbol in sorted(undefined):
            for other, (defined, _) in table.items():
                if other != path and symbol in defined:
                    edges[path].setdefault(other, symbol)
    return edges


def chain_back(edges, start):
    """Steps (object, symbol) of a chain from `start` back to it, or None."""
    seen = set()
    stack = [(start, [])]
    while stack:
        here, steps = stack.pop()
        for there, symbol in edges[here].items():
            if there == start:
                return steps + [(start, symbol)]
            if there not in seen:
                seen.add(there)
                stack.append((there, steps + [(there, symbol)]))
    return None


def main(nm, objects):
    edges = needs(nm, objects)
    knotted = 0
    for path in objects:
        chain = chain_back(edges, path)
        if chain is None:
            print(f"ok: {Path(path).name}")
            continue
        knotted += 1
        steps = " -> ".join(f"{Path(there).name} ({symbol})" for there, symbol in chain)
        print(f"cycle: {Path(path).name} -> {steps}")
    print(f"{len(objects)} objects, {knotted} in a cycle")
    return 1 if knotted else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: objectcycles.py NM OBJECT...")
    sys.exit(main(sys.argv[1], sys.argv[2:]))
