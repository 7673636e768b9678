// SPDX-License-Identifier: MIT
// The page's wiring: the program list, the terminal and the dialogue's text
// view, the on-screen keys, one module instance per run, the end line.
import { LANGUAGES, addressWith, chosenLanguage, keep } from "./language.js";
import { Run } from "./run.js";
import { DialogueView, KEPT } from "./view.js";
import { STATUSES, VERSION } from "./facts.js";

// The programs are the page's list of links, each to #name.
const PROGRAMS = [...document.querySelectorAll("#programs a")]
    .map((link) => link.hash.slice(1));
const KEYS = { enter: "\r", erase: "\x7f", end: "\x04", stop: "\x03" };
const EMPTY = "No program is running. Pick one from the list of programs to run it here.";

// The tests set this hook before the page loads to follow a run; without
// it the page keeps nothing of a run but what its terminal shows.
const probe = typeof window.arithmeumProbe === "function" ? window.arithmeumProbe : null;

// The modules and their compiled code, fetched once and kept for every run.
const factories = new Map();
const compiled = new Map();

async function loadProgram(name) {
    if (!factories.has(name)) {
        const [module, code] = await Promise.all([
            import(`./${name}.js`),
            fetch(`${name}.wasm`).then((response) => response.arrayBuffer())
                .then((bytes) => WebAssembly.compile(bytes)),
        ]);
        factories.set(name, module.default);
        compiled.set(name, code);
    }
    return { factory: factories.get(name), code: compiled.get(name) };
}

// On a narrow screen the text view is what is seen (its lines wrap between
// words); elsewhere the terminal is, and the view is for screen readers.
const narrow = window.matchMedia("(max-width: 40rem)");
const terminal = new Terminal({
    convertEol: false,
    cursorBlink: true,
    fontSize: 16,
    rows: 20,
    scrollback: KEPT,
});
terminal.open(document.getElementById("terminal"));
const view = new DialogueView(document.getElementById("dialogue"));
const screen = {
    show(data) {
        terminal.write(data);
        view.write(data);
        keepPromptInView();
    },
    // A reset in the stream of writes (ESC c), behind what is still to be
    // drawn; terminal.reset() would come before it.
    clear() {
        terminal.write("\x1bc");
        view.clear();
    },
};
fitColumns();
window.addEventListener("resize", fitColumns);
narrow.addEventListener("change", fitColumns);
probe?.("open", terminal);

// As many columns as the terminal's box has room for, up to 80; a narrow
// screen shows the view, and the hidden terminal keeps 80.
function fitColumns() {
    const box = document.getElementById("terminal");
    const sample = document.createElement("span");
    sample.style.font = `${terminal.options.fontSize}px ${terminal.options.fontFamily}`;
    sample.style.visibility = "hidden";
    sample.textContent = "0".repeat(40);
    document.body.appendChild(sample);
    const cell = sample.getBoundingClientRect().width / 40;
    sample.remove();
    const room = Math.floor((box.clientWidth - 8) / cell);
    const columns = narrow.matches ? 80 : Math.max(20, Math.min(80, room));
    if (columns !== terminal.cols)
        terminal.resize(columns, terminal.rows);
}

// The current line, and the keys under it, inside the visual viewport: on
// a phone the on-screen keyboard covers the bottom of the page, and the
// visual viewport is what it leaves. Checked once a frame at most.
let viewCheck = false;
function keepPromptInView() {
    if (viewCheck || current === null || !narrow.matches)
        return;
    viewCheck = true;
    requestAnimationFrame(() => {
        viewCheck = false;
        const box = document.getElementById("dialogue");
        box.scrollTop = box.scrollHeight;
        const seen = window.visualViewport ?? { offsetTop: 0, height: window.innerHeight };
        const line = view.currentLine().getBoundingClientRect();
        const keys = document.getElementById("keys").getBoundingClientRect();
        const bottom = Math.max(line.bottom, keys.bottom) + 4;
        if (bottom > seen.offsetTop + seen.height)
            window.scrollBy(0, bottom - seen.offsetTop - seen.height);
        else if (line.top < seen.offsetTop)
            window.scrollBy(0, line.top - seen.offsetTop - 4);
    });
}
window.visualViewport?.addEventListener("resize", keepPromptInView);
terminal.textarea.addEventListener("focus", keepPromptInView);

// Tab leaves the terminal as it leaves any field; Ctrl-C (or Ctrl-Shift-C)
// with text selected copies it, and without a selection Ctrl-C is the
// break key. What is selected is the terminal's selection, or the view's.
function selectedText() {
    if (terminal.hasSelection())
        return terminal.getSelection();
    const selection = window.getSelection();
    return selection.rangeCount > 0 && view.element.contains(selection.anchorNode) ? selection.toString() : "";
}
terminal.attachCustomKeyEventHandler((event) => {
    if (event.key === "Tab")
        return false;
    if (event.ctrlKey && event.key.toLowerCase() === "c") {
        const text = selectedText();
        if (text !== "" || event.shiftKey) {
            if (event.type === "keydown" && text !== "")
                navigator.clipboard.writeText(text);
            event.preventDefault();
            return false;
        }
    }
    return true;
});
// A tap on the view is a tap on the terminal, unless it selected text.
view.element.addEventListener("click", () => {
    if (window.getSelection().isCollapsed)
        terminal.focus();
});

