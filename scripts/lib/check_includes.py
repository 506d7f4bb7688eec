"""Includes between the folders of src/ point one way only; this fails on any that do not."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SRC = ROOT / "src"

# What each folder of src/ may include, besides itself.
ALLOWED = {
    "platform": set(),
    "base": {"platform"},
    "backend": {"platform", "base"},
    "analytics": {"platform", "base"},
    "app": {"platform", "base", "backend"},
    "speech-bridge": {"platform", "base", "backend", "app", "parlotune/api"},
    "Views": {"platform", "base", "backend", "app", "Themes", "Controls"},
    "Themes": {"platform", "base"},
    "Controls": {"platform", "base", "Themes"},
    "parlotune": set(),
}
# The program's entry knows every part.
EVERYTHING = {"app/Program"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def owner(relative: str) -> str:
    for whole in EVERYTHING:
        if relative.startswith(whole + "/"):
            return whole
    return relative.split("/", 1)[0]


def target_of(include: str) -> str | None:
    first = include.split("/", 1)[0]
    if first == "parlotune" and include.startswith("parlotune/api/"):
        return "parlotune/api"
    return first if first in ALLOWED else None


def main() -> int:
    faults = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        relative = path.relative_to(SRC).as_posix()
        source = owner(relative)
        if source in EVERYTHING:
            continue
        allowed = ALLOWED.get(source, set()) | {source}
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = target_of(match.group(1))
            if target is None or target in allowed:
                continue
            if target == "parlotune/api" and source == "parlotune":
                continue
            faults.append(f"src/{relative}:{number}: {source} may not include {match.group(1)}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
