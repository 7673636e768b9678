"""Real faults on the real binaries."""
