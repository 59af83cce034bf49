#!/usr/bin/env python3
"""Shares of a node draw's time, from `perf script` output of a node_draw_bench run.

Takes the samples whose call chain holds BM_NodeDraw and files each by the library of its
innermost frame that belongs to a known part (libc and kernel frames go to the caller that
asked for them). See bench/README.md for the perf command.

    perf script -i node.perf | bench/profile_shares.py
"""
import collections
import re
import sys

GL = ("swrast_dri", "libglapi", "libGLdispatch", "libOpenGL", "libLLVM", "[JIT]")
HOST = ("libOpenMaya", "libFoundation", "libstdc++")
MODULE = "vistrel_win_"


def library(frame):
    found = re.search(r"\(([^()]*)\)\s*$", frame)
    return found.group(1) if found else ""


def symbol(frame):
    parts = frame.split(" ", 1)
    return parts[1] if len(parts) == 2 else frame


def part_of(frames):
    text = " ".join(frames)
    if "vistrelNode::draw" not in text:
        if "swrast" in text or "glFinish" in text:
            return "GL, in glFinish (rasterization)"
        if "HostSession::draw" in text:
            return "host: its draw call around the node"
        return "benchmark loop"
    for frame in frames:
        lib = library(frame)
        name = symbol(frame)
        if any(g in lib for g in GL):
            return "GL, in drawFrustum"
        if any(h in lib for h in HOST):
            if "MPoint" in name or "MMatrix" in name:
                return "geometry (host point products)"
            return "host: plug reads and function sets"
        if MODULE in lib:
            if "drawFrustum" in name:
                return "GL, in drawFrustum"
            if "computeLocalFrustumPoints" in name:
                return "geometry (frustum corners)"
            return "module's draw, its own code"
        if "node_draw_bench" in lib:
            return "host: the view (beginGL, endGL)"
    return "unattributed"


def main():
    parts = collections.Counter()
    for block in sys.stdin.read().split("\n\n"):
        lines = [line.strip() for line in block.strip().splitlines()]
        frames = lines[1:]
        if not frames or "BM_NodeDraw" not in " ".join(frames):
            continue
        parts[part_of(frames)] += 1
    total = sum(parts.values())
    if total == 0:
        sys.exit("profile_shares.py: no samples under BM_NodeDraw in the input")
    print(f"{total} samples under BM_NodeDraw")
    for part, count in parts.most_common():
        print(f"  {part:<42} {100.0 * count / total:5.1f}%")


if __name__ == "__main__":
    main()
