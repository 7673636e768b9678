# SPDX-License-Identifier: MIT
"""Reliability: hostile input, memory, memcheck, every request failed in turn."""
