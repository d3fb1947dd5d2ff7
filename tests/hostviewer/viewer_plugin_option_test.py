"""mensurix-viewer loads the plug-in that --plugin names, given as "--plugin PATH" or "--plugin=PATH",
and no other: the loader's own record of the libraries it opens (LD_DEBUG=files) tells which. PATH
is a file's path, relative to the current folder, never a name for the loader to search. Without a
value, or with an empty one, the option is an error, as any other option without its value."""

import os
import shutil
import subprocess
import sys
import tempfile

viewer, fake = (os.path.abspath(path) for path in sys.argv[1:3])
default = os.path.join(os.path.dirname(viewer), "libmensurix.so")
ENVIRONMENT = dict(os.environ, QT_QPA_PLATFORM="offscreen", LD_DEBUG="files")


def opened(arguments, folder):
    """The libraries the viewer asked the loader for, in a run from the folder that quits once it took
    its picture."""
    result = subprocess.run([viewer, *arguments, "--capture", os.path.join(folder, "vista.png")], cwd=folder,
                            env=ENVIRONMENT, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        print("FAILED: the viewer exits with", result.returncode, result.stderr[-2000:])
        sys.exit(1)
    return {line.split("file=", 1)[1].split(" [", 1)[0]
            for line in result.stderr.splitlines() if "dynamically loaded by" in line}


failures = 0
with tempfile.TemporaryDirectory() as folder:
    folder = os.path.realpath(folder)
    missing = os.path.join(folder, "libnada.so")
    # A copy of the fake plug-in under the name of a system library, and one under a name of its own.
    beside = {name: shutil.copy(fake, os.path.join(folder, name)) for name in ("libalt.so", "libz.so.1")}
    for case, arguments, asked in [
            ("two words", ["--plugin", fake], fake),
            ("one word", ["--plugin=" + fake], fake),
            ("a library that is not there", ["--plugin", missing], missing),
            ("a file name in the current folder", ["--plugin", "libalt.so"], beside["libalt.so"]),
            ("a system library's name", ["--plugin=libz.so.1"], beside["libz.so.1"]),
            ("no option", [], default)]:
        libraries = opened(arguments, folder) & {fake, missing, default, *beside.values(), "libalt.so", "libz.so.1"}
        if libraries != {asked}:
            print(f"FAILED: {case}: the viewer asked for {sorted(libraries)}, not {asked}")
            failures += 1

    for case, arguments in [("last, without its value", ["--capture", "vista.png", "--plugin"]),
                            ("with an empty value", ["--plugin", "", "--capture", "vista.png"]),
                            ("with an empty value in one word", ["--plugin=", "--capture", "vista.png"])]:
        result = subprocess.run([viewer, *arguments], cwd=folder, env=dict(ENVIRONMENT, LD_DEBUG=""),
                                capture_output=True, text=True, timeout=120)
        if result.returncode != 1 or "Missing value after '--plugin'." not in result.stderr:
            print(f"FAILED: {case}: exit code {result.returncode}, {result.stderr[-500:]!r}")
            failures += 1
sys.exit(1 if failures else 0)
