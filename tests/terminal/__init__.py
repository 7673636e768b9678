# SPDX-License-Identifier: MIT
"""Dialogues on a real pseudo-terminal."""
