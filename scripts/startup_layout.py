"""Writes the linker script that gathers the code a headless start runs into one place.

Usage: startup_layout.py LINK_MAP OUTPUT PROFILE...

LINK_MAP is the map of the linked program, each PROFILE a callgrind profile of a run of that
program taken with --dump-instr=yes --compress-strings=no --compress-pos=no. Every code section
(one per function) holding an instruction a run executed is listed, by name, so a later link puts
them side by side even after the code around them has changed: those of the first profile first,
by name, then those only a later profile ran.
"""
import bisect
import fnmatch
import os
import re
import sys

HEADER = """\
/* The code a headless start runs, one section per function, gathered at the front of the program's
   code so that a start touches few of its pages. Written by scripts/startup_layout.sh; a function
   missing here only costs memory, never correctness. */
SECTIONS {
  .text.boot : {
"""
# Every start runs main and the static initialisers, so they are listed by pattern: new ones join
# without a new profile.
ALWAYS_RUN = [".text.startup", ".text.startup.*", ".text.unlikely._GLOBAL__sub_I_*"]
FOOTER = """\
  }
}
INSERT BEFORE .text;
"""

# A map line that names an input section, with its address and size when they fit on the line.
SECTION_LINE = re.compile(r"^ (\.text\S*)(?:\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+\S.*)?$")
PLACEMENT_LINE = re.compile(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+\S")


def code_sections(map_path):
    """Sorted (start, size, name) of the input code sections the link placed."""
    sections = []
    pending = None
    in_layout = False
    with open(map_path) as f:
        for line in f:
            if not in_layout:
                in_layout = line.startswith("Linker script and memory map")
                continue
            if pending is not None:
                placed = PLACEMENT_LINE.match(line)
                if placed:
                    sections.append((int(placed.group(1), 16), int(placed.group(2), 16), pending))
                pending = None
                continue
            named = SECTION_LINE.match(line)
            if not named:
                continue
            if named.group(2) is None:
                pending = named.group(1)  # a long name puts the address on the next line
            else:
                sections.append((int(named.group(2), 16), int(named.group(3), 16), named.group(1)))
    sections.sort()
    return sections


def executed_addresses(profile_path, program_name):
    """Instruction addresses the profile records inside the program itself (not its libraries),
    and how many it could place in no object at all."""
    addresses = set()
    unplaced = 0
    owner = None
    with open(profile_path) as f:
        for line in f:
            if line.startswith("ob="):
                name = line[3:].strip()
                owner = "program" if os.path.basename(name) == program_name else ("none" if name == "???" else "other")
            elif line.startswith("0x"):
                if owner == "program":
                    addresses.add(int(line.split(None, 1)[0], 16))
                elif owner == "none":
                    unplaced += 1
    return addresses, unplaced


def executed_sections(sections, addresses):
    starts = [s[0] for s in sections]
    names = set()
    for address in addresses:
        i = bisect.bisect_right(starts, address) - 1
        if i >= 0 and address < sections[i][0] + sections[i][1]:
            names.add(sections[i][2])
    # A plain .text comes from objects built without a section per function; it cannot be moved.
    names.discard(".text")
    return sorted(n for n in names if not any(fnmatch.fnmatchcase(n, p) for p in ALWAYS_RUN))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    map_path, output = sys.argv[1], sys.argv[2]
    program_name = os.path.basename(map_path[: -len(".map")] if map_path.endswith(".map") else map_path)
    sections = code_sections(map_path)
    if not sections:
        sys.exit(f"{map_path}: no code sections found; is it a link map?")
    # The first profile's code comes first, then what only later ones ran: a start like the first
    # profile then touches only the front of the list.
    names = []
    for profile in sys.argv[3:]:
        found, unplaced = executed_addresses(profile, program_name)
        # Code the profiler could not place (outside the usual text section) would be lost.
        if unplaced > len(found):
            sys.exit(f"{profile}: most code lies in no known object; profile a program in the linker's own order")
        listed = set(names)
        names += [n for n in executed_sections(sections, found) if n not in listed]
    if not names:
        sys.exit(f"the profiles record no code of {program_name}")
    with open(output, "w") as out:
        out.write(HEADER)
        out.write(f"    *({' '.join(ALWAYS_RUN)})\n")
        for name in names:
            out.write(f"    *({name})\n")
        out.write(FOOTER)
    print(f"{output}: {len(names)} functions", file=sys.stderr)


if __name__ == "__main__":
    main()
