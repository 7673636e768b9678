# SPDX-License-Identifier: MIT
"""How the Windows tests start a Windows program: the command prefix (wine,
through wine.sh, which starts again a process that wine itself failed to
start), and paths as the programs see them."""

import os

from tests.under_test import in_build, setting

PREFIX = (os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine.sh"),)

# Outside CTest, the wine and the prefix of the build under test, as CTest gives them.
os.environ.setdefault("ARITHMEUM_WINE", setting("WINE"))
os.environ.setdefault("WINEPREFIX", in_build("wineprefix"))
os.environ.setdefault("WINEDEBUG", "-all")


def windows_path(path):
    """The path as wine's Windows programs see it (the Z: drive is /)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")
