// SPDX-License-Identifier: MIT
// The page in a real browser: Debian's Chromium, headless, driven by
// playwright-core, the built page served by python3 -m http.server on
// 127.0.0.1. Each dialogue is typed key by key; before every answer the
// screen must hold exactly what the dialogue shows up to its question, and
// at the end the program's bytes and exit status must be the transcript
// table's. Then the budgets: bytes loaded, time to the first prompt, and the
// time from each answer to the next prompt over a dialogue of 100 lines.
// The dialogues and the programs come from tests/web/dialogues.py.
// Usage: node page_test.cjs PAGE-FOLDER PROGRAM   (that program's dialogues)
//        node page_test.cjs PAGE-FOLDER page      (the page's own tests;
//                                                  SCREENSHOT=file.png keeps one)
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { spawn, execFileSync } = require("node:child_process");
const path = require("node:path");
const { chromium } = require("playwright-core");

const [folder, subject] = process.argv.slice(2);
const expected = JSON.parse(execFileSync("python3", ["-m", "tests.web.dialogues"],
    { cwd: path.join(__dirname, "..", "..") }));
const PROGRAMS = expected.programs;
assert.ok(subject === "page" || PROGRAMS.includes(subject), `no program or page named ${subject}`);
assert.ok(subject === "page" || expected.dialogues.some((d) => d.program === subject),
    `tests/web/dialogues.py has no dialogue for ${subject}`);
const BUDGET = { bytes: 1000 * 1000, firstPromptMs: 100, answerMs: 50 };

let server;
let address;
let browser;

before(async () => {
    server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "-d", folder, "0"],
        { stdio: ["ignore", "pipe", "ignore"] });
    const port = await new Promise((resolve, reject) => {
        server.stdout.on("data", (data) => {
            const found = /port (\d+)/.exec(data);
            if (found)
                resolve(found[1]);
        });
        server.on("exit", () => reject(new Error("the file server did not start")));
    });
    address = `http://127.0.0.1:${port}/index.html`;
    browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
});

after(async () => {
    await browser?.close();
    server?.kill();
});

// A fresh page that reports its own errors as failures.
async function openPage(hash = "", device = {}) {
    const context = await browser.newContext(device);
    const page = await context.newPage();
    page.errors = [];
    page.on("pageerror", (error) => page.errors.push(error.message));
    await page.goto(address + hash);
    return page;
}

// Waits until the run has asked more than `questions` times or has ended,
// and until the terminal has shown everything written.
async function settle(page, questions) {
    await page.waitForFunction((n) => {
        const run = window.arithmeum.run();
        return run !== null && (run.state === "ended" || (run.state === "waiting" && run.questions > n));
    }, questions, { timeout: 5000 });
    return page.evaluate(async () => {
        await new Promise((resolve) => window.arithmeum.terminal.write("", resolve));
        const run = window.arithmeum.run();
        return { state: run.state, status: run.status, questions: run.questions,
                 output: String.fromCharCode(...run.output) };
    });
}

// The screen's lines as text, wrapped lines joined, trailing blanks dropped.
function screenLines(page) {
    return page.evaluate(() => {
        const buffer = window.arithmeum.terminal.buffer.active;
        const lines = [];
        let pending = "";
        for (let i = 0; i < buffer.length; i++) {
            const next = buffer.getLine(i + 1);
            const continues = next !== undefined && next.isWrapped;
            pending += buffer.getLine(i).translateToString(false);
            if (!continues) {
                lines.push(pending.replace(/ +$/, ""));
                pending = "";
            }
        }
        while (lines.length > 0 && lines[lines.length - 1] === "")
            lines.pop();
        return lines;
    });
}

// What a terminal shows of the bytes written to it, as the same lines.
function linesOf(text) {
    const lines = text.split("\r\n").map((line) => line.replace(/ +$/, ""));
    while (lines.length > 0 && lines[lines.length - 1] === "")
        lines.pop();
    return lines;
}

async function press(page, keys) {
    for (const key of keys) {
        if (/^(Enter|Backspace|Arrow[A-Za-z]+|Control\+.)$/.test(key))
            await page.keyboard.press(key);
        else
            await page.keyboard.type(key);
    }
}

// Types the dialogue through and checks it; returns the page.
async function playDialogue(dialogue, check = true, device = {}) {
    const page = await openPage(`#${dialogue.program}`, device);
    let shown = "";
    let written = "";
    let questions = 0;
    for (const [index, step] of dialogue.steps.entries()) {
        const run = await settle(page, questions);
        shown += step.written;
        written += step.written;
        assert.equal(run.state, "waiting", `step ${index}: the program should wait for input`);
        if (check) {
            assert.deepEqual(await screenLines(page), linesOf(shown), `screen before step ${index}`);
            assert.equal(run.output, written, `bytes written before step ${index}`);
        }
        questions = run.questions;
        await press(page, step.keys);
        shown += step.shown;
    }
    const run = await settle(page, questions);
    assert.equal(run.state, "ended", "the program should have ended");
    assert.equal(run.output, written + dialogue.final, "the bytes the program wrote");
    assert.equal(run.status, dialogue.status, "the exit status");
    assert.deepEqual(await screenLines(page), linesOf(shown + dialogue.final), "the screen at the end");
    assert.equal(await page.locator("#status").innerText(),
        `${dialogue.program} ended with exit status ${dialogue.status}.`);
    assert.deepEqual(page.errors, []);
    return page;
}

