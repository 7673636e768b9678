// SPDX-License-Identifier: MIT
// The language of the dialogues: the reader's choice, kept across visits
// and carried by links (index.html?lang=el#fractcalc; the original texts
// need no ?lang=).

import { TRANSLATIONS } from "./languages.js";

// Each choice: the locale a run's environment names (the programs read it
// as they read LANG on a terminal) and the language its text is in; the
// build writes the translations' from po/LINGUAS (tools/lists.py).
export const LANGUAGES = {
    original: { locale: "C", lang: "el-Latn" },
    ...TRANSLATIONS,
};
const KEPT = "arithmeum-language";

// Storage may be refused (a private window, a setting): the choice then
// lasts as long as the page.
function kept() {
    try {
        return localStorage.getItem(KEPT);
    } catch {
        return null;
    }
}

export function keep(language) {
    try {
        localStorage.setItem(KEPT, language);
    } catch {
        // not kept; the address still carries it
    }
}

// One of the page's own languages: not a name that every object answers
// to (toString, __proto__), which the address or storage may hold.
const known = (language) => Object.hasOwn(LANGUAGES, language);

// The address's ?lang= first (and kept, as if chosen here), then the
// choice of an earlier visit, else the original texts.
export function chosenLanguage() {
    const asked = new URLSearchParams(location.search).get("lang");
    if (known(asked)) {
        keep(asked);
        return asked;
    }
    const earlier = kept();
    return known(earlier) ? earlier : "original";
}

// An address of this page with `hash`, carrying the language in its query;
// the original texts are the default, which needs none.
export function addressWith(language, hash) {
    return language === "original" ? `${location.pathname}${hash}` : `${location.pathname}?lang=${language}${hash}`;
}
