# SPDX-License-Identifier: MIT
"""Transcripts: exact stdin bytes in, exact stdout bytes and status out."""