for (const dialogue of expected.dialogues.filter((d) => d.program === subject)) {
    test(dialogue.name, async () => {
        const page = await playDialogue(dialogue);
        await page.context().close();
    });
}

// The page's own tests, run once for the page.
const pageTest = subject === "page" ? test : () => {};

pageTest("the page offers every program, each with a line about it", async () => {
    const page = await openPage();
    const offered = await page.locator("#programs li").evaluateAll((items) => items.map((item) => ({
        name: item.querySelector("a").getAttribute("href").slice(1),
        about: item.textContent.replace(item.querySelector("a").textContent, "").trim(),
    })));
    assert.deepEqual(offered.map((item) => item.name), PROGRAMS);
    for (const item of offered)
        assert.ok(item.about.length > 20, `${item.name}: "${item.about}"`);
    await page.context().close();
});

pageTest("the screen's text is in the page as text, and a run can be run again", async () => {
    const dialogue = expected.dialogues[0];
    const page = await playDialogue(dialogue);
    // The rows the DOM renderer shows are the screen's last lines, once it
    // has drawn them (at an animation frame after the write).
    const domRows = () => page.evaluate(() => {
        const rows = [...document.querySelectorAll(".xterm-rows > div")]
            .map((row) => row.textContent.replace(/\u00a0/g, " ").replace(/ +$/, ""));
        return rows.slice(0, rows.findLastIndex((row) => row !== "") + 1);
    });
    const screen = await screenLines(page);
    const drawn = (rows) => JSON.stringify(rows) === JSON.stringify(screen.slice(-rows.length));
    for (let frame = 0; frame < 100 && !drawn(await domRows()); frame++)
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    const rows = await domRows();
    assert.ok(rows.length >= 8, `${rows.length} rows drawn`);
    assert.deepEqual(rows, screen.slice(-rows.length));
    if (process.env.SCREENSHOT)
        await page.screenshot({ path: process.env.SCREENSHOT, fullPage: true });
    // Run it again: the same first question, on a clean screen.
    await page.click("#again");
    const run = await settle(page, 0);
    assert.equal(run.output, dialogue.steps[0].written);
    assert.deepEqual(await screenLines(page), linesOf(dialogue.steps[0].written));
    assert.equal(await page.evaluate(() => document.activeElement.closest("#terminal") !== null), true,
        "the terminal has the keyboard focus");
    await page.context().close();
});

pageTest("on a phone-sized screen: focus on the terminal, a readable font, lines wrapped whole", async () => {
    const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true,
                    deviceScaleFactor: 3 };
    const dialogue = expected.dialogues.find((d) => d.program === "oddsquare");
    const page = await playDialogue(dialogue, true, phone);
    const looks = await page.evaluate(() => ({
        columns: window.arithmeum.terminal.cols,
        fontSize: parseFloat(getComputedStyle(document.querySelector(".xterm-rows")).fontSize),
        overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    }));
    assert.ok(looks.columns < 80, `${looks.columns} columns: the lines should wrap`);
    assert.ok(looks.fontSize >= 14, `font size ${looks.fontSize}px`);
    assert.equal(looks.overflow, 0, "nothing sticks out sideways");
    await page.click("#again");
    await settle(page, 0);
    assert.equal(await page.evaluate(() => document.activeElement.closest("#terminal") !== null), true,
        "the terminal has the keyboard focus");
    await page.context().close();
});

pageTest("budget: all that the page loads, with every program run, is under 1 MB", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const sizes = new Map();
    page.on("response", async (response) => {
        sizes.set(response.url(), (await response.body()).length);
    });
    await page.goto(address);
    for (const program of PROGRAMS) {
        await page.click(`#programs a[href="#${program}"]`);
        await page.waitForFunction((name) => {
            const run = window.arithmeum.run();
            return run?.name === name && (run.state === "waiting" || run.state === "ended");
        }, program);
    }
    await page.waitForLoadState("networkidle");
    const total = [...sizes.values()].reduce((sum, size) => sum + size, 0);
    console.log(`# page loads ${total} bytes in ${sizes.size} files`);
    for (const program of PROGRAMS)
        assert.ok([...sizes.keys()].some((url) => url.endsWith(`/${program}.wasm`)), `${program}.wasm loaded`);
    assert.ok(total < BUDGET.bytes, `${total} bytes`);
    await context.close();
});

pageTest("budget: a program picked is at its first prompt in under 100 ms", async () => {
    for (const program of PROGRAMS) {
        const page = await openPage();
        await page.click(`#programs a[href="#${program}"]`);
        await settle(page, 0);
        // cubesum asks nothing: its time is to its end.
        const ms = await page.evaluate(() => {
            const run = window.arithmeum.run();
            return (run.firstPromptAt ?? run.endedAt) - run.startedAt;
        });
        console.log(`# ${program}: first prompt after ${ms.toFixed(1)} ms`);
        assert.ok(ms < BUDGET.firstPromptMs, `${program}: ${ms} ms`);
        await page.context().close();
    }
});

pageTest("budget: a dialogue of 100 lines, no visible delay from an answer to the next prompt", async () => {
    const started = Date.now();
    const page = await playDialogue(expected.long, false);
    const times = await page.evaluate(() => window.arithmeum.run().answerTimes);
    const slowest = Math.max(...times);
    console.log(`# ${times.length} answers, slowest ${slowest.toFixed(1)} ms to the next prompt, `
        + `whole dialogue ${Date.now() - started} ms`);
    assert.equal(times.length, expected.long.steps.length - 1);
    assert.ok(slowest < BUDGET.answerMs, `${slowest} ms`);
    await page.context().close();
});
