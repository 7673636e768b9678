// SPDX-License-Identifier: MIT
// The page for people who do not see the terminal or do not use a mouse
// (see harness.cjs): an audit with axe-core against WCAG 2.1 A and AA in
// the light and the dark scheme, the dialogue in the accessibility tree,
// what its live region is given, the keyboard's way out of the terminal,
// and copying with Ctrl-C.
// Usage: node access_test.cjs PAGE-FOLDER   (SCREENSHOTS=folder keeps one, in the dark scheme)
const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { expected, references, openPage, settle, screenLines, linesOf, play, endLineSays } = require("./harness.cjs");

const AXE = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const WCAG21AA = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"];
const shots = process.env.SCREENSHOTS;

// axe-core's violations of WCAG 2.1 A and AA on the page as it stands,
// each as its rule and the elements it found.
async function violations(page) {
    await page.evaluate(AXE);
    const result = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: "tag", values: tags } })
        .then((result) => ({ passes: result.passes.length,
                             violations: result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`) })),
        WCAG21AA);
    assert.ok(result.passes >= 10, `axe-core passed only ${result.passes} rules`);
    return result.violations;
}

// In the light scheme and in the dark one, each checked to be the one
// shown (the page's text dark or light).
test("axe-core finds no WCAG 2.1 A or AA violation: start page, each program mid-dialogue and at its end, light and dark", async () => {
    const scheme = (page) => page.evaluate(() => {
        const [r, g, b] = getComputedStyle(document.body).color.match(/\d+/g).map(Number);
        return (r + g + b) / 3 < 128 ? "light" : "dark";
    });
    for (const colorScheme of ["light", "dark"]) {
        for (const device of [{ viewport: { width: 1280, height: 800 } }, { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true }]) {
            const page = await openPage("", { ...device, colorScheme });
            const where = `the start page at ${device.viewport.width} px, ${colorScheme}`;
            assert.equal(await scheme(page), colorScheme, where);
            assert.deepEqual(await violations(page), [], where);
            await page.context().close();
        }
        for (const dialogue of references) {
            const page = await openPage(`#${dialogue.program}`, { colorScheme });
            await play(page, dialogue, { atStep: async (page, index) => {
                if (index !== 1)
                    return;
                assert.deepEqual(await violations(page), [], `${dialogue.program} mid-dialogue, ${colorScheme}`);
                if (shots && colorScheme === "dark" && dialogue.program === "fractcalc")
                    await page.screenshot({ path: path.join(shots, "web-dark.png") });
            } });
            assert.deepEqual(await violations(page), [], `${dialogue.program} at its end, ${colorScheme}`);
            await page.context().close();
        }
    }
});

// Playwright's snapshot of the accessibility tree, whitespace collapsed.
async function tree(page) {
    return (await page.locator("body").ariaSnapshot()).replace(/\s+/g, " ");
}
const collapsed = (text) => text.replace(/\s+/g, " ").trim();

test("the accessibility tree holds each program's first prompt and a typed answer, in a live region", async () => {
    for (const dialogue of references) {
        const page = await openPage(`#${dialogue.program}`);
        const region = page.locator("#dialogue");
        assert.equal(await region.getAttribute("role"), "log", "a log is a polite live region");
        assert.equal(await region.getAttribute("aria-live") ?? "polite", "polite");
        const firstLines = linesOf(dialogue.steps[0]?.written ?? dialogue.final);
        await settle(page, 0);
        const before = await tree(page);
        assert.ok(before.includes(`- log "Dialogue":`), "the dialogue is a log in the tree");
        assert.ok(before.includes(collapsed(firstLines[firstLines.length - 1])), `${dialogue.program}: its first prompt`);
        if (dialogue.steps.length > 0) {
            const step = dialogue.steps[0];
            await page.keyboard.type(step.keys[0]);
            await page.keyboard.press("Enter");
            await settle(page, 1);
            const answered = collapsed(step.written.split("\r\n").pop() + step.keys[0]);
            const next = linesOf(dialogue.steps[1]?.written ?? dialogue.final).filter((line) => line.trim() !== "");
            const after = await tree(page);
            assert.ok(after.includes(answered), `${dialogue.program}: the answer typed, "${answered}"`);
            assert.ok(after.includes(collapsed(next[next.length - 1])), `${dialogue.program}: what came after the answer`);
            const announced = collapsed(await region.evaluate((element) => [...element.children]
                .map((line) => line.textContent).join(" ")));
            assert.ok(announced.includes(collapsed(next[0])), `new output in the live region: "${next[0]}"`);
        }
        await page.context().close();
    }
});

// What the live region is given while a person answers fractcalc's first
// question: each text added to it (a node put in, or a text changed),
// blank ones left out, as a screen reader hears a log's additions. Typed
// characters are heard as they are typed, Backspace and Enter add
// nothing, and what the program writes next comes once; the prompt is
// never sent again.
test("the live region hears each piece of output once and each typed character once", async () => {
    const fractcalc = references.find((d) => d.program === "fractcalc");
    const page = await openPage("#fractcalc");
    await settle(page, 0);
    await page.evaluate(() => {
        window.heard = [];
        const text = (node) => node.nodeType === Node.TEXT_NODE ? node.data
            : node.closest("[aria-hidden=true]") ? "" : node.textContent;
        new MutationObserver((records) => {
            for (const record of records) {
                const added = record.type === "characterData" ? [record.target.data] : [...record.addedNodes].map(text);
                window.heard.push(...added.filter((said) => said.trim() !== ""));
            }
        }).observe(document.getElementById("dialogue"), { childList: true, subtree: true, characterData: true });
    });
    const heard = async (keys, questions = 0) => {
        await page.evaluate(() => { window.heard = []; });
        for (const key of keys)
            await (key.length === 1 ? page.keyboard.type(key) : page.keyboard.press(key));
        await settle(page, questions);
        await page.evaluate(() => new Promise((resolve) => window.trace.terminal.write("", resolve)));
        return page.evaluate(() => window.heard);
    };
    assert.deepEqual(await heard([..."12345"]), [..."12345"], "typing 12345");
    assert.deepEqual(await heard(["Backspace"]), [], "Backspace");
    const next = await heard(["Enter"], 1);
    const written = fractcalc.steps[1].written;
    assert.deepEqual(collapsed(next.join("")), collapsed(written.replace(/\r\n/g, "")), "Enter, and the next question");
    await page.context().close();
});

