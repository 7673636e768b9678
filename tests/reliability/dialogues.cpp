#include "dialogues.h"

#include "cubesum.h"
#include "digisort.h"
#include "fractcalc.h"
#include "mirrorword.h"
#include "oddsquare.h"

// Each dialogue takes its program through its main paths: rejections,
// repeated cycles, an empty line, and the answers that end it.
const std::vector<DIALOGUE>& DIALOGUES()
{
    static const std::vector<DIALOGUE> ALL = {
        {"cubesum", CUBESUM, 6, {}},
        {"mirrorword", MIRRORWORD, 2,
         {"abba", "y", "abc", "y", "", "y", "abcdefghijklmnopqrstuvwxyz", "y", "x", "n"}},
        {"oddsquare", ODDSQUARE, 3, {"", "4", "65539", "3 7"}},
        {"digisort", DIGISORT, 4,
         {"30 10 20", "y", "", "N", "99 5", "y", "12 34 56 78 90 11 22 33 44 55 66 77 88 99 10 20 30 40 50 60 70",
          "y", "45 ", "44", "n", "n", "y"}},
        {"fractcalc", FRACTCALC, 5,
         {"1", "2", "1", "3", "+", "X", "1", "0", "1", "2", "+", "", "", "200", "300", "200", "300", "/", "x"}},
    };
    return ALL;
}

std::vector<DELIVERY> TYPED(const std::vector<std::string>& lines)
{
    std::vector<DELIVERY> deliveries;
    for (const std::string& line : lines)
        deliveries.push_back({line + "\r\n"});
    return deliveries;
}
