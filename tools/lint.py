"""Runs clang-tidy over src/ and tools/, batch by batch as the given build folder compiles them."""

import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def lint(build, source):
    command = ["clang-tidy-16", "--quiet", "-p", build, f"--config-file={ROOT}/.clang-tidy",
               f"--header-filter=^{ROOT}/(src|tools)/", source]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        print(result.stdout or result.stderr)
    return result.returncode == 0


def main(build):
    entries = json.loads((Path(build) / "compile_commands.json").read_text(encoding="utf-8"))
    sources = [entry["file"] for entry in entries if f"-I{ROOT}/tests" not in entry["command"]]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return all(list(pool.map(lambda source: lint(build, source), sources)))


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv[1]) else 1)
