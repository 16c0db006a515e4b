#!/usr/bin/env python3
"""Holds the README's integration code to the sample window's own: the README's first C++ block must be
the include and the lines of window/main.cpp between its two marks.

    tests/window/ReadmeLoop.py ROOT
"""
import pathlib
import re
import sys

BEGIN = "// The README's integration, line for line.\n"
END = "// The README's integration ends here.\n"


def main():
    root = pathlib.Path(sys.argv[1])
    readme = (root / "README.md").read_text(encoding="utf-8")
    source = (root / "window/main.cpp").read_text(encoding="utf-8")
    block = re.search(r"```cpp\n(.*?)```", readme, re.DOTALL)
    if not block or BEGIN not in source or END not in source:
        print("README.md has no C++ block, or window/main.cpp lacks its marks")
        return 1
    own = source.split(BEGIN, 1)[1].split(END, 1)[0]
    expected = '#include "KXMVNimbSDK/KXMVNimbSDK.h"\n\n' + own
    if block.group(1) != expected:
        print("README.md's C++ block differs from window/main.cpp; it should read:\n" + expected)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
