#!/usr/bin/env python3
"""Checks that the game's layers include one way only.

Usage: check_include_layers.py SOURCE_ROOT LAYER... [--compiler CXX --include-roots ROOT...]

The layers are named bottom-up, each a top folder of SOURCE_ROOT. Every #include of a game header
in a layer's files must name a header of its own layer or of one below, by its path from the source
root: a path that climbs with ".." is refused, since it could reach past the include roots. With
--compiler, each layer's include root (the build tree's, in the same order) is also tried: a file
that includes a header of the layer above must fail to compile, because that header cannot be found
from there.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+["<]([^">]+)[">]', re.MULTILINE)


def upward_includes(root, layers):
    rank = {layer: i for i, layer in enumerate(layers)}
    for layer in layers:
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for included in INCLUDE.findall(path.read_text(errors="replace")):
                if ".." in included.split("/"):
                    yield f"{path.relative_to(root)}: includes {included} (a path that climbs out of the include roots)"
                    continue
                target = included.split("/")[0]
                if target in rank and rank[target] > rank[layer]:
                    yield f"{path.relative_to(root)}: includes {included} ({target} is above {layer})"


def any_header(root, layer):
    return next(p for p in sorted((root / layer).rglob("*.h"))).relative_to(root).as_posix()


def visible_upwards(root, layers, compiler, include_roots):
    with tempfile.TemporaryDirectory() as work:
        probe = pathlib.Path(work) / "probe.cpp"
        for lower, higher, include_root in zip(layers, layers[1:], include_roots):
            header = any_header(root, higher)
            probe.write_text(f'#include "{header}"\n')
            run = subprocess.run([compiler, "-fsyntax-only", "-I", include_root, str(probe)],
                                 capture_output=True, text=True)
            # GCC and clang word it differently; both name the header that was not found.
            not_found = f"{header}: No such file" in run.stderr or f"'{header}' file not found" in run.stderr
            if run.returncode == 0 or not not_found:
                yield f"{lower}'s include root {include_root} reaches {header}"


def main(argv):
    args = argv[1:]
    probe_args = []
    if "--compiler" in args:
        at = args.index("--compiler")
        args, probe_args = args[:at], args[at + 1:]
    root, layers = pathlib.Path(args[0]), args[1:]
    problems = list(upward_includes(root, layers))
    if probe_args:
        compiler, flag, *include_roots = probe_args
        if flag != "--include-roots" or len(include_roots) != len(layers):
            sys.exit("--compiler CXX --include-roots needs one include root per layer")
        problems += visible_upwards(root, layers, compiler, include_roots)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
