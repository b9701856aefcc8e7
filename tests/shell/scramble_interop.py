#!/usr/bin/env python3
"""ovelin-tool scramble/descramble against a from-scratch implementation of the rule:
"~" + Base64(UTF-8 bytes XOR key, byte i with key byte i mod 16)."""
import base64
import subprocess
import sys

TOOL = sys.argv[1]
KEYS = ["00112233445566778899aabbccddeeff", "4f76656c696e2d6465762d6b65792131"]
TEXTS = ["https://a.example/api/v1/", "dns1.example.com,dns2.example.com", "中文 ünïcode ✓", "x",
         "a" * 100]


def scramble(text, key_hex):
    key = bytes.fromhex(key_hex)
    data = text.encode("utf-8")
    return "~" + base64.b64encode(bytes(b ^ key[i % 16] for i, b in enumerate(data))).decode()


def tool(*args):
    return subprocess.run([TOOL, *args], check=True, capture_output=True, text=True).stdout.rstrip("\n")


failures = 0
for key in KEYS:
    for text in TEXTS:
        ours = tool("scramble", "--key", key, text)
        if ours != scramble(text, key):
            print(f"FAIL scramble {text!r}: {ours} != {scramble(text, key)}")
            failures += 1
        back = tool("descramble", "--key", key, scramble(text, key))
        if back != text:
            print(f"FAIL descramble {text!r}: got {back!r}")
            failures += 1
# Values that must come back unchanged: broken Base64, invalid UTF-8, no prefix.
bad_utf8 = "~" + base64.b64encode(bytes(b ^ bytes.fromhex(KEYS[0])[i] for i, b in enumerate(b"\xff\xfe"))).decode()
for text in ["~not base64!", bad_utf8, "plain text"]:
    back = tool("descramble", "--key", KEYS[0], text)
    if back != text:
        print(f"FAIL passthrough {text!r}: got {back!r}")
        failures += 1
print(f"{len(KEYS) * len(TEXTS) * 2 + 3 - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
