#!/usr/bin/env python3
"""Holds the layers in their order: each folder includes only its own layer and those below it.

    scripts/check-layers.py [ROOT]     checks the sources below ROOT (the repository by default)
    scripts/check-layers.py --self-test
    scripts/check-layers.py --folders F...   checks that F... are the layers' top folders, as the
                                             build's include folder and the install take them

Only quoted includes are looked at; angle brackets are the system's.
"""
import pathlib
import re
import sys
import tempfile

OS, COMMON, CHANNEL_SDK, CHANNEL = "os/", "common/", "TaVexSdk/", "libKXMVNimbChannel/"
CORE_LOGIC = ("KXMVNimbSDK/MVLibs/Main/Logic/", "KXMVNimbSDK/MVLibs/Main/DeviceId/")
PROPS, CORE = "KXJOYSDK/", "KXMVNimbSDK/"

# Bottom up. The first row whose folder holds a file is its layer.
LAYERS = [
    ("os", (OS,), (OS,)),
    ("common", (COMMON,), (OS, COMMON)),
    ("the channel SDK", (CHANNEL_SDK,), (OS, CHANNEL_SDK)),
    ("the channel", (CHANNEL,), (OS, COMMON, CHANNEL_SDK, CHANNEL)),
    ("the core's shared logic", CORE_LOGIC, (OS, COMMON, CHANNEL_SDK, CHANNEL) + CORE_LOGIC),
    # The props center reaches the core only through its delegate, which it declares, and the shared logic.
    ("the props center", (PROPS,), (OS, COMMON) + CORE_LOGIC + (PROPS,)),
    ("the core", (CORE,), (OS, COMMON, CHANNEL_SDK, CHANNEL, PROPS, CORE)),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def layer_of(path):
    for name, folders, allowed in LAYERS:
        if path.startswith(folders):
            return name, allowed
    return None


def top_folders():
    return sorted({folder.split("/")[0] for _, folders, _ in LAYERS for folder in folders})


def violations(root):
    root = pathlib.Path(root)
    found = []
    tops = top_folders()
    for file in sorted(f for top in tops for f in (root / top).rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        path = file.relative_to(root).as_posix()
        layer = layer_of(path)
        if not layer:
            continue
        name, allowed = layer
        text = file.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            if "/" not in target or target.startswith(allowed):
                continue
            line = text.count("\n", 0, match.start()) + 1
            found.append(f"{path}:{line}: {name} includes \"{target}\"")
    return found


def self_test():
    cases = [
        ("os/ui/View.h", "os/ui/Label.h", True),
        ("os/ui/View.h", "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h", False),
        ("libKXMVNimbChannel/Bridge.cpp", "TaVexSdk/TaVexSDK.h", True),
        ("libKXMVNimbChannel/Bridge.cpp", "KXMVNimbSDK/MVLibs/Main/Manager/MVLCoreEntity.h", False),
        ("KXJOYSDK/MVLibs/Main/Kit/Page.cpp", "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h", True),
        ("KXJOYSDK/MVLibs/Main/Kit/Page.cpp", "KXMVNimbSDK/MVLibs/Main/PopView/KXMVPayView.h", False),
        ("KXJOYSDK/MVLibs/Main/Kit/Page.cpp", "libKXMVNimbChannel/libKXMVNimbChannel.h", False),
        ("KXMVNimbSDK/MVLibs/Main/Logic/Request.cpp", "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h", False),
        ("KXMVNimbSDK/MVLibs/Main/PopView/Dialog.cpp", "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h", True),
        ("KXMVNimbSDK/MVLibs/Main/PopView/Dialog.cpp", "sandbox/Sandbox.h", False),
        ("common/Settings.cpp", "tests/support/AppTest.h", False),
        ("tests/support/AppTest.cpp", "sandbox/Sandbox.h", True),
    ]
    failures = 0
    for file, target, allowed in cases:
        with tempfile.TemporaryDirectory() as folder:
            source = pathlib.Path(folder) / file
            source.parent.mkdir(parents=True)
            source.write_text(f'#include <string>\n#include "{target}"\n')
            found = violations(folder)
            if bool(found) == allowed:
                print(f"FAILED: {file} including {target} should be {'allowed' if allowed else 'refused'}")
                failures += 1
            elif found and not found[0].startswith(f"{file}:2: "):
                print(f"FAILED: the report names the wrong place: {found[0]}")
                failures += 1
    print(f"{len(cases) - failures} of {len(cases)} cases hold")
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    if sys.argv[1:2] == ["--folders"]:
        given = sorted(set(sys.argv[2:]))
        if given == top_folders():
            return 0
        print(f"the layers' folders are {' '.join(top_folders())}, not {' '.join(given)}")
        return 1
    root = sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    found = violations(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} includes reach above their layer")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
