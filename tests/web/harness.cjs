// SPDX-License-Identifier: MIT
// What the browser tests share: the built page served from 127.0.0.1 by a
// small file server that counts the bytes it sends, Debian's Chromium
// driven by playwright-core, and a page that reports its runs to the test
// through the page's probe hook (set before the page loads), so that the
// page itself keeps no record of them. The dialogues and the programs come
// from tests/web/dialogues.py.
const { before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const crypto = require("node:crypto");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { chromium } = require("playwright-core");

const folder = path.resolve(process.argv[2]);
const expected = JSON.parse(execFileSync("python3", ["-m", "tests.web.dialogues"],
    { cwd: path.join(__dirname, "..", "..") }));
// Each program's reference dialogue in its original texts, in the registry's order.
const references = expected.programs.map((program) =>
    expected.dialogues.find((d) => d.program === program && d.name.includes("reference dialogue")));
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm", ".json": "application/manifest+json",
                ".svg": "image/svg+xml", ".png": "image/png", ".txt": "text/plain" };

// The page's files, each with an ETag, so that a request the browser
// checks again ("no-cache") is answered 304 with no body when unchanged.
// `served` adds up the bodies sent; `replace` has the server send other
// bytes for a file from then on.
// `stop` and `start` take the server away and bring it back at the same
// address.
const server = { served: 0, replaced: new Map(), address: null, port: 0,
                 replace(name, bytes) { this.replaced.set(name, Buffer.from(bytes)); },
                 stop() { http_server.close(); http_server.closeAllConnections(); },
                 start() { return new Promise((resolve) => http_server.listen(this.port, "127.0.0.1", resolve)); } };
const http_server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname).slice(1) || "index.html";
    const file = path.join(folder, path.normalize(name));
    if (!server.replaced.has(name) && (!file.startsWith(path.resolve(folder)) || !fs.existsSync(file))) {
        response.writeHead(404).end();
        return;
    }
    const body = server.replaced.get(name) ?? fs.readFileSync(file);
    const tag = `"${crypto.createHash("sha256").update(body).digest("hex").slice(0, 16)}"`;
    const headers = { "Content-Type": TYPES[path.extname(name)] ?? "application/octet-stream", ETag: tag,
                      "Cache-Control": "no-cache" };
    if (request.headers["if-none-match"] === tag) {
        response.writeHead(304, headers).end();
        return;
    }
    server.served += body.length;
    response.writeHead(200, headers).end(body);
});

let browser;
before(async () => {
    await server.start();
    server.port = http_server.address().port;
    server.address = `http://127.0.0.1:${server.port}/index.html`;
    browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
});
after(async () => {
    await browser?.close();
    server.stop();
});

// The test's record of the page's current run, built from the probe's
// reports: its state, status, questions asked, lines handed over (and
// their bytes, when asked), bytes written (counted, and kept when asked)
// and times. A test may set
// trace.onWrite to act as a run writes.
function traceRuns(keepOutput) {
    window.trace = { terminal: null, run: null };
    window.arithmeumProbe = (kind, detail) => {
        const now = performance.now();
        const run = window.trace.run;
        if (kind === "open") {
            window.trace.terminal = detail;
        } else if (kind === "start") {
            window.trace.run = { name: detail, state: "running", status: null, output: "", questions: 0,
                                 lines: 0, written: 0, handed: [],
                                 decoder: new TextDecoder(),
                                 startedAt: now, firstPromptAt: null, endedAt: null, sentAt: null,
                                 answerTimes: [] };
        } else if (kind === "write") {
            run.written += detail.length;
            if (keepOutput)
                run.output += run.decoder.decode(detail, { stream: true });
            window.trace.onWrite?.(run.name);
        } else if (kind === "wait") {
            run.questions += 1;
            run.state = "waiting";
            run.firstPromptAt ??= now;
            if (run.sentAt !== null)
                run.answerTimes.push(now - run.sentAt);
            run.sentAt = null;
        } else if (kind === "line") {
            run.lines += 1;
            if (keepOutput)
                for (const byte of detail)
                    run.handed.push(byte);
            run.state = "running";
            run.sentAt = now;
        } else if (kind === "end") {
            run.state = "ended";
            run.status = detail;
            run.endedAt = now;
        }
    };
}

// A fresh context and page that report their errors (script errors, and
// console errors such as a refused load) as failures.
async function openPage(hash = "", device = {}, keepOutput = true) {
    const context = await browser.newContext(device);
    await context.addInitScript(traceRuns, keepOutput);
    const page = await context.newPage();
    page.errors = [];
    page.on("pageerror", (error) => page.errors.push(error.message));
    page.on("console", (message) => {
        if (message.type() === "error")
            page.errors.push(message.text());
    });
    await page.goto(server.address + hash);
    return page;
}

