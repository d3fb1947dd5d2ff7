"""Every tool that writes a file, and the wizard's "Grabar imagen", writes a device or a FIFO where it
is instead of putting a regular file in its place: a FIFO's reader gets the very bytes that a
regular file gets, a device made with the null device's numbers stays that device, and one with
the full device's numbers stays too while the refused write is told. The devices are made in the
test's own folder, where this machine lets a process make them."""

import json
import os
import re
import stat
import subprocess
import sys
import tempfile
import threading

budget_dump, fie_dump, budget_generate, wizard_run, examples, fixtures = sys.argv[1:7]
budget = f"{examples}/edificio.bc3"

NULL, FULL = os.makedev(1, 3), os.makedev(1, 7)


def numbered(b5d):
    """A B5D budget with the node numbers, new at every writing, numbered in their order instead."""
    numbers = {}
    return b"\r\n".join(
        re.sub(rb"\d+", lambda number: b"%d" % numbers.setdefault(number[0], len(numbers)), line)
        if line.startswith(b"P|") else line for line in b5d.split(b"\r\n"))


def same(written):
    return written


# Each writer's command for a target, and what of its file two writings share.
WRITERS = {
    "budget-dump --write-bc3": (lambda target: [budget_dump, "--write-bc3", target, budget], same),
    "budget-dump --write-b5d": (lambda target: [budget_dump, "--write-b5d", target, budget], numbered),
    "fie-dump --write": (lambda target: [fie_dump, f"{fixtures}/fie/completo.FIE", "--write", target], same),
    "budget-generate": (lambda target: [budget_generate, "3", target], same),
}
TO_THE_CHART = ["type={budget}", "press=Siguiente", "choose=capitulo:Capitulo", "choose=subcapitulo:Subcapitulo",
                "choose=unidad:Partida", "press=Siguiente", "press=Siguiente", "press=Siguiente",
                "press=Relaciones (*)"]

failures = []


def check(condition, what):
    if not condition:
        print("FAILED:", what)
        failures.append(what)


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def device(folder, name, numbers):
    """A character device made in the folder, or None where this machine does not allow one."""
    path = os.path.join(folder, name)
    try:
        os.mknod(path, 0o666 | stat.S_IFCHR, numbers)
        os.close(os.open(path, os.O_WRONLY))
    except OSError as error:
        print(f"no device can be made and opened here ({error}): the devices are left out")
        if os.path.lexists(path):
            os.remove(path)
        return None
    return path


def is_device(path, numbers):
    status = os.lstat(path)
    return stat.S_ISCHR(status.st_mode) and status.st_rdev == numbers


class FifoReader:
    """A FIFO and a reader that takes all that is written to it. The reader is there before the
    writer comes, and the test's own writing end keeps the FIFO open until the writer is done, so
    that a writer that never opens the FIFO leaves the reader with nothing, never waiting."""

    def __init__(self, folder, name):
        self.path = os.path.join(folder, name)
        os.mkfifo(self.path)
        self.reader = os.open(self.path, os.O_RDONLY | os.O_NONBLOCK)
        os.set_blocking(self.reader, True)
        self.keeper = os.open(self.path, os.O_WRONLY)
        self.received = b""
        self.thread = threading.Thread(target=self._read)
        self.thread.start()

    def _read(self):
        while chunk := os.read(self.reader, 65536):
            self.received += chunk

    def bytes(self):
        """What the reader got, once the writer is gone."""
        os.close(self.keeper)
        self.thread.join()
        os.close(self.reader)
        return self.received


with tempfile.TemporaryDirectory() as folder:
    null, full = device(folder, "nulo", NULL), device(folder, "lleno", FULL)
    for name, (command, shared) in WRITERS.items():
        regular = os.path.join(folder, "regular")
        result = subprocess.run(command(regular), capture_output=True, timeout=120)
        check(result.returncode == 0, f"{name} writes a regular file: {result.stderr[-300:]}")
        expected = shared(read_bytes(regular))
        os.remove(regular)

        reader = FifoReader(folder, "tuberia")
        result = subprocess.run(command(reader.path), capture_output=True, timeout=120)
        check(result.returncode == 0, f"{name} writes a FIFO: {result.stderr[-300:]}")
        check(shared(reader.bytes()) == expected, f"{name}: the FIFO's reader gets the whole file")
        check(stat.S_ISFIFO(os.lstat(reader.path).st_mode), f"{name}: the FIFO stays a FIFO")
        os.remove(reader.path)

        if null:
            result = subprocess.run(command(null), capture_output=True, timeout=120)
            check(result.returncode == 0, f"{name} writes the null device: {result.stderr[-300:]}")
            check(is_device(null, NULL), f"{name}: the null device stays a device")
            result = subprocess.run(command(full), capture_output=True, text=True, timeout=120)
            check(result.returncode == 1 and full in result.stderr,
                  f"{name} tells that the full device refused: {result.returncode} {result.stderr[-300:]}")
            check(is_device(full, FULL), f"{name}: the full device stays a device")
        check(sorted(os.listdir(folder)) == sorted(os.path.basename(path) for path in (null, full) if path),
              f"{name} leaves nothing beside its target: {os.listdir(folder)}")

    # "Grabar imagen" on page 5: a regular file, then the FIFO and the devices, in one run.
    reader = FifoReader(folder, "tuberia.png")
    targets = [os.path.join(folder, "tarta.png"), reader.path, *(path for path in (null, full) if path)]
    saves = [step for target in targets for step in (f"saveas={target}", "press=Grabar imagen")]
    work = os.path.join(folder, "obra")
    result = subprocess.run([wizard_run, f"{examples}/edificio.ifc", "--budget", budget, "--dir", work,
                             *TO_THE_CHART, *saves], capture_output=True, text=True, timeout=180)
    check(result.returncode == 0, f"wizard-run does every step: {result.stdout[-600:]} {result.stderr[-300:]}")
    told = [json.loads(line)["messages"] for line in result.stdout.splitlines()
            if json.loads(line).get("step") == "press=Grabar imagen"]
    check(told == [[], [], *([[], [f"No se pudo grabar la imagen :{full}"]] if null else [])],
          f"only the full device's refusal is told: {told}")
    picture = read_bytes(targets[0])
    check(picture.startswith(b"\x89PNG"), "the chart saved as a picture")
    check(reader.bytes() == picture, "the FIFO's reader gets the whole picture")
    check(stat.S_ISFIFO(os.lstat(reader.path).st_mode), "the FIFO stays a FIFO")
    if null:
        check(is_device(null, NULL) and is_device(full, FULL), "both devices stay devices")

sys.exit(1 if failures else 0)
