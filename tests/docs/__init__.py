# SPDX-License-Identifier: MIT
"""The examples of the README, of CONTRIBUTING.md and of the manual pages, run on the programs."""
