#!/usr/bin/env python3
"""The text catalogues: each is well-formed, holds every id once, and all four hold the same ids
with a non-empty translation, so that no language falls back to English unnoticed."""
import glob
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANGUAGES = ("en", "ru", "uk", "tr")


def main() -> int:
    faults = []
    catalogues = {}
    for language in LANGUAGES:
        path = os.path.join(ROOT, "src", "Strings", f"tovrin_{language}.ts")
        try:
            tree = ET.parse(path)
        except (OSError, ET.ParseError) as error:
            faults.append(f"{os.path.relpath(path, ROOT)}: {error}")
            continue
        ids = {}
        for message in tree.iter("message"):
            key = message.get("id")
            if not key:
                faults.append(f"{language}: a message without an id")
                continue
            if key in ids:
                faults.append(f"{language}: {key} appears twice")
            translation = message.findtext("translation")
            if not (translation or "").strip():
                faults.append(f"{language}: {key} has no translation")
            ids[key] = translation
        catalogues[language] = ids
    if len(catalogues) == len(LANGUAGES):
        every = set().union(*(set(ids) for ids in catalogues.values()))
        for language, ids in catalogues.items():
            for key in sorted(every - set(ids)):
                faults.append(f"{language}: {key} is missing")
    for fault in faults:
        print(f"catalogues: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
