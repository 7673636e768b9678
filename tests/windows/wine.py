# SPDX-License-Identifier: MIT
"""How the Windows tests start a Windows program: the command prefix (wine,
through wine.sh, which starts again a process that wine itself failed to
start), and paths as the programs see them."""

import os
import unittest

from tests.under_test import build_dir, cached, given, in_build, setting

PREFIX = (os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine.sh"),)

# Outside CTest, the wine and the prefix of the build under test, as CTest
# gives them. A build that found no wine is no Windows build: outside CTest
# (a whole discover run on build/default) these modules are skipped, saying
# why; CTest always gives the wine, so there they run or fail.
if given("WINE") is None and cached("WINE", None) is None:
    raise unittest.SkipTest(f"{build_dir()} is no Windows build: build one (cmake --workflow --preset windows) "
                            "and name its folder in ARITHMEUM_BUILD_DIR (build/windows)")
os.environ.setdefault("ARITHMEUM_WINE", setting("WINE"))
os.environ.setdefault("WINEPREFIX", in_build("wineprefix"))
os.environ.setdefault("WINEDEBUG", "-all")
# Where no locale is set, a Windows program speaks the display language,
# which wine makes of the Unix locale: English for this process's. The
# tests' expected texts are the originals, so the programs are asked for
# them by name; a test about a language sets its own variables.
os.environ["LANGUAGE"] = "el@latin"


def windows_path(path):
    """The path as wine's Windows programs see it (the Z: drive is /)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")