// Waits until `predicate(arg)` holds in the page, asking it again every few
// milliseconds (Playwright's waitForFunction would evaluate a string in the
// page, which the page's security policy refuses).
async function until(page, predicate, arg, timeout = 10000) {
    const end = Date.now() + timeout;
    while (!await page.evaluate(predicate, arg)) {
        if (Date.now() > end)
            throw new Error(`timed out waiting for ${predicate}`);
        await new Promise((resolve) => setTimeout(resolve, 5));
    }
}

// Waits until the run has asked more than `questions` times or has ended,
// and until the terminal has shown everything written.
async function settle(page, questions) {
    await until(page, (n) => {
        const run = window.trace.run;
        return run !== null && (run.state === "ended" || (run.state === "waiting" && run.questions > n));
    }, questions);
    return page.evaluate(async () => {
        await new Promise((resolve) => window.trace.terminal.write("", resolve));
        const { state, status, questions, output } = window.trace.run;
        return { state, status, questions, output };
    });
}

// The screen's lines as text, wrapped lines joined, trailing blanks dropped.
function screenLines(page) {
    return page.evaluate(() => {
        const buffer = window.trace.terminal.buffer.active;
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

// The dialogue's text view as the same lines.
function viewLines(page) {
    return page.locator("#dialogue > div").evaluateAll((rows) => {
        const lines = rows.map((row) => row.textContent.replace(/ +$/, ""));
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

// The keys of a step: a key name, or text to type. With `onScreen`, the
// keys that the page has buttons for are tapped there instead.
const BUTTONS = { "Enter": "enter", "Backspace": "erase", "Control+D": "end", "Control+C": "stop" };
async function press(page, keys, onScreen = false) {
    for (const key of keys) {
        if (onScreen && key in BUTTONS)
            await page.tap(`#keys button[data-key="${BUTTONS[key]}"]`);
        else if (/^(Enter|Backspace|Arrow[A-Za-z]+|Control\+.)$/.test(key))
            await page.keyboard.press(key);
        else
            await page.keyboard.type(key);
    }
}

// Types a dialogue through on a page at its program and checks it: before
// every answer the screen (and the text view) hold exactly what the
// dialogue shows up to its question, and at the end the bytes written, the
// exit status and the end line are the transcript table's. `atStep` is
// called before each step's keys, with the page and the step's index.
async function play(page, dialogue, { check = true, onScreen = false, atStep = async () => {} } = {}) {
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
            assert.deepEqual(await viewLines(page), linesOf(shown), `text view before step ${index}`);
            assert.equal(run.output, written, `bytes written before step ${index}`);
        }
        await atStep(page, index);
        questions = run.questions;
        await press(page, step.keys, onScreen);
        shown += step.shown;
    }
    const run = await settle(page, questions);
    assert.equal(run.state, "ended", "the program should have ended");
    if (check)
        assert.equal(run.output, written + dialogue.final, "the bytes the program wrote");
    assert.equal(run.status, dialogue.status, "the exit status");
    assert.deepEqual(await screenLines(page), linesOf(shown + dialogue.final), "the screen at the end");
    assert.deepEqual(await viewLines(page), linesOf(shown + dialogue.final), "the text view at the end");
    await endLineSays(page, dialogue.program, dialogue.status);
    assert.deepEqual(page.errors, []);
    return page;
}

// The end line names the status, and in words: its entry in the manual's
// table of exit statuses.
async function endLineSays(page, program, status) {
    const line = await page.locator("#status").innerText();
    const said = /^(\S+) ended with exit status (\d+): (.+)\.$/.exec(line);
    assert.ok(said !== null, `the end line: "${line}"`);
    assert.deepEqual([said[1], Number(said[2])], [program, status], line);
    const words = said[3][0].toUpperCase() + said[3].slice(1);
    assert.ok(expected.exitStatuses.includes(`.B ${status} ${words}.`), `not the manual's words: "${words}"`);
}

// A dialogue in a language is opened by a link that carries it.
async function playDialogue(dialogue, options = {}) {
    const query = dialogue.language ? `?lang=${dialogue.language}` : "";
    const page = await openPage(`${query}#${dialogue.program}`, options.device ?? {});
    return play(page, dialogue, options);
}

module.exports = { expected, references, server, browser: () => browser, openPage, until, settle, screenLines, viewLines,
                   linesOf, press, play, playDialogue, endLineSays };
