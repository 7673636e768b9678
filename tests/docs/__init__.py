# SPDX-License-Identifier: MIT
"""The examples of the README and of the manual pages, run on the programs."""
