"""The one place the Windows suite takes the transcript runner (and with it
each program's table of cases) from."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts"))
import transcript  # noqa: E402,F401
