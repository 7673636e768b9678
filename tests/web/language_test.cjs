// SPDX-License-Identifier: MIT
// The page's choice of language (see harness.cjs): the choice changes the
// next run's texts and is kept across visits; a link with ?lang= opens its
// program in that language and makes it the choice; the address and the
// program links carry it; a run's text is marked with its own language;
// no other value is taken or kept. (Every program's reference dialogue in each
// language is played through a ?lang= link by page_test.cjs.)
// Usage: node language_test.cjs PAGE-FOLDER
const { test } = require("node:test");
const assert = require("node:assert/strict");
const { expected, server, openPage, settle } = require("./harness.cjs");

// cubesum reads nothing: its whole output in each language.
function cubesum(language) {
    return expected.dialogues.find((d) => d.program === "cubesum" && d.name.includes("reference dialogue")
        && d.language === language).final;
}

// The output of the page's next run, with what the page says of it: the
// run that `start` starts, or without it the one its address started.
async function nextRun(page, start = null) {
    if (start !== null) {
        await page.evaluate(() => { window.trace.run = null; });
        await start();
    }
    const run = await settle(page, 0);
    assert.equal(run.state, "ended");
    return page.evaluate((output) => ({
        output,
        chosen: document.getElementById("language").value,
        lang: document.getElementById("screen").lang,
        search: location.search,
        links: [...document.querySelectorAll("#programs a")].map((link) => link.getAttribute("href")),
    }), run.output);
}

// A new visit in the same browser (its storage kept), at `hash`.
async function visit(context, hash) {
    const page = await context.newPage();
    page.errors = [];
    page.on("pageerror", (error) => page.errors.push(error.message));
    await page.goto(server.address + hash);
    return page;
}

const LANG = { original: "el-Latn", el: "el", en: "en" };

test("the choice changes the next run's texts, and is kept across visits", async () => {
    const page = await openPage();
    let seen = await nextRun(page, () => page.click("#programs a[href$='#cubesum']"));
    assert.equal(seen.output, cubesum(null), "the original texts by default");
    assert.deepEqual([seen.chosen, seen.lang], ["original", LANG.original]);

    await page.selectOption("#language", "el");
    seen = await nextRun(page, () => page.click("#again"));
    assert.equal(seen.output, cubesum("el"));
    assert.deepEqual([seen.chosen, seen.lang, seen.search], ["el", LANG.el, "?lang=el"]);
    for (const link of seen.links)
        assert.match(link, /^\/index\.html\?lang=el#[a-z]+$/, "a program link carries the choice");

    const again = await visit(page.context(), "#cubesum");
    seen = await nextRun(again);
    assert.equal(seen.output, cubesum("el"), "the next visit keeps the choice");
    assert.equal(seen.chosen, "el");

    await again.selectOption("#language", "original");
    seen = await nextRun(again, () => again.click("#again"));
    assert.equal(seen.output, cubesum(null));
    assert.deepEqual([seen.lang, seen.search], [LANG.original, ""], "the original texts need no ?lang=");
    for (const link of seen.links)
        assert.match(link, /^#[a-z]+$/);
    assert.deepEqual([...page.errors, ...again.errors], []);
    await page.context().close();
});

test("a link with ?lang= opens its program in that language and makes it the choice", async () => {
    const page = await openPage("?lang=en#cubesum");
    let seen = await nextRun(page);
    assert.equal(seen.output, cubesum("en"));
    assert.deepEqual([seen.chosen, seen.lang], ["en", LANG.en]);
    const later = await visit(page.context(), "#cubesum");
    seen = await nextRun(later);
    assert.equal(seen.output, cubesum("en"), "a visit after the link keeps its language");
    // An unknown language in a link is no choice: the one kept stands.
    const unknown = await visit(page.context(), "?lang=fr#cubesum");
    seen = await nextRun(unknown);
    assert.equal(seen.output, cubesum("en"));
    assert.deepEqual([...page.errors, ...later.errors, ...unknown.errors], []);
    await page.context().close();
});

// A run keeps its language to its end: its text is marked with it, not
// with a choice made while it runs; the next run takes the new choice.
test("the text on the screen is marked with its run's language, whatever is chosen meanwhile", async () => {
    const page = await openPage();
    await page.selectOption("#language", "en");
    await page.click("#programs a[href$='#fractcalc']");
    await settle(page, 0);
    await page.keyboard.type("5");
    await page.keyboard.press("Enter");
    await settle(page, 1);
    await page.selectOption("#language", "el");
    const marked = () => page.evaluate(() => document.getElementById("screen").lang);
    assert.equal(await marked(), LANG.en, "mid-run, after choosing Ελληνικά");
    await page.click("#programs a[href$='#fractcalc']");
    await settle(page, 0);
    assert.equal(await marked(), LANG.el, "the next run");
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

// Only the page's own languages are taken from the address or from
// storage: names that every object answers to are no language, are never
// kept, and leave the page as with no ?lang= at all.
test("hostile ?lang= values and kept values are ignored and never kept", async () => {
    const stored = (page) => page.evaluate(() => localStorage.getItem("arithmeum-language"));
    for (const hostile of ["toString", "constructor", "__proto__", "hasOwnProperty", "valueOf"]) {
        const page = await openPage(`?lang=${hostile}#cubesum`);
        const seen = await nextRun(page);
        assert.equal(seen.output, cubesum(null), hostile);
        assert.deepEqual([seen.chosen, seen.lang], ["original", LANG.original], hostile);
        for (const link of seen.links)
            assert.match(link, /^#[a-z]+$/, `${hostile}: a program link`);
        assert.equal(await stored(page), null, `${hostile}: kept`);
        await page.evaluate((hostile) => localStorage.setItem("arithmeum-language", hostile), hostile);
        const later = await visit(page.context(), "#cubesum");
        const again = await nextRun(later);
        assert.equal(again.output, cubesum(null), `${hostile} kept by an earlier page`);
        assert.deepEqual([again.chosen, again.lang], ["original", LANG.original], `${hostile} kept`);
        assert.deepEqual([...page.errors, ...later.errors], [], hostile);
        await page.context().close();
    }
});
