# SPDX-License-Identifier: MIT
"""The manual pages and the Debian package."""
