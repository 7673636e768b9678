# SPDX-License-Identifier: MIT
"""The page in a real browser: the dialogues it is tried with, and its test in Chromium."""
