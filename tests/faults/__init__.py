# SPDX-License-Identifier: MIT
"""Real faults on the real binaries."""
