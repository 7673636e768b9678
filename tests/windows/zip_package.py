"""The Windows ZIP: made by cpack from the build, it holds the five
programs, README.txt and the licence (when the tree has one) with CR LF
line ends, programs that import only DLLs every Windows has, and a zipped
program that runs as the built one does.
Usage: zip_package.py BUILD_DIR SOURCE_DIR OBJDUMP WINE"""

import os
import re
import subprocess
import sys
import tempfile
import zipfile

build, source, objdump, wine = sys.argv[1:5]
PROGRAMS = ["cubesum", "digisort", "fractcalc", "mirrorword", "oddsquare"]
SYSTEMDLLS = {"kernel32.dll", "msvcrt.dll"}
failures = []


def check(name, ok, detail=""):
    if not ok:
        failures.append(f"{name}: {detail}")


with tempfile.TemporaryDirectory() as folder:
    subprocess.run(["cpack", "-G", "ZIP", "-B", folder, "--config",
                    os.path.join(build, "CPackConfig.cmake")],
                   check=True, stdout=subprocess.DEVNULL)
    zips = [name for name in os.listdir(folder) if name.endswith(".zip")]
    check("one ZIP", len(zips) == 1, f"found {zips}")
    archive = zipfile.ZipFile(os.path.join(folder, zips[0]))
    top = zips[0][:-len(".zip")] + "/"
    files = sorted(name[len(top):] for name in archive.namelist()
                   if name.startswith(top) and not name.endswith("/"))
    expected = sorted([f"bin/{p}.exe" for p in PROGRAMS] + ["README.txt"] +
                      (["LICENSE.txt"] if os.path.exists(os.path.join(source, "LICENSE")) else []))
    check("contents", files == expected, f"{files}, expected {expected}")

    for text in ("README.txt", "LICENSE.txt"):
        if text in files:
            data = archive.read(top + text)
            check(text, data.count(b"\n") > 0 and data.count(b"\n") == data.count(b"\r\n")
                  and data.endswith(b"\r\n"), "not every line ends with CR LF")

    archive.extractall(folder)
    for program in PROGRAMS:
        exe = os.path.join(folder, top, "bin", program + ".exe")
        if not os.path.exists(exe):
            continue
        dump = subprocess.run([objdump, "-p", exe], stdout=subprocess.PIPE, check=True).stdout
        dlls = {name.decode().lower() for name in re.findall(rb"DLL Name: (\S+)", dump)}
        check(f"{program}.exe imports", dlls and dlls <= SYSTEMDLLS, f"{sorted(dlls)}")

    # The stripped program from the ZIP says what the built one says.
    zipped = os.path.join(folder, top, "bin", "cubesum.exe")
    built = os.path.join(build, "cubesum", "cubesum.exe")
    if os.path.exists(zipped):
        runs = [subprocess.run([wine, exe], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               timeout=30) for exe in (zipped, built)]
        check("zipped cubesum runs", runs[0].returncode == 0 and runs[0].stdout == runs[1].stdout
              and len(runs[1].stdout) > 0, f"status {runs[0].returncode}")

for failure in failures:
    print("FAIL", failure)
print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
