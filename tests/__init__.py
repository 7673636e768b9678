# SPDX-License-Identifier: MIT
"""The test suite of the console layer and its programs, run by CTest."""
