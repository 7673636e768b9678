"""The system calls of the real programs, recorded with strace."""
