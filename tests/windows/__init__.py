# SPDX-License-Identifier: MIT
"""The Windows build under wine."""
