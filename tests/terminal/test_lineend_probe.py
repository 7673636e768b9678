# SPDX-License-Identifier: MIT
"""A reading program on a real terminal: a typed line arrives with its line
end as CR LF, and one Ctrl-D ends the input at once, so that a SKIPLINE
after it does not wait for another line."""

import unittest

from tests.terminal.pty_harness import Terminal
from tests.under_test import binary


class LineEnds(unittest.TestCase):
    def test_typed_line_and_end_of_input(self):
        terminal = Terminal(binary("tests/terminal", "lineend_probe"))
        try:
            self.assertTrue(terminal.wait_for(b"ready\r\n"), terminal.screen)
            terminal.type(b"ab\r")  # the Enter key: the line discipline hands on LF
            self.assertTrue(terminal.wait_for(b"ready\r\n97\r\n98\r\n13\r\n10\r\n"), terminal.screen)
            terminal.type(b"\x04")  # Ctrl-D at the start of a line
            self.assertTrue(terminal.wait_for(b"ended 26\r\nskipped\r\n"), terminal.screen)
        finally:
            status = terminal.finish()
        self.assertEqual(status, 0)


if __name__ == "__main__":
    unittest.main()
