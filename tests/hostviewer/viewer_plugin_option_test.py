"""mensurix-viewer loads the plug-in that --plugin names, given as "--plugin PATH" or "--plugin=PATH",
and no other: the loader's own record of the libraries it opens (LD_DEBUG=files) tells which."""

import os
import subprocess
import sys
import tempfile

viewer, fake = (os.path.abspath(path) for path in sys.argv[1:3])
default = os.path.join(os.path.dirname(viewer), "libmensurix.so")


def opened(arguments, folder):
    """The libraries the viewer asked the loader for, in a run that quits once it took its picture."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", LD_DEBUG="files")
    result = subprocess.run([viewer, *arguments, "--capture", os.path.join(folder, "vista.png")],
                            env=environment, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        print("FAILED: the viewer exits with", result.returncode, result.stderr[-2000:])
        sys.exit(1)
    return {line.split("file=", 1)[1].split(" [", 1)[0]
            for line in result.stderr.splitlines() if "dynamically loaded by" in line}


failures = 0
with tempfile.TemporaryDirectory() as folder:
    missing = os.path.join(folder, "libnada.so")
    for case, arguments, asked in [
            ("two words", ["--plugin", fake], fake),
            ("one word", ["--plugin=" + fake], fake),
            ("a library that is not there", ["--plugin", missing], missing),
            ("no option", [], default)]:
        libraries = opened(arguments, folder) & {fake, missing, default}
        if libraries != {asked}:
            print(f"FAILED: {case}: the viewer asked for {sorted(libraries)}, not {asked}")
            failures += 1
sys.exit(1 if failures else 0)
