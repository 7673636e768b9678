# SPDX-License-Identifier: MIT
"""How the Windows tests start a Windows program: the command prefix (wine,
through wine.sh, which starts again a process that wine itself failed to
start), and paths as the programs see them."""

import os

PREFIX = (os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine.sh"),)


def windows_path(path):
    """The path as wine's Windows programs see it (the Z: drive is /)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")
