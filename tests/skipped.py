#!/usr/bin/python3
"""Says what a run of `make check` skipped, and why, in plain words.

Reads CTest's JUnit results (a test skipped whole by its exit status 77, with the reason it
printed on a "SKIP:" line; a Qt Test function skipped inside a test that passed, with the
reason of its "SKIP   :" line) and the package check's own list of what it could not check.
In continuous integration (CI=true) a skip of a test labelled check-packages fails: what it
needs (a virtual display, the accessibility bus, Orca) is in debian-packages-check.txt, so a
skip there means the run proved less than it claims.

    skipped.py BUILD_DIR JUNIT_FILE [PACKAGE_SKIPS_FILE]
"""

import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

MUST_RUN_LABEL = "check-packages"
QT_SKIP = re.compile(r"^SKIP\s+:\s+\w+::(\w+\(.*?\))(?:\s+(.*))?$")
WHOLE_SKIP = re.compile(r"^SKIP: (.*)$")


def labels_by_test(build_dir):
    listing = subprocess.run(["ctest", "--test-dir", build_dir, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    labels = {}
    for test in json.loads(listing)["tests"]:
        for prop in test.get("properties", []):
            if prop["name"] == "LABELS":
                labels[test["name"]] = set(prop["value"])
    return labels


def skips_of_tests(junit_file):
    """(test, what was skipped, why) for each skip in CTest's results."""
    skips = []
    for case in ElementTree.parse(junit_file).getroot().iter("testcase"):
        name = case.get("name")
        output = (case.findtext("system-out") or "").splitlines()
        if case.find("skipped") is not None:
            reasons = [m.group(1) for m in map(WHOLE_SKIP.match, output) if m]
            skips.append((name, "the whole test", reasons[-1] if reasons else "it gave no reason"))
            continue
        for match in filter(None, map(QT_SKIP.match, output)):
            skips.append((name, match.group(1), match.group(2) or "it gave no reason"))
    return skips


def skips_of_package_check(path):
    if not path or not os.path.exists(path):
        return []
    with open(path) as lines:
        return [("package check",) + tuple(line.rstrip("\n").split("\t", 1))
                for line in lines if "\t" in line]


def main():
    build_dir, junit_file = sys.argv[1], sys.argv[2]
    package_skips = sys.argv[3] if len(sys.argv) > 3 else None
    labels = labels_by_test(build_dir)
    skips = skips_of_tests(junit_file)
    skips += skips_of_package_check(package_skips)

    print()
    if not skips:
        print("Nothing was skipped: every test ran in full.")
    else:
        print("What this run skipped, and why (%d):" % len(skips))
        for test, what, why in skips:
            print("  %s, %s: %s" % (test, what, why))
    must_run = sorted({test for test, _, _ in skips if MUST_RUN_LABEL in labels.get(test, ())})
    if must_run and os.environ.get("CI") == "true":
        print("FAIL: in CI these must run, for debian-packages-check.txt installs what they need:"
              " %s" % ", ".join(must_run))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
