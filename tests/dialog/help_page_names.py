#!/usr/bin/python3
"""The help page clayerbefehl.html describes every command and every name of the
preset file the module has: each command (as the user types it), each section
(as [Name]) and each key of module/presets/preset_names.h stands on the page in
<code>, so a name added to the module without a word on the page fails here.

    help_page_names.py SOURCE
"""
import html
import os
import re
import sys

CONSTANT = re.compile(r'inline constexpr char (k\w+)\[\] = "([^"]+)";')
COMMAND_HEADERS = ["module/commands/command_names.h"]


def constants(path):
    with open(path, encoding="utf-8") as f:
        return CONSTANT.findall(f.read())


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    source = argv[1]
    with open(os.path.join(source, "docs", "clayerbefehl.html"), encoding="utf-8") as f:
        shown = {html.unescape(code) for code in re.findall(r"<code>(.*?)</code>", f.read(),
                                                             re.S)}
    wanted = []
    for header in COMMAND_HEADERS:
        wanted += [("command", value.upper(), value.upper())
                   for _, value in constants(os.path.join(source, header))]
    for name, value in constants(os.path.join(source, "module/presets/preset_names.h")):
        if name.endswith("Section"):
            # The three categories' sections are named in the table of groups.
            wanted.append(("section", value, value if name in ("kHatchSection",
                                                               "kDimensionSection",
                                                               "kTextSection")
                           else f"[{value}]"))
        else:
            wanted.append(("key", value, value))
    if len(wanted) < 20:
        print(f"only {len(wanted)} names found in the module's headers: is the pattern stale?")
        return 1
    missing = [(kind, name) for kind, name, code in wanted if code not in shown]
    for kind, name in missing:
        print(f"the help page has no <code> for the {kind} {name}")
    if missing:
        return 1
    print(f"the help page names all {len(wanted)} commands, sections and keys")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
