# SPDX-License-Identifier: MIT
"""The translations: every text of every program translated in each language."""
