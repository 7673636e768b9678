"""Dialogues on a real pseudo-terminal."""
