// SPDX-License-Identifier: MIT
// The page on a touch screen (see harness.cjs): the on-screen keys, the
// dialogue's lines wrapped between words with oddsquare's squares whole,
// and the prompt kept above the on-screen keyboard.
// Usage: node phone_test.cjs PAGE-FOLDER   (SCREENSHOTS=folder keeps two)
const { test } = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const { expected, references, openPage, settle, play, playDialogue } = require("./harness.cjs");

const phone = (width, height) => ({ viewport: { width, height }, isMobile: true, hasTouch: true,
                                    deviceScaleFactor: 2 });
const shots = process.env.SCREENSHOTS;

// Dialogues whose Enter, Backspace, Ctrl-D and Ctrl-C are tapped on the
// page's keys; the letters typed after a tap reach the terminal only if
// the tap left the focus there.
test("the on-screen keys send Enter and Backspace, end the input and stop a program", async () => {
    for (const name of ["mirrorword: Ctrl-D at the first prompt ends the input",
                        "mirrorword: Backspace erases a whole Greek letter",
                        "digisort: Ctrl-C at a question ends it with 255, no report"]) {
        const dialogue = expected.dialogues.find((d) => d.name === name);
        const page = await playDialogue(dialogue, { device: phone(360, 740), onScreen: true });
        await page.context().close();
    }
});

// Where the rows of the text view break inside a word (a letter on both
// sides of the break), how its lines look, and whether the page is wider
// than the screen.
function layout(page) {
    return page.evaluate(() => {
        const splits = [];
        const lines = [];
        for (const line of document.querySelectorAll("#dialogue > div")) {
            const text = line.textContent;
            const range = document.createRange();
            const tops = [];
            let offset = 0;
            for (const node of [...line.childNodes].flatMap((n) => n.nodeType === 3 ? [n] : [...n.childNodes])) {
                for (let i = 0; i < node.length; i++) {
                    range.setStart(node, i);
                    range.setEnd(node, i + 1);
                    tops[offset++] = range.getClientRects()[0]?.top;
                }
            }
            let rows = 1;
            for (let i = 1; i < text.length; i++) {
                if (tops[i] !== undefined && tops[i - 1] !== undefined && tops[i] > tops[i - 1] + 1) {
                    rows += 1;
                    if (text[i - 1] !== " " && text[i] !== " ")
                        splits.push(`${text.slice(0, i)}|${text.slice(i)}`);
                }
            }
            range.selectNodeContents(line);
            lines.push({ text, rows, width: range.getBoundingClientRect().width });
        }
        const view = document.getElementById("dialogue");
        return { splits, lines, viewWidth: view.getBoundingClientRect().width,
                 fontSize: parseFloat(getComputedStyle(view).fontSize),
                 overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth };
    });
}

test("no word of a reference dialogue is split across rows from 360 to 430 px, and the squares stay whole", async () => {
    for (const width of [360, 390, 430]) {
        for (const dialogue of references) {
            // Two screenshots: fractcalc mid-dialogue at 360 px, oddsquare's square at 390 px.
            const shot = shots && { 360: "fractcalc", 390: "oddsquare" }[width] === dialogue.program
                && path.join(shots, `web-phone-${width}.png`);
            const page = await playDialogue(dialogue, { device: phone(width, width === 390 ? 844 : 740), atStep: async (page, index) => {
                if (shot && width === 360 && index === 4)
                    await page.screenshot({ path: shot });
            } });
            if (shot && width === 390)
                await page.screenshot({ path: shot });
            const looks = await layout(page);
            const where = `${dialogue.program} at ${width} px`;
            assert.ok(looks.viewWidth > width * 0.8, `${where}: the text view is what is seen`);
            assert.ok(looks.fontSize >= 14, `${where}: font size ${looks.fontSize}px`);
            assert.deepEqual(looks.splits, [], `${where}: words split across rows`);
            assert.equal(looks.overflow, 0, `${where}: nothing sticks out sideways`);
            // The square's lines, each on one row, with one width per character.
            const square = looks.lines.filter((line) => /^( ---)+$|^\|( \d \|)+$/.test(line.text));
            if (dialogue.program === "oddsquare") {
                assert.ok(square.length >= 7, `${where}: the square's lines`);
                assert.deepEqual(square.filter((line) => line.rows !== 1), [], `${where}: square lines wrapped`);
                const advances = square.map((line) => (line.width / line.text.length).toFixed(2));
                assert.equal(new Set(advances).size, 1, `${where}: the square's columns align (${advances})`);
            }
            await page.context().close();
        }
    }
});

// The on-screen keyboard leaves a shorter visual viewport (here the whole
// viewport made shorter, as a phone whose keyboard resizes the page does):
// the current line and the keys under it must stay in it, mid-dialogue and
// at each prompt after.
test("the prompt stays inside the visual viewport when the on-screen keyboard opens", async () => {
    const dialogue = references.find((d) => d.program === "mirrorword");
    const page = await openPage("", phone(360, 740));
    await page.tap(`#programs a[href="#mirrorword"]`);
    const seen = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
        requestAnimationFrame(() => {
            const viewport = window.visualViewport;
            const line = [...document.querySelectorAll("#dialogue > div")].pop().getBoundingClientRect();
            const keys = document.getElementById("keys").getBoundingClientRect();
            resolve({ top: viewport.offsetTop, bottom: viewport.offsetTop + viewport.height,
                      line: [line.top, line.bottom], keys: [keys.top, keys.bottom] });
        }))));
    await play(page, dialogue, { atStep: async (page, index) => {
        if (index === 2)
            await page.setViewportSize({ width: 360, height: 740 - 330 });
        if (index >= 2) {
            const where = await seen();
            const inside = (box) => box[0] >= where.top && box[1] <= where.bottom;
            assert.ok(inside(where.line) && inside(where.keys), `step ${index}: ${JSON.stringify(where)}`);
        }
    } });
    assert.equal(await page.evaluate(() => document.activeElement.id), "again");
    await page.tap("#dialogue");
    assert.equal(await page.evaluate(() => document.activeElement.closest("#terminal") !== null), true,
        "a tap on the dialogue gives the terminal the keyboard focus");
    await page.tap("#again");
    await settle(page, 0);
    assert.equal(await page.evaluate(() => document.activeElement.closest("#terminal") !== null), true,
        "the terminal has the keyboard focus");
    await page.context().close();
});
