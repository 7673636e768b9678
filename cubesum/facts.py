# SPDX-License-Identifier: MIT
"""What the tests know of cubesum: its reference dialogue, the texts they
compare its output with, its dialogues statement by statement."""

from tests.programs import Dialogue, OnTerminal, Program, lines, statements
from tests.web.page_steps import dialogue


class CUBESUM(Program):
    name = "cubesum"

    # The 24 lines of a complete run, in order.
    TEXTS = (
        "", "", "",
        "Kalos irthate ston kosmo ton mathimatikon.",
        "Se auton ton kosmo simbainoun <<perierga>> pragmata,",
        "opos gia paradeigma oti iparxoun tripsifioi arithmoi pou einai isoi me",
        "to athroisma ton kubon ton psifion tous.",
        "Auto to programma den kanei tipota allo,",
        "ektos apo to na briskei autous tous arithmous me ti sigkekrimeni idiotita.",
        "Etsi, loipon, exoume:",
        "",
        "To 153 ikanopoiei ti sinthiki tou programmatos.",
        "To 370 ikanopoiei ti sinthiki tou programmatos.",
        "To 371 ikanopoiei ti sinthiki tou programmatos.",
        "To 407 ikanopoiei ti sinthiki tou programmatos.",
        "",
        "Ofeilo na omologiso oti to proto mou programma itan pio diskolo!!!",
        "",
        "Orvane, 11-12-99.",
        "",
        "See you soon me kati pio diskolo!!!",
        "", "", "",
    )
    COMPLETE = lines(*TEXTS)

    @classmethod
    def dialogues(cls):
        # 24 statements, 693 bytes.
        return [Dialogue("complete run", statements(cls.COMPLETE))]


    @classmethod
    def page_dialogues(cls):
        """The dialogues the page is tried with beyond the reference dialogue."""
        return [dialogue("cubesum: the whole list, nothing asked", cls.name, [],
                         cls.COMPLETE, 0)]

    @classmethod
    def terminal_dialogues(cls):
        return [OnTerminal("the same bytes as to a file", [], after=cls.COMPLETE)]
