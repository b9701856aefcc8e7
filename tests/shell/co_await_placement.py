#!/usr/bin/env python3
"""Fails on a co_await placed where g++ 12 miscompiles it.

g++ 12 destroys the frame of a coroutine awaited directly in the condition of an `if` or
`switch`, or in a branch of `?:`, while that coroutine still runs: its caller later resumes
freed memory. An await that only sometimes runs, after `&&` or `||`, takes the same
conditional path in the compiler. Await into a named value first, then test the value.

g++ 12 also destroys twice a lambda written straight into the call of a coroutine: whatever
it captured (a shared pointer, say) is released twice. Name the lambda, then move it in.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
patterns = [
    (re.compile(r"\b(if|switch)\s*\((?:[^;()]|\([^;()]*\))*\bco_await\b"), "in a condition"),
    (re.compile(r"\?\s*co_await\b|:\s*co_await\b"), "in a branch of ?:"),
    (re.compile(r"(&&|\|\|)\s*co_await\b"), "after && or ||"),
    (re.compile(r"\bco_await\s+[\w:<>]+\(\s*\["), "on a call with a lambda written in it"),
    (re.compile(r"\bonWorkerThread\(\s*\["), "on a call with a lambda written in it"),
]
found = []
for folder in ("src", "tools", "tests"):
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in {".cpp", ".h"}:
            continue
        text = path.read_text(encoding="utf-8")
        for number, line in enumerate(text.splitlines(), 1):
            code = line.split("//", 1)[0]
            for pattern, where in patterns:
                if pattern.search(code):
                    found.append(f"{path.relative_to(root)}:{number}: co_await {where}")
        # A condition wrapped over several lines.
        for match in re.finditer(r"\b(?:if|switch)\s*\(([^;{]*?)\)\s*[{\n]", text):
            head = match.group(1)
            if "co_await" in head and "\n" in head:
                number = text.count("\n", 0, match.start()) + 1
                found.append(f"{path.relative_to(root)}:{number}: co_await in a condition")
for line in sorted(set(found)):
    print(line)
sys.exit(1 if found else 0)
