// SPDX-License-Identifier: MIT
// The page on a touch screen (see harness.cjs): the on-screen keys, the
// dialogue's lines wrapped between words with oddsquare's squares whole
// and its blank lines a line high, the prompt kept above the on-screen
// keyboard, the caret in forced colours, and WCAG's text spacing at 320 px.
// Usage: node phone_test.cjs PAGE-FOLDER   (SCREENSHOTS=folder keeps three)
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
    assert.equal(await page.evaluate(() => document.activeElement.closest("#terminal") !== null), true,
        "at the end the focus stays in the terminal");
    await page.focus("#again");
    await page.tap("#dialogue");
    assert.equal(await page.evaluate(() => document.activeElement.closest("#terminal") !== null), true,
        "a tap on the dialogue gives the terminal the keyboard focus");
    await page.tap("#again");
    await settle(page, 0);
    assert.equal(await page.evaluate(() => document.activeElement.closest("#terminal") !== null), true,
        "the terminal has the keyboard focus");
    await page.context().close();
});

// cubesum's paragraphs are parted by blank lines: in the text view each
// keeps the height of a line (the third screenshot).
test("blank lines keep a line's height in the narrow view", async () => {
    const dialogue = references.find((d) => d.program === "cubesum");
    const page = await playDialogue(dialogue, { device: phone(360, 740) });
    if (shots)
        await page.screenshot({ path: path.join(shots, "web-phone-blank-lines.png") });
    const heights = await page.evaluate(() => {
        const lines = [...document.querySelectorAll("#dialogue > div")];
        const line = parseFloat(getComputedStyle(document.getElementById("dialogue")).lineHeight);
        return { line, blank: lines.filter((row) => row.textContent.trim() === "" && row.nextElementSibling !== null)
            .map((row) => row.getBoundingClientRect().height) };
    });
    const blanks = dialogue.final.split("\r\n").slice(0, -1).filter((line) => line.trim() === "").length;
    assert.ok(blanks >= 2, `cubesum writes ${blanks} blank lines`);
    assert.equal(heights.blank.length, blanks, "blank lines in the view");
    assert.deepEqual(heights.blank.filter((height) => height < heights.line - 0.5), [],
        `blank lines lower than a line of ${heights.line} px`);
    await page.context().close();
});

// WCAG's contrast of two colours given as rgb(...).
function contrast(one, two) {
    const luminance = (colour) => {
        const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((c) => {
            const s = Number(c) / 255;
            return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(one), luminance(two)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

// In forced colours (Windows' high contrast) the insertion point of the
// text view stands out from the dialogue's background, in the light
// scheme and in the dark one.
test("the insertion point is seen in forced colours", async () => {
    for (const colorScheme of ["light", "dark"]) {
        const page = await openPage("#mirrorword", { ...phone(360, 740), forcedColors: "active", colorScheme });
        await settle(page, 0);
        const colours = await page.evaluate(() => {
            const caret = getComputedStyle(document.querySelector("#dialogue .caret"));
            let box = document.getElementById("dialogue");
            while (/^rgba\(.*, 0\)$/.test(getComputedStyle(box).backgroundColor))
                box = box.parentElement;
            return { caret: caret.backgroundColor, text: caret.color, behind: getComputedStyle(box).backgroundColor };
        });
        const ratio = contrast(colours.caret, colours.behind);
        console.log(`# forced colours, ${colorScheme}: the caret ${colours.caret} on ${colours.behind}, contrast ${ratio.toFixed(2)}`);
        assert.ok(ratio >= 3, `${colorScheme}: ${JSON.stringify(colours)}`);
        assert.ok(contrast(colours.caret, colours.text) >= 4.5, `${colorScheme}: the letter under the caret`);
        await page.context().close();
    }
});

// WCAG's text spacing (1.4.12) at 320 px: nothing sticks out sideways on
// the start page nor mid-dialogue, and the language list has room for its
// longest choice (its width when nothing holds it in).
test("at 320 px with WCAG's text spacing nothing sticks out sideways", async () => {
    const spacing = "* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }"
        + " p { margin-bottom: 2em !important; }";
    const dialogue = references.find((d) => d.program === "fractcalc");
    const page = await openPage("", phone(320, 640));
    await page.addStyleTag({ content: spacing });
    const wider = () => page.evaluate(() => ({
        overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
        out: [...document.querySelectorAll("body *")].filter((element) => element.getBoundingClientRect().right > document.documentElement.clientWidth + 0.5
            && element.closest("#terminal") === null)
            .map((element) => `${element.id || element.tagName}: ${element.getBoundingClientRect().width.toFixed(0)} px`),
    }));
    assert.deepEqual(await wider(), { overflow: 0, out: [] }, "the start page");
    const list = await page.evaluate(() => {
        const select = document.getElementById("language");
        select.style.maxWidth = "none";
        const needs = select.getBoundingClientRect().width;
        select.style.maxWidth = "";
        return { needs, room: select.parentElement.clientWidth };
    });
    assert.ok(list.needs <= list.room, `the language list needs ${list.needs} px, has ${list.room} px`);
    await page.tap(`#programs a[href="#fractcalc"]`);
    await play(page, dialogue, { check: false, atStep: async (page, index) => {
        if (index === 2)
            assert.deepEqual(await wider(), { overflow: 0, out: [] }, "mid-dialogue");
    } });
    assert.deepEqual(await wider(), { overflow: 0, out: [] }, "at the end");
    await page.context().close();
});
