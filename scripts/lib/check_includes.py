"""Includes and links between the folders of src/ point one way only; this fails on any that do not."""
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

# A folder's QML may import modules that its C++ does not include: the module is linked.
QML_IMPORTS = {"speech-bridge": {"Themes", "Controls"}}
# The CMake targets of each folder, by name (a QML module's plugin is its target and "plugin").
TARGETS = {
    "tovrin-platform": "platform",
    "tovrin-base": "base",
    "Tovrin.UI": "base",
    "tovrin-backend": "backend",
    "tovrin-analytics": "analytics",
    "tovrin-app": "app",
    "tovrin-program": "app/Program",
    "tovrin-speech-bridge": "speech-bridge",
    "tovrin-views": "Views",
    "tovrin-templates": "Views",
    "tovrin-kavlo-views": "Views",
    "tovrin-themes": "Themes",
    "tovrin-controls": "Controls",
    "Tovrin.Parlotune": "parlotune",
    "tovrin-parlotune-core": "parlotune",
    "tovrin-parlotune-messages": "parlotune",
}

INCLUDE = re.compile(r'^\s*#\s*include\s+["<]([^">]+)[">]')
LINK = re.compile(r"target_link_libraries\(([^)]*)\)", re.S)
TARGET_NAME = re.compile(r"^(?:tovrin-[\w-]+|Tovrin\.\w+)$")


def owner(relative: str) -> str:
    for whole in EVERYTHING:
        if relative.startswith(whole + "/"):
            return whole
    return relative.split("/", 1)[0]


def target_of(include: str) -> str | None:
    # The program's entry knows every part, so that no part may include it.
    if include.startswith("app/Program/"):
        return "app/Program"
    first = include.split("/", 1)[0]
    if first == "parlotune" and include.startswith("parlotune/api/"):
        return "parlotune/api"
    return first if first in ALLOWED else None


def link_faults() -> list[str]:
    """The CMake targets of each folder link only what its includes may reach."""
    faults = []
    for path in sorted(SRC.rglob("CMakeLists.txt")):
        relative = path.relative_to(SRC).as_posix()
        if "/" not in relative:
            continue
        source = owner(relative)
        if source in EVERYTHING:
            continue
        allowed = ALLOWED.get(source, set()) | QML_IMPORTS.get(source, set()) | {source}
        for call in LINK.finditer(path.read_text(encoding="utf-8")):
            for name in call.group(1).split()[1:]:
                if not TARGET_NAME.match(name):
                    continue
                folder = TARGETS.get(name.removesuffix("plugin"))
                if folder is None:
                    faults.append(f"src/{relative}: {name} is no folder's target")
                elif folder not in allowed and not (folder == "parlotune" and "parlotune/api" in allowed):
                    faults.append(f"src/{relative}: {source} may not link {name}")
    return faults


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
    faults += link_faults()
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