// A run that ends while it is resumed from a read leaves by throwing the
// module's ExitStatus out of the promise that resumed it; onExit has
// already told the page.
window.addEventListener("unhandledrejection", (event) => {
    if (event.reason && event.reason.name === "ExitStatus")
        event.preventDefault();
});

let current = null;
const ended = document.getElementById("ended");
const statusLine = document.getElementById("status");
const heading = document.getElementById("running");
const keyButtons = [...document.querySelectorAll("#keys button")];

terminal.onData((data) => current?.type(data));

// The on-screen keys type into the run; a pointer on them leaves the focus
// (and a phone's keyboard) where it was.
for (const button of keyButtons) {
    button.addEventListener("mousedown", (event) => event.preventDefault());
    button.addEventListener("click", () => current?.type(KEYS[button.dataset.key]));
}
function offerKeys(offered) {
    for (const button of keyButtons)
        button.disabled = !offered;
}

async function start(name) {
    if (current !== null)
        current.over = true; // a run left waiting for a line is dropped, and shows nothing more
    ended.hidden = true;
    screen.clear();
    // The run's language is the one chosen now, and its text is marked
    // with it to its end, whatever is chosen meanwhile.
    const spoken = LANGUAGES[language];
    document.getElementById("screen").lang = spoken.lang;
    heading.textContent = `${name}, running`;
    statusLine.textContent = "";
    const run = new Run(name, screen, (kind, detail) => {
        if (current === run)
            probe?.(kind, detail);
    });
    current = run;
    probe?.("start", name);
    offerKeys(true);
    const { factory, code } = await loadProgram(name);
    if (current !== run)
        return;
    terminal.focus();
    factory({
        page: run,
        instantiateWasm(imports, done) {
            WebAssembly.instantiate(code, imports).then((instance) => done(instance));
            return {};
        },
        // The run's locale says its language; left to itself the
        // environment would take the browser's.
        preRun(module) { module.ENV.LANG = spoken.locale; },
        onExit(status) { finish(run, `${name} ended with exit status ${status}: ${inWords(status)}.`, status); },
        onAbort(what) { finish(run, `${name} stopped: ${what}`, null); },
        print() {},
        printErr() {},
    });
}

// The manual's words for a status, as the rest of a sentence.
function inWords(status) {
    const words = STATUSES[status] ?? STATUSES.other;
    return words[0].toLowerCase() + words.slice(1);
}

function finish(run, text, status) {
    run.over = true;
    if (current !== run)
        return;
    probe?.("end", status);
    heading.textContent = `${run.name}, ended`;
    offerKeys(false);
    statusLine.textContent = text;
    ended.hidden = false;
    // The focus stays in the terminal, where keys typed on now go nowhere
    // (on "Run it again" they would start the run anew); Tab leads to it,
    // and it is brought into view. From a key just taken away the focus
    // moves to it.
    const again = document.getElementById("again");
    if (keyButtons.includes(document.activeElement) || document.activeElement === document.body)
        again.focus();
    again.scrollIntoView({ block: "nearest" });
}

document.getElementById("again").addEventListener("click", () => start(current.name));
document.getElementById("another").addEventListener("click", () => {
    history.pushState(null, "", location.pathname + location.search);
    document.getElementById("programs").querySelector("a").focus();
});

// index.html#mirrorword and the links of the list start a program; a link
// starts its program again even when it is the one in the address.
for (const link of document.querySelectorAll("#programs a")) {
    link.addEventListener("click", (event) => {
        event.preventDefault();
        history.pushState(null, "", link.getAttribute("href"));
        start(link.hash.slice(1));
    });
}

// The language of the next run: chosen in the list, kept across visits,
// and carried by the address and the program links, so that a link that
// is shared opens the program in it. The run going on keeps its own, and
// its mark.
let language = chosenLanguage();
const languageList = document.getElementById("language");
function showLanguage() {
    languageList.value = language;
    for (const link of document.querySelectorAll("#programs a"))
        link.setAttribute("href", language === "original" ? link.hash : addressWith(language, link.hash));
}
languageList.addEventListener("change", () => {
    language = languageList.value;
    keep(language);
    history.replaceState(null, "", addressWith(language, location.hash));
    showLanguage();
});
showLanguage();
function startFromAddress() {
    const name = location.hash.slice(1);
    if (PROGRAMS.includes(name))
        start(name);
}
window.addEventListener("hashchange", startFromAddress);

document.getElementById("version").textContent = VERSION;
offerKeys(false);
screen.show(EMPTY);
startFromAddress();

// Once loaded, the page works offline: its service worker keeps its files.
navigator.serviceWorker?.register("service-worker.js");
