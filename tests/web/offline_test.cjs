// SPDX-License-Identifier: MIT
// The page's offline copy (see harness.cjs): loaded once, it runs a
// dialogue with the network gone; a new build's service worker replaces
// the old copy; its manifest lets a phone add it to the home screen.
// Usage: node offline_test.cjs PAGE-FOLDER
const { test } = require("node:test");
const assert = require("node:assert/strict");
const { expected, server, openPage, until, play } = require("./harness.cjs");

// The page's service worker has taken the page over, its files are kept,
// and the caches are these.
async function keptBy(page) {
    await until(page, () => navigator.serviceWorker.controller !== null);
    return page.evaluate(() => caches.keys());
}

test("loaded once, the page runs a dialogue offline, and a new build replaces its copy", async () => {
    const dialogue = expected.dialogues.find((d) => d.program === "fractcalc" && d.name.includes("reference"));
    const page = await openPage();
    const [first] = await keptBy(page);
    assert.match(first, /^arithmeum-[0-9a-f]{16}$/);
    // Offline, and the server gone too (the browser's offline mode does
    // not reach the service worker's own requests).
    await page.context().setOffline(true);
    server.stop();
    assert.equal(await page.evaluate(() => fetch("not-kept.txt").then(() => "answered", () => "failed")), "failed",
        "the network is gone");
    page.errors = []; // the browser's report of that failed request
    await page.goto(`${server.address}#fractcalc`);
    await play(page, dialogue);

    // A new build: another worker (its cache named after other files) and
    // another index.html. One reload installs it, the next shows its page.
    await server.start();
    await page.context().setOffline(false);
    const worker = (await page.request.get(new URL("service-worker.js", server.address).href)).text();
    server.replace("service-worker.js", (await worker).replace(first, "arithmeum-0123456789abcdef"));
    server.replace("index.html", (await (await page.request.get(server.address)).text())
        .replace("<title>", '<meta name="build" content="next">\n<title>'));
    try {
        await page.reload();
        await until(page, async () => JSON.stringify(await caches.keys()) === '["arithmeum-0123456789abcdef"]');
        await page.reload();
        assert.equal(await page.locator('meta[name="build"]').count(), 1, "the new build's page");
    } finally {
        server.replaced.clear();
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test("the web app manifest names the page and its icons, which are there at their sizes", async () => {
    const page = await openPage();
    const link = await page.locator('link[rel="manifest"]').getAttribute("href");
    const address = new URL(link, server.address).href;
    const manifest = await (await page.request.get(address)).json();
    assert.equal(manifest.name, "Arithmeum");
    assert.equal(manifest.display, "standalone");
    assert.equal(new URL(manifest.start_url, address).href, new URL("./", server.address).href);
    for (const size of [192, 512]) {
        const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}` && i.type === "image/png");
        assert.ok(icon !== undefined, `a ${size} px icon`);
        const png = await (await page.request.get(new URL(icon.src, address).href)).body();
        // The PNG's header: its width and height, big-endian, at 16 and 20.
        assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size], icon.src);
    }
    await page.context().close();
});
