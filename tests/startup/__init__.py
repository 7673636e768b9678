# SPDX-License-Identifier: MIT
"""Start-up: what a program costs before and after its first text."""
