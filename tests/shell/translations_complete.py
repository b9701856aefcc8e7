#!/usr/bin/env python3
"""Fails when a translation key used in the sources lacks a non-empty text in any locale.

Keys are found where they are used: qsTrId("…"), qtTrId("…"), trId("…") and, for keys
kept in variables, QT_TRID_NOOP("…")."""
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = sys.argv[1]
LOCALES = ["zh_CN", "zh_HK", "en", "ja", "ko", "vi"]
USE = re.compile(
    r'\b(?:qsTrId|qtTrId|trId|QT_TRID_NOOP)\s*\(\s*(?:QStringLiteral\s*\(\s*)?"([A-Za-z0-9_]+(?:\.[A-Za-z0-9_]+)+)"')


def used_keys():
    keys = {}
    for folder, _, files in os.walk(os.path.join(ROOT, "src")):
        for name in files:
            if not name.endswith((".cpp", ".h", ".qml", ".js")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                for key in USE.findall(f.read()):
                    keys.setdefault(key, os.path.relpath(path, ROOT))
    return keys


def translations(locale):
    path = os.path.join(ROOT, "i18n", f"ovelin_{locale}.ts")
    if not os.path.exists(path):
        return None
    return {m.get("id"): (m.findtext("translation") or "").strip()
            for m in ET.parse(path).getroot().iter("message")}


keys = used_keys()
missing = []
for locale in LOCALES:
    table = translations(locale)
    if table is None:
        missing.append(f"i18n/ovelin_{locale}.ts does not exist")
        continue
    for key, where in sorted(keys.items()):
        if not table.get(key):
            missing.append(f"{locale}: {key} (used in {where})")
for line in missing:
    print("MISSING", line)
checked = len(keys) * len(LOCALES)
print(f"{checked - len(missing)} passed, {len(missing)} failed")
sys.exit(1 if missing or not keys else 0)
