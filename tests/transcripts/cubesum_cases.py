from transcript import Case, lines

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

CASES = [
    Case("complete output, nothing read", b"", COMPLETE),
    Case("waiting input is ignored", b"12 abc\n\x1a\xff\n", COMPLETE),
]
