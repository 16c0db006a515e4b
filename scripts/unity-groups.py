#!/usr/bin/env python3
"""Puts a target's sources into unity groups of at most SIZE, no two of which declare one name.

    scripts/unity-groups.py SIZE FILE...    prints "GROUP FILE" for each file that joins a group
    scripts/unity-groups.py --self-test

A unity build compiles a group as one unit, so the names a source declares for itself (its anonymous
namespace's tables and helpers, a screen's `Part` and `kLayout`, its macros) would meet those of the
other sources in the group. Two sources that declare a name at namespace scope never share a group.
Names are read roughly, from the text; a source that declares nothing, or that no group can take
without a clash, is left alone and compiled as it was.
"""
import pathlib
import re
import sys
import tempfile

TOKEN = re.compile(
    r'R"(?P<delim>[^(\s]*)\((?:.|\n)*?\)(?P=delim)"'  # raw string
    r'|"(?:\\.|[^"\\\n])*"'
    r"|'(?:\\.|[^'\\\n])*'"
    r"|//[^\n]*|/\*(?:.|\n)*?\*/"
    r"|^[ \t]*#(?:\\\n|[^\n])*"  # a preprocessor line
    r"|[{};]|\n|[^{};\"'/R#\n]+|.",
    re.MULTILINE,
)
DEFINE = re.compile(r"#\s*define\s+(\w+)")
NAMESPACE = re.compile(r"(?:inline\s+)?namespace(?:\s+[\w:]+)?\s*$|extern\s*$")
SKIP = re.compile(r"(?:using\s+namespace|namespace\s+\w+\s*=|static_assert|friend|template\s*<>?\s*$)")
TYPE = re.compile(r"\b(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)")
ALIAS = re.compile(r"\busing\s+(\w+)\s*=")
MACRO_LIKE = re.compile(r"^[A-Z][A-Z0-9_]*$")


def declared_name(head, ends_statement):
    """The name a namespace-scope declaration or definition declares, or None."""
    head = re.sub(r"\s+", " ", head).strip()
    head = re.sub(r"^(?:template ?<[^{;]*?> ?)+", "", head)
    if not head or SKIP.match(head):
        return None
    alias = ALIAS.match(head)
    if alias:
        return alias.group(1)
    kind = TYPE.match(re.sub(r"^(?:typedef |constexpr |static |inline |const )+", "", head))
    if kind and "(" not in head.split(kind.group(1))[0]:
        # A declaration alone ("struct X;") declares no body to clash.
        if ends_statement and not re.search(r"[=(]|\w\s+\w+\s*$", head[kind.end():]):
            return None
        if not ends_statement or "=" not in head:
            return kind.group(1)
    # A variable or a function: the name before its initialiser or its parameters.
    cut = len(head)
    depth = 0
    for i, c in enumerate(head):
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c in "=({[" and depth <= 0:
            cut = i
            break
    before = head[:cut].rstrip()
    match = re.search(r"(::)?\s*(~?\w+)$", before)
    if not match or match.group(1) or "operator" in before.split()[-1:]:
        return None
    name = match.group(2)
    if MACRO_LIKE.match(name) and cut < len(head) and head[cut] == "(" and " " not in before:
        return None  # TEST(...), MATCHER_P(...)
    if name in ("return", "extern") or name.startswith("~"):
        return None
    return name


def names_of(text):
    names = set()
    scopes = []  # True for a namespace, False for any other brace
    head = ""
    for match in TOKEN.finditer(text):
        token = match.group(0)
        if token.startswith("#"):
            define = DEFINE.match(token.strip())
            if define:
                names.add(define.group(1))
            continue
        if token.startswith(("//", "/*")):
            continue
        at_namespace_scope = all(scopes)
        if token == "{":
            if at_namespace_scope:
                if NAMESPACE.match(head.strip()):
                    scopes.append(True)
                    head = ""
                    continue
                name = declared_name(head, False)
                if name:
                    names.add(name)
                head = ""
            scopes.append(False)
        elif token == "}":
            if scopes:
                scopes.pop()
        elif token == ";":
            if at_namespace_scope:
                name = declared_name(head, True)
                if name:
                    names.add(name)
                head = ""
        elif at_namespace_scope:
            head += token if not token.startswith(('"', "'", 'R"')) else '""'
    return names


def grouped(size, paths):
    groups = []  # (names, count)
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as file:
            names = names_of(file.read())
        for number, (taken, count) in enumerate(groups):
            if count < size and not taken & names:
                taken |= names
                groups[number] = (taken, count + 1)
                break
        else:
            number = len(groups)
            groups.append((set(names), 1))
        yield number, path


# Sources as the screens, tests and services write them; each list is the group of every source.
SELF_TEST = [
    ("two screens' tables and parts",
     ["namespace kx {\nnamespace {\nenum class Part { a };\nconst kit::Layout<Part> kLayout(x, {{Part::a, {}}});\n}\n}",
      "namespace kx {\nnamespace {\nenum class Part { b };\nconst kit::Layout<Part> kLayout{x};\n}\n}",
      "namespace kx {\nvoid KXOther::draw() { const int kLayout = 1; }\n}"],
     [0, 1, 0]),
    ("a helper, a static and a macro of the same name",
     ["namespace {\nstd::string role(const Json& j) { return \"}\"; }\n}",
      "static int role(int x) { return x; }",
      "#define role 1\n",
      "namespace os::ui {\nint View::role() const { return 0; }\n}"],
     [0, 1, 2, 0]),
    ("tests' fixtures and macros, a raw string with braces, an alias and a forward declaration",
     ["namespace {\nclass Fixture : public testing::Test {};\nconst char* kPage = R\"(}{)\";\n}\nTEST_F(Fixture, A) {}",
      "namespace {\nstruct Fixture {};\n}\nTEST(B, C) { int kPage = 2; }",
      "namespace {\nusing Row = int;\nstruct Fixture;\n}\nTEST(D, E) {}",
      "namespace {\nusing Row = long;\n}"],
     [0, 1, 0, 1]),
]


def self_test():
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, sources, expected in SELF_TEST:
            paths = []
            for number, text in enumerate(sources):
                path = pathlib.Path(folder) / f"{len(paths)}-{number}.cpp"
                path.write_text(text)
                paths.append(str(path))
            got = [number for number, _ in grouped(8, paths)]
            if got != expected:
                failed += 1
                print(f"{name}: groups {got}, expected {expected}")
    print("sources that declare one name were kept apart" if not failed else "some shared a group")
    return 1 if failed else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    for number, path in grouped(int(sys.argv[1]), sys.argv[2:]):
        print(number, path)


if __name__ == "__main__":
    main()
