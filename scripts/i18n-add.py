#!/usr/bin/env python3
"""Adds or updates translation texts in the six i18n/ovelin_<locale>.ts files.

    scripts/i18n-add.py KEY ZH_CN ZH_HK EN JA KO VI
    scripts/i18n-add.py --tsv FILE      (lines: key<TAB>zh_CN<TAB>zh_HK<TAB>en<TAB>ja<TAB>ko<TAB>vi)

Safe to run from several shells at once: the files are edited under a lock.
"""
import fcntl
import os
import sys
import xml.etree.ElementTree as ET

LOCALES = ["zh_CN", "zh_HK", "en", "ja", "ko", "vi"]
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "i18n")


def ts_path(locale):
    return os.path.join(ROOT, f"ovelin_{locale}.ts")


def load(locale):
    path = ts_path(locale)
    if not os.path.exists(path):
        return {}
    entries = {}
    for msg in ET.parse(path).getroot().iter("message"):
        text = msg.findtext("translation") or ""
        entries[msg.get("id")] = text
    return entries


def save(locale, entries):
    ts = ET.Element("TS", version="2.1", language=locale)
    ctx = ET.SubElement(ts, "context")
    ET.SubElement(ctx, "name").text = "Ovelin"
    for key in sorted(entries):
        msg = ET.SubElement(ctx, "message", id=key)
        ET.SubElement(msg, "source").text = key
        ET.SubElement(msg, "translation").text = entries[key]
    ET.indent(ts, space="    ")
    body = ET.tostring(ts, encoding="unicode")
    tmp = ts_path(locale) + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")
    os.replace(tmp, ts_path(locale))


def main(argv):
    rows = []
    if len(argv) == 2 and argv[0] == "--tsv":
        with open(argv[1], encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                parts = line.split("\t")
                if len(parts) != 7:
                    sys.exit(f"bad line (need 7 tab-separated fields): {line}")
                rows.append(parts)
    elif len(argv) == 7:
        rows.append(argv)
    else:
        sys.exit(__doc__)
    for row in rows:
        if any(not t.strip() for t in row):
            sys.exit(f"empty text for {row[0]}")
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for i, locale in enumerate(LOCALES):
            entries = load(locale)
            for row in rows:
                entries[row[0]] = row[1 + i]
            save(locale, entries)


if __name__ == "__main__":
    main(sys.argv[1:])
