"""Fails if a floor of src/ includes a higher one, or if a device's headers are used outside src/platform/."""

import re
import sys
from pathlib import Path

FLOORS = ["math", "engine", "app/services", "map/terrain", "battle", "ai", "map", "net", "view", "scene", "app",
          "platform"]
PLATFORM_MAY_USE = {"math", "engine", "platform"}
DEVICE_HEADER = re.compile(r"SDL|curl/|jni\.h")
INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])(.+?)[">]', re.MULTILINE)
SOURCES = Path(__file__).resolve().parent.parent / "src"


def floor_of(path):
    """The innermost floor that holds `path`, or None."""
    return max((floor for floor in FLOORS if path.startswith(floor + "/")), key=len, default=None)


def fault_of(floor, quote, header):
    if quote == "<":
        return "only platform/ may use it" if floor != "platform" and DEVICE_HEADER.match(header) else None
    if header.endswith(".pb.h"):
        return None
    used = floor_of(header)
    if used is None:
        return "an include names its path from src/"
    if FLOORS.index(used) > FLOORS.index(floor):
        return f"{used}/ lies above {floor}/"
    if floor == "platform" and used not in PLATFORM_MAY_USE:
        return "platform/ knows only the engine"
    return None


def faults():
    for source in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        path = source.relative_to(SOURCES).as_posix()
        floor = floor_of(path)
        if floor is None:
            if path != "main.cpp":
                yield f"src/{path}: belongs to no floor"
            continue
        for quote, header in INCLUDE.findall(source.read_text(encoding="utf-8")):
            if fault := fault_of(floor, quote, header):
                yield f"src/{path}: includes {header}, but {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
