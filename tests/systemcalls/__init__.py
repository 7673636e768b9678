# SPDX-License-Identifier: MIT
"""The system calls of the real programs, recorded with strace."""
