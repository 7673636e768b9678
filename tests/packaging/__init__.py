"""The manual pages and the Debian package."""
