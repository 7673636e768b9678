// SPDX-License-Identifier: MIT
// digisort's dialogue, as its line in programs.txt describes it.
#include "digisort.h"
#include <arithmeum/console.h>
#include <arithmeum/dialogue.h>
#include <answers.h>

constexpr int16_t MAX = 20;

static int8_t A[MAX + 1];   // A[1..MAX]: the numbers of the current line
static int16_t N;           // numbers taken or started on this line; MAX + 1: one too many
static bool LATHOS;         // the line held a number outside 10..99, or too many
static int16_t K;           // the sorting pass
static int16_t J;           // position within a pass; index of the output loop
static bool TAKSI;          // the current pass has made no exchange
static int16_t SIGK;        // comparisons of this line's sort
static int16_t METAT;       // exchanges of this line's sort
static uint32_t APANT;      // the answer to the repeat question
static uint32_t APANT2;     // the answer to the closing question

static int32_t ARITHMOS;    // the number just read, before it is judged
static bool TELOSGRAMMIS;   // the line-end test just made
static bool TELOSEISODOU;   // the input ended before this line gave a number

// "(text) MAX (text)": the two messages that name the limit as a number.
static void NAMINGMAX(std::string_view before, std::string_view after)
{
    WRITETEXT(OUTPUT, before);
    WRITEINT(OUTPUT, MAX);
    WRITETEXT(OUTPUT, after);
}

// Exchanges two neighbours of the list: the sort's one step.
static void ANTALLAGI(int8_t& FIRST, int8_t& SECOND)
{
    int8_t TEMPORARY = FIRST;
    FIRST = SECOND;
    SECOND = TEMPORARY;
}

// Exchange sorting of A[1..N]: each pass carries the smallest of A[K..N]
// down to K; the first pass without an exchange ends the sort.
static void SORT()
{
    K = 0;
    do {
        K = static_cast<int16_t>(K + 1);
        TAKSI = true;
        for (J = static_cast<int16_t>(N - 1); J >= K; J = static_cast<int16_t>(J - 1)) {
            SIGK = static_cast<int16_t>(SIGK + 1);
            if (A[J + 1] < A[J]) {
                ANTALLAGI(A[J], A[J + 1]);
                TAKSI = false;
                METAT = static_cast<int16_t>(METAT + 1);
            }
        }
    } while (!TAKSI);
}

// The end of input leaves the cycles for the closing question, and
// answers the closing question with a yes.
void DIGISORT()
{
    STARTUP();
    LINE(TR("Dose mou thetikous dipsifious akeraious")); IOCHECK();
    // TRANSLATORS: the number 20 stands between these two texts.
    NAMINGMAX(TR("(oxi pano apo "), TR(" sinolika arithmous)")); ENDLINE(OUTPUT); IOCHECK();
    WRITETEXT(OUTPUT, TR("kai ego tha tous taksinomiso.")); ENDSTATEMENT(OUTPUT); IOCHECK();
    do {
        ENDLINE(OUTPUT); IOCHECK();
        METAT = 0;
        SIGK = 0;
        LINE(TR("Dose tous arithmous se mia grammi")); IOCHECK();
        LINE(TR("xorizomenous metaksi tous me keno :")); IOCHECK();

        // The numbers of one line; a number line may go on over later lines
        // as long as it does not end right after a number.
        N = 0;
        LATHOS = false;
        TELOSEISODOU = false;
        for (;;) {
            TELOSGRAMMIS = ATLINEEND(INPUT); IOCHECK();
            if (TELOSGRAMMIS) {
                TELOSEISODOU = N == 0 && INPUTENDED();
                break;
            }
            if (LATHOS)
                break;
            N = static_cast<int16_t>(N + 1);
            if (N > MAX) {
                // TRANSLATORS: the number 20 stands between these two texts.
                NAMINGMAX(TR("OXI PANO APO "), TR(" SINOLIKA ARITHMOUS")); ENDLINE(OUTPUT); IOCHECK();
                LATHOS = true;
            } else {
                ARITHMOS = READINT(INPUT); ENDSTATEMENT(INPUT); IOCHECK();
                if (NONUMBER()) { // the numbers before it on the line are dropped
                    TELOSEISODOU = true;
                    break;
                }
                if (ARITHMOS > 99 || ARITHMOS < 10) {
                    LINE(TR("Oloi oi arithmoi prepei na einai dipsifioi!")); IOCHECK();
                    LATHOS = true;
                } else {
                    A[N] = static_cast<int8_t>(ARITHMOS);
                }
            }
        }
        SKIPLINE(INPUT); IOCHECK();
        if (TELOSEISODOU)
            break;

        if (N == 0) {
            LINE(TR("Pollous arithmous pliktrologises!")); IOCHECK();
        }
        if (N > 0 && !LATHOS) {
            SORT();
            LINE(TR("Oi arithmoi taksinomimenoi einai :")); IOCHECK();
            for (J = 1; J <= N; J = static_cast<int16_t>(J + 1)) {
                WRITEINT(OUTPUT, A[J], 3); ENDSTATEMENT(OUTPUT); IOCHECK();
            }
            ENDLINE(OUTPUT); IOCHECK();
            // TRANSLATORS: the two counts' texts are as wide on the screen,
            // so that the numbers after them stand in one column.
            WRITETEXT(OUTPUT, TR("Arithmos sigkriseon :  ")); WRITEINT(OUTPUT, SIGK); ENDLINE(OUTPUT); IOCHECK();
            WRITETEXT(OUTPUT, TR("Arithmos metatheseon:  ")); WRITEINT(OUTPUT, METAT); ENDLINE(OUTPUT); IOCHECK();
        }
        ENDLINE(OUTPUT); IOCHECK();
        // TRANSLATORS: y and n name the keys: write the language's own (context "key").
        PROMPT(TR("Thes na epanalabeis ti diadikasia? (y/n) : ")); IOCHECK();
        APANT = READCHARACTER(INPUT); SKIPLINE(INPUT); IOCHECK();
        if (!CHARFOUND())
            break;
    } while (!ISKEY(APANT, 'n', NOKEY())); // the small n alone, as in the original
    do {
        ENDLINE(OUTPUT); IOCHECK();
        PROMPT(TR("Eimai o kaliteros programmatistis? (y/n) : ")); IOCHECK();
        APANT2 = READCHARACTER(INPUT); SKIPLINE(INPUT); IOCHECK();
        if (!CHARFOUND())
            APANT2 = 'y';
        if (!ISKEY(APANT2, 'y', YESKEY()) && !ISKEY(APANT2, 'Y', CAPITALYESKEY())) {
            LINE(TR("Mallon ekanes kapoio lathos. Ksanaprospathise.")); IOCHECK();
            LINE(TR("Prepei na sigkentrotheis pio poli.")); IOCHECK();
        }
    } while (!ISKEY(APANT2, 'y', YESKEY()) && !ISKEY(APANT2, 'Y', CAPITALYESKEY()));
    ENDLINE(OUTPUT); IOCHECK();
    LINE(TR("To ksero. De xreiazotan na mou to peis esi.")); IOCHECK();
    ENDLINE(OUTPUT); IOCHECK();
    LINE("Orvane, 27-2-2000."); IOCHECK();
    LINE(TR("Euxaristo gia tin epibebaiosi oti eimai THE BEST !!!!!")); IOCHECK();
    ENDPROGRAM(0);
}
