// SPDX-License-Identifier: MIT
// Keeps the page's files so that, once loaded, it works without a network.
// The build writes in the hash of the files: a new build's worker fills a
// cache of its own, takes over and drops the old one.
const CACHE = "arithmeum-@HASH@";
const FILES = "@FILES@".split(" ");

// Each file asked for again ("no-cache": checked with the server, so not a
// stale copy from the browser's cache, and not sent again when unchanged).
self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE)
        .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith("arithmeum-") && name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page's files from the cache; the address's #program and any query
// do not make another file.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((kept) => kept ?? fetch(event.request)));
});
