"""The Windows build under wine."""
