// SPDX-License-Identifier: MIT
// The page in a real browser (see harness.cjs): each dialogue is typed key
// by key, and the page's own tests: its list of programs, its text in the
// DOM, its layout on a large screen, a rapid switch of programs, the
// heading and end line across runs, pastes (escape sequences in them, and
// one of 100,000 characters), and the budgets: bytes loaded, time to the
// first prompt, time from each answer to the next prompt, and the heap
// over a long dialogue.
// Usage: node page_test.cjs PAGE-FOLDER PROGRAM   (that program's dialogues)
//        node page_test.cjs PAGE-FOLDER page      (the page's own tests;
//                                                  SCREENSHOTS=folder keeps them)
const { test } = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const { expected, server, openPage, until, settle, screenLines, viewLines, linesOf, play,
        playDialogue, endLineSays } = require("./harness.cjs");

const subject = process.argv[3];
const PROGRAMS = expected.programs;
assert.ok(subject === "page" || PROGRAMS.includes(subject), `no program or page named ${subject}`);
assert.ok(subject === "page" || expected.dialogues.some((d) => d.program === subject),
    `tests/web/dialogues.py has no dialogue for ${subject}`);
const BUDGET = { bytes: 1000 * 1000, firstPromptMs: 100, answerMs: 50, heapGrowth: 5 * 1024 * 1024 };
const shots = process.env.SCREENSHOTS;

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