// Where the keyboard's focus is: the terminal, or the element's text.
const focused = (page) => page.evaluate(() => document.activeElement.closest("#terminal") !== null ? "terminal"
    : document.activeElement.textContent.trim());

test("Tab and Shift+Tab leave the terminal, no tab is typed, and focus is always visible", async () => {
    const fractcalc = references.find((d) => d.program === "fractcalc");
    const page = await openPage("#fractcalc");
    await settle(page, 0);
    assert.equal(await focused(page), "terminal");
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "Enter", "Tab goes on to the first on-screen key");
    await page.keyboard.press("Shift+Tab");
    assert.equal(await focused(page), "terminal");
    await page.keyboard.press("Shift+Tab");
    assert.equal(await focused(page), expected.programs.at(-1), "Shift+Tab goes back to the last program");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Escape");
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "Enter", "Escape then Tab leaves too");
    // Back in the terminal the answer holds no tab.
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.type(fractcalc.steps[0].keys[0]);
    await page.keyboard.press("Enter");
    await settle(page, 1);
    assert.deepEqual(await screenLines(page), linesOf(fractcalc.steps[0].written + fractcalc.steps[0].shown
        + fractcalc.steps[1].written));
    // Every stop of the Tab key, from the top of the page, shows where it is.
    await page.evaluate(() => document.activeElement.blur());
    const stops = [];
    for (let n = 0; n < 20; n++) {
        await page.keyboard.press("Tab");
        const stop = await page.evaluate(() => {
            const element = document.activeElement;
            if (element === document.body)
                return null; // past the last stop, before the first
            const shown = element.closest("#screen") ?? element;
            const style = getComputedStyle(shown);
            return { name: element.closest("#terminal") ? "terminal" : element.textContent.trim().slice(0, 40),
                     outline: style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2 };
        });
        if (stop === null)
            continue;
        if (stops.length > 0 && stop.name === stops[0].name)
            break;
        stops.push(stop);
    }
    assert.ok(stops.some((stop) => stop.name === "terminal") && stops.length >= 8, JSON.stringify(stops));
    assert.deepEqual(stops.filter((stop) => !stop.outline), [], "stops without a visible focus");
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test("Ctrl-C with a selection copies it and the program goes on; without one it stops the program", async () => {
    const mirrorword = references.find((d) => d.program === "mirrorword");
    const page = await openPage("#mirrorword");
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await settle(page, 0);
    const firstLine = linesOf(mirrorword.steps[0].written)[0];
    // The first row selected with the mouse, as a person would.
    const row = await page.locator(".xterm-rows > div").first().boundingBox();
    const copied = [];
    for (const keys of ["Control+C", "Control+Shift+C"]) {
        await page.evaluate(() => navigator.clipboard.writeText(""));
        await page.mouse.move(row.x + 2, row.y + row.height / 2);
        await page.mouse.down();
        await page.mouse.move(row.x + row.width - 2, row.y + row.height / 2, { steps: 5 });
        await page.mouse.up();
        await page.keyboard.press(keys);
        copied.push(await page.evaluate(() => navigator.clipboard.readText()));
    }
    assert.deepEqual(copied.map((text) => text.trimEnd()), [firstLine, firstLine]);
    // The context menu's Copy copies what the terminal puts, selected, in its field.
    await page.click(".xterm-rows", { button: "right", position: { x: 10, y: row.height / 2 } });
    assert.equal(await page.evaluate(() => {
        const field = document.activeElement;
        return field.value.slice(field.selectionStart, field.selectionEnd).trim().length > 0;
    }), true, "the context menu has the selection to copy");
    // Text selected in the dialogue's text view (as a long press on a
    // phone leaves it, the focus still in the terminal) is copied too.
    await page.evaluate(() => {
        window.trace.terminal.clearSelection();
        window.trace.terminal.focus();
        window.getSelection().selectAllChildren(document.querySelector("#dialogue > div"));
    });
    await page.keyboard.press("Control+C");
    assert.equal((await page.evaluate(() => navigator.clipboard.readText())).trim(), firstLine);
    // The program went on: it still waits, and takes an answer.
    await page.evaluate(() => window.getSelection().removeAllRanges());
    await page.keyboard.type(mirrorword.steps[0].keys[0]);
    await page.keyboard.press("Enter");
    const run = await settle(page, 1);
    assert.equal(run.state, "waiting");
    assert.equal(run.output, mirrorword.steps[0].written + mirrorword.steps[1].written);
    // Without a selection Ctrl-C is the break key.
    await page.keyboard.press("Control+C");
    const ended = await settle(page, 2);
    assert.equal(ended.status, 255);
    await endLineSays(page, "mirrorword", 255);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});