pageTest("the start page says what it is, whose, under which licence, and what to do", async () => {
    const page = await openPage("", { viewport: { width: 1280, height: 800 } });
    assert.match(await screenLines(page).then((lines) => lines.join(" ")), /Pick one from the list of programs/);
    assert.match(await page.locator("header p[lang=el]").innerText(), /^[\u0370-\u03ff\u1f00-\u1fff ,.:·;()]{80,}$/u,
        "an introduction in Greek script");
    const footer = await page.locator("footer").innerText();
    for (const said of [/Arithmeum \d+\.\d+\.\d+/, /MIT licence/, /source/, /sends nothing/])
        assert.match(footer, said);
    const licence = await page.request.get(new URL("LICENSE.txt", server.address).href);
    assert.match(await licence.text(), /^MIT License/);
    const icon = await page.locator("link[rel=icon]").getAttribute("href");
    assert.equal((await page.request.get(new URL(icon, server.address).href)).status(), 200, "the favicon");
    if (shots)
        await page.screenshot({ path: path.join(shots, "web-start.png") });
    // All of the key help above the fold, before and while a program runs.
    for (const program of ["", "fractcalc"]) {
        if (program !== "")
            await page.click(`#programs a[href="#${program}"]`);
        const help = await page.locator(".help").boundingBox();
        assert.ok(help.y + help.height <= 800, `the key help ends at ${help.y + help.height} px`);
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

// Nothing but the page's own files loads or runs: an inline script, a
// script or an image from elsewhere, and code from a string are refused.
pageTest("the page's security policy lets nothing else load or run in it", async () => {
    const page = await openPage();
    const refused = await page.evaluate(async () => {
        const seen = [];
        document.addEventListener("securitypolicyviolation", (event) => seen.push(event.effectiveDirective));
        const inline = document.createElement("script");
        inline.textContent = "window.ranInline = true;";
        document.body.append(inline);
        const foreign = document.createElement("script");
        foreign.src = "http://127.0.0.2:9/foreign.js";
        document.body.append(foreign);
        const image = new Image();
        image.src = "http://127.0.0.2:9/foreign.png";
        setTimeout("window.ranString = true;", 0); // code from a string, run by the page's own timer
        await new Promise((resolve) => setTimeout(resolve, 200));
        return { inline: window.ranInline === true, string: window.ranString === true,
                 seen: [...new Set(seen)].sort() };
    });
    assert.deepEqual(refused, { inline: false, string: false, seen: ["img-src", "script-src", "script-src-elem"] });
    await page.context().close();
});

// The screenshot's dialogue: a palindrome and a line that is none.
pageTest("the screen's text is in the page as text, and a run can be run again", async () => {
    const dialogue = expected.dialogues.find((d) => d.name === "mirrorword: a palindrome, another line, then n");
    const page = await playDialogue(dialogue, { device: { viewport: { width: 1280, height: 800 } } });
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
    if (shots)
        await page.screenshot({ path: path.join(shots, "web-mirrorword.png") });
    // Run it again: the same first question, on a clean screen.
    await page.click("#again");
    const run = await settle(page, 0);
    assert.equal(run.output, dialogue.steps[0].written);
    assert.deepEqual(await screenLines(page), linesOf(dialogue.steps[0].written));
    assert.deepEqual(await viewLines(page), linesOf(dialogue.steps[0].written));
    assert.equal(await page.evaluate(() => document.activeElement.closest("#terminal") !== null), true,
        "the terminal has the keyboard focus");
    await page.context().close();
});

// cubesum writes all it writes at once; a switch to mirrorword a moment
// later must leave only mirrorword's bytes on the screen. The moments: a
// few microtasks, every millisecond from 0 to 5, and in the middle of
// cubesum's output (from its first write on it is no longer the page's
// run), each once with the modules still to load and once with them loaded.
pageTest("a rapid switch of programs shows only the new program's output", async () => {
    const mirrorword = expected.dialogues.find((d) => d.program === "mirrorword");
    const first = mirrorword.steps[0].written;
    for (const loaded of [false, true]) {
        for (const delay of ["microtasks", 0, 1, 2, 3, 4, 5, "at its first write"]) {
            const page = await openPage();
            if (loaded) {
                for (const program of ["cubesum", "mirrorword"]) {
                    await page.click(`#programs a[href="#${program}"]`);
                    await settle(page, 0);
                }
            }
            await page.evaluate((delay) => {
                const link = (name) => document.querySelector(`#programs a[href="#${name}"]`);
                if (delay === "at its first write")
                    window.trace.onWrite = (name) => name === "cubesum" && link("mirrorword").click();
                link("cubesum").click();
                if (delay === "at its first write")
                    return;
                if (delay === "microtasks")
                    Promise.resolve().then(() => 0).then(() => 0).then(() => link("mirrorword").click());
                else
                    setTimeout(() => link("mirrorword").click(), delay);
            }, delay);
            await until(page, () => window.trace.run?.name === "mirrorword");
            const run = await settle(page, 0);
            const when = `${loaded ? "loaded" : "to load"}, ${delay}`;
            assert.equal(run.output, first, `the bytes written (${when})`);
            assert.deepEqual(await screenLines(page), linesOf(first), `the screen (${when})`);
            assert.deepEqual(await viewLines(page), linesOf(first), `the text view (${when})`);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        }
    }
});

// What the page says of its run: the heading and the end line. A new run,
// picked or run again, says nothing of the one before; after 60 rapid
// switches the last program's run is the one named. Keys typed after a
// run's end go nowhere: the focus stays in the terminal, and Tab leads
// on to "Run it again".
pageTest("the heading and the end line speak of the run on the screen, and only of it", async () => {
    const said = (page) => page.evaluate(() => [document.getElementById("running").textContent,
                                                document.getElementById("status").textContent]);
    const page = await openPage("#fractcalc");
    await settle(page, 0);
    await page.keyboard.type("abc");
    await page.keyboard.press("Enter");
    assert.equal((await settle(page, 1)).status, 106);
    await endLineSays(page, "fractcalc", 106);
    await page.keyboard.type("x");
    await page.keyboard.press("Enter");
    await page.keyboard.press(" ");
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.deepEqual(await page.evaluate(() => [window.trace.run.name, window.trace.run.state,
        document.activeElement.closest("#terminal") !== null]), ["fractcalc", "ended", true],
        "keys typed after the end: no new run, the focus in the terminal");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "again", "Tab after the end");
    await page.click(`#programs a[href="#mirrorword"]`);
    await settle(page, 0);
    assert.deepEqual(await said(page), ["mirrorword, running", ""], "a program picked after an end");
    await page.keyboard.press("Control+C");
    await settle(page, 1);
    await page.click("#again");
    await settle(page, 0);
    assert.deepEqual(await said(page), ["mirrorword, running", ""], "run again");
    await page.evaluate(async (programs) => {
        for (let n = 0; n < 60; n++) {
            document.querySelector(`#programs a[href="#${programs[n % programs.length]}"]`).click();
            await new Promise((resolve) => setTimeout(resolve, n % 4));
        }
        document.querySelector(`#programs a[href="#fractcalc"]`).click();
    }, PROGRAMS);
    await until(page, () => window.trace.run?.name === "fractcalc");
    await settle(page, 0);
    assert.deepEqual(await said(page), ["fractcalc, running", ""], "after 60 rapid switches");
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

// A paste is echoed as one write, and the view adds it to its line at
// once: 100,000 characters (Greek letters among them, two bytes each)
// pasted as one line into mirrorword reach it as their bytes, and the
// page answers the next question within a second.
pageTest("a paste of 100,000 characters is answered within a second, its bytes handed over as they are", async () => {
    const mirrorword = expected.dialogues.find((d) => d.name.startsWith("mirrorword: a line of 200 characters"));
    const page = await openPage("#mirrorword");
    await settle(page, 0);
    const pasted = "ab\u03b3d ".repeat(20000);
    const ms = await page.evaluate(async (pasted) => {
        const started = performance.now();
        window.trace.terminal.paste(`${pasted}\r`);
        while (window.trace.run.questions < 2)
            await new Promise((resolve) => setTimeout(resolve, 1));
        await new Promise((resolve) => window.trace.terminal.write("", resolve));
        await new Promise((resolve) => requestAnimationFrame(resolve));
        return performance.now() - started;
    }, pasted);
    console.log(`# a paste of ${pasted.length} characters: the next question after ${ms.toFixed(0)} ms`);
    const run = await settle(page, 1);
    assert.equal(run.output, mirrorword.steps[0].written + mirrorword.steps[1].written);
    assert.deepEqual(await page.evaluate(() => window.trace.run.handed),
                     [...new TextEncoder().encode(`${pasted}\r\n`)], "the bytes handed over");
    assert.ok((await viewLines(page)).some((line) => line.endsWith(pasted.trimEnd())), "the text view shows the line pasted");
    assert.ok(ms < 1000, `${ms} ms`);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

// Keys that come as escape sequences (arrows, function keys) are not
// taken, wherever they stand in what the terminal reports; the text
// around them is, a paste that begins with ESC too.
pageTest("escape sequences are left out of a paste, and the rest of it is taken", async () => {
    const palindrome = expected.dialogues.find((d) => d.name === "mirrorword: a palindrome, another line, then n");
    const page = await openPage("#mirrorword");
    await settle(page, 0);
    await page.evaluate(() => window.trace.terminal.paste("\x1bab\x1b[A\x1bOPba\x1b\r"));
    const run = await settle(page, 1);
    assert.equal(run.output, palindrome.steps[0].written + palindrome.steps[1].written);
    assert.deepEqual(await page.evaluate(() => window.trace.run.handed), [..."abba\r\n"].map((c) => c.charCodeAt(0)));
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

pageTest("budget: all that the page loads, its offline copy and every program run, is under 1 MB", async () => {
    const before = server.served;
    const page = await openPage();
    await page.evaluate(() => navigator.serviceWorker.ready);
    for (const program of PROGRAMS) {
        await page.click(`#programs a[href="#${program}"]`);
        await until(page, (name) => window.trace.run?.name === name, program);
        await settle(page, 0);
    }
    await page.waitForLoadState("networkidle");
    const total = server.served - before;
    const cached = await page.evaluate(async () => (await caches.keys()).length);
    console.log(`# page loads ${total} bytes, its offline copy included`);
    assert.equal(cached, 1, "the service worker's cache");
    assert.ok(total < BUDGET.bytes, `${total} bytes`);
    await page.context().close();
});

pageTest("budget: a program picked is at its first prompt in under 100 ms", async () => {
    for (const program of PROGRAMS) {
        const page = await openPage();
        await page.click(`#programs a[href="#${program}"]`);
        await settle(page, 0);
        // cubesum asks nothing: its time is to its end.
        const ms = await page.evaluate(() => {
            const run = window.trace.run;
            return (run.firstPromptAt ?? run.endedAt) - run.startedAt;
        });
        console.log(`# ${program}: first prompt after ${ms.toFixed(1)} ms`);
        assert.ok(ms < BUDGET.firstPromptMs, `${program}: ${ms} ms`);
        await page.context().close();
    }
});

pageTest("budget: a dialogue of 100 lines, no visible delay from an answer to the next prompt", async () => {
    const started = Date.now();
    const page = await playDialogue(expected.long, { check: false });
    const times = await page.evaluate(() => window.trace.run.answerTimes);
    const slowest = Math.max(...times);
    console.log(`# ${times.length} answers, slowest ${slowest.toFixed(1)} ms to the next prompt, `
        + `whole dialogue ${Date.now() - started} ms`);
    assert.equal(times.length, expected.long.steps.length - 1);
    assert.ok(slowest < BUDGET.answerMs, `${slowest} ms`);
    await page.context().close();
});

// mirrorword cycles pasted a thousand at a time; the heap (JavaScript's,
// the DOM's and the array buffers') after 10,000 cycles, against the heap
// after 100. The probe keeps no bytes here.
pageTest("budget: the heap stays flat over 10,000 mirrorword cycles", async () => {
    const page = await openPage("#mirrorword", {}, false);
    await settle(page, 0);
    const session = await page.context().newCDPSession(page);
    // Once the terminal has drawn all it was written, the smallest of three
    // readings each after a full collection (the DOM's heap is collected
    // lazily, and one reading can catch garbage not yet taken).
    const heap = async () => {
        await page.evaluate(() => new Promise((resolve) => window.trace.terminal.write("", resolve))
            .then(() => new Promise((resolve) => requestAnimationFrame(resolve))));
        const readings = [];
        for (let n = 0; n < 3; n++) {
            await session.send("HeapProfiler.collectGarbage");
            const usage = await session.send("Runtime.getHeapUsage");
            readings.push(usage.usedSize + (usage.embedderHeapUsedSize ?? 0) + (usage.backingStorageSize ?? 0));
        }
        return Math.min(...readings);
    };
    // A paste's lines wait for the program's reads: it asks again (waits
    // for a line) only once it has read them all.
    let questions = 1;
    const cycles = async (count) => {
        await page.evaluate((count) => window.trace.terminal.paste("abba\ry\r".repeat(count)), count);
        questions += 1;
        await until(page, (n) => window.trace.run.questions >= n, questions, 60000);
        assert.equal(await page.evaluate(() => window.trace.run.state), "waiting");
    };
    // Flat: at most the budget more after 10,000 cycles than after 100, and
    // (the terminal and the text view full long before) under 1 MiB more
    // over the second half, where a byte kept for each byte written would
    // add half a megabyte or more.
    const MiB = 1024 * 1024;
    await cycles(100);
    // Every cycle read and answered: two lines handed over and read (the
    // program asks again only when it has read them all), the same bytes
    // written over either half, 4,950 cycles each.
    const counted = () => page.evaluate(() => ({ lines: window.trace.run.lines, written: window.trace.run.written }));
    const after100 = await heap();
    const at100 = await counted();
    for (let done = 100; done < 5050; done += 990)
        await cycles(990);
    const after5050 = await heap();
    const at5050 = await counted();
    for (let done = 5050; done < 10000; done += 990)
        await cycles(990);
    const after10000 = await heap();
    const at10000 = await counted();
    assert.equal(at10000.lines, 2 * 10000, "lines handed over and read");
    assert.ok(at5050.written > at100.written, "bytes written over the first half");
    assert.equal(at10000.written - at5050.written, at5050.written - at100.written,
                 "bytes written over the second half and over the first");
    console.log(`# heap ${(after100 / MiB).toFixed(1)} MiB after 100 cycles, ${(after5050 / MiB).toFixed(1)} MiB `
        + `after 5,050, ${(after10000 / MiB).toFixed(1)} MiB after 10,000 `
        + `(${((after10000 - after100) / MiB).toFixed(2)} MiB more); ${at10000.lines} lines read, `
        + `${(at10000.written - at5050.written) / 4950} bytes written a cycle`);
    assert.ok(after10000 - after100 < BUDGET.heapGrowth, `${after10000 - after100} bytes more than after 100`);
    assert.ok(after10000 - after5050 < MiB, `${after10000 - after5050} bytes more than after 5,050`);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});
