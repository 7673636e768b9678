// SPDX-License-Identifier: MIT
// Runs the programs in the page's terminal: one module instance per run,
// and between the keys and the program the line discipline of a terminal.

// The programs are the page's list of links, each to #name.
const PROGRAMS = [...document.querySelectorAll("#programs a")]
    .map((link) => link.getAttribute("href").slice(1));
const END = 0x04;     // Ctrl-D
const BREAK = 0x03;   // Ctrl-C
const KILL = 0x15;    // Ctrl-U
const ERASE = [0x7f, 0x08]; // Backspace, Ctrl-H
const ENDOFINPUT = "end of input"; // what a Ctrl-D at the start of a line queues

const encoder = new TextEncoder();

// One run's line discipline: typed characters are echoed and gathered into
// a line; Enter hands the line over as UTF-8 with CR LF. The program's read
// requests take at most `max` bytes of the first line waiting; the rest of
// it waits for the next request, as a terminal's does.
class Run {
    constructor(name, terminal) {
        this.name = name;
        this.terminal = terminal;
        this.state = "loading"; // then running, waiting (for a line), ended
        this.status = null;
        this.line = [];       // characters typed on the current line
        this.lines = [];      // lines handed over and not yet read
        this.reader = null;   // the read request waiting, if any
        this.breakKey = false;
        this.over = false;
        this.output = [];     // every byte the program wrote, for the record
        this.startedAt = performance.now();
        this.firstPromptAt = null;
        this.endedAt = null;
        this.questions = 0;     // read requests that had to wait for a line
        this.sentAt = null;     // when the last line was handed over
        this.answerTimes = [];  // from each line handed over to the next wait
    }

    // The module's side: a read request, answered now or when a line comes.
    read(max) {
        return new Promise((resolve) => {
            this.reader = { resolve, max };
            this.answer();
        });
    }

    write(bytes) {
        for (const byte of bytes)
            this.output.push(byte);
        this.terminal.write(bytes);
    }

    answer() {
        if (this.reader === null)
            return;
        const { resolve, max } = this.reader;
        this.state = "running";
        if (this.breakKey) {
            this.reader = null;
            resolve(null);
        } else if (this.lines.length === 0) {
            const now = performance.now();
            if (this.firstPromptAt === null)
                this.firstPromptAt = now;
            if (this.sentAt !== null)
                this.answerTimes.push(now - this.sentAt);
            this.sentAt = null;
            this.questions += 1;
            this.state = "waiting";
            return;
        } else if (this.lines[0] === ENDOFINPUT) {
            this.reader = null; // the module keeps it for good
            this.lines.shift();
            resolve(new Uint8Array(0));
        } else {
            const first = this.lines[0];
            this.reader = null;
            if (first.length > max)
                this.lines[0] = first.subarray(max);
            else
                this.lines.shift();
            resolve(first.subarray(0, max));
        }
    }

    // Keys as xterm reports them: text typed or pasted, one string. Keys
    // that come as escape sequences (arrows, function keys) are not taken.
    type(data) {
        if (this.over || data.startsWith("\x1b"))
            return;
        for (const character of data)
            this.key(character);
        this.answer();
    }

    key(character) {
        const code = character.codePointAt(0);
        if (character === "\r" || character === "\n") {
            this.terminal.write("\r\n");
            this.handOver([13, 10]);
        } else if (ERASE.includes(code)) {
            if (this.line.length > 0) {
                this.line.pop();
                this.terminal.write("\b \b");
            }
        } else if (code === KILL) {
            this.terminal.write("\b \b".repeat(this.line.length));
            this.line = [];
        } else if (code === END) {
            if (this.line.length === 0)
                this.lines.push(ENDOFINPUT);
            else
                this.handOver([]); // what was typed goes as it stands
        } else if (code === BREAK) {
            this.terminal.write("^C");
            this.breakKey = true;
        } else if (code >= 0x20 || character === "\t") {
            this.line.push(character);
            this.terminal.write(character);
        }
        // Other control keys are not taken.
    }

    handOver(ending) {
        const text = encoder.encode(this.line.join(""));
        const bytes = new Uint8Array(text.length + ending.length);
        bytes.set(text);
        bytes.set(ending, text.length);
        this.lines.push(bytes);
        this.line = [];
        this.sentAt = performance.now();
    }
}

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

const terminal = new Terminal({
    convertEol: false,
    cursorBlink: true,
    fontSize: window.matchMedia("(max-width: 40rem)").matches ? 15 : 16,
    scrollback: 5000,
});
terminal.open(document.getElementById("terminal"));
fitColumns();
window.addEventListener("resize", fitColumns);

// As many columns as the screen has room for, up to 80: on a phone the
// lines wrap rather than the letters shrinking.
function fitColumns() {
    const box = document.getElementById("terminal");
    const probe = document.createElement("span");
    probe.style.font = `${terminal.options.fontSize}px ${terminal.options.fontFamily}`;
    probe.style.visibility = "hidden";
    probe.textContent = "0".repeat(40);
    document.body.appendChild(probe);
    const width = probe.getBoundingClientRect().width / 40;
    probe.remove();
    const columns = Math.max(20, Math.min(80, Math.floor((box.clientWidth - 8) / width)));
    if (columns !== terminal.cols)
        terminal.resize(columns, terminal.rows);
}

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

// What the tests and the curious can look at: the terminal and the run.
window.arithmeum = { terminal, run: () => current };

terminal.onData((data) => {
    if (current !== null)
        current.type(data);
});

async function start(name) {
    if (current !== null)
        current.over = true; // a run left waiting for a line is dropped
    ended.hidden = true;
    terminal.reset();
    heading.textContent = name;
    const run = new Run(name, terminal);
    current = run;
    const { factory, code } = await loadProgram(name);
    if (current !== run)
        return;
    run.state = "running";
    terminal.focus();
    factory({
        page: run,
        instantiateWasm(imports, done) {
            WebAssembly.instantiate(code, imports).then((instance) => done(instance));
            return {};
        },
        // Left to itself the environment would take the browser's language.
        preRun(module) { module.ENV.LANG = "C"; },
        onExit(status) { finish(run, `${name} ended with exit status ${status}.`, status); },
        onAbort(what) { finish(run, `${name} stopped: ${what}`, null); },
        print() {},
        printErr() {},
    });
}

function finish(run, text, status) {
    run.endedAt = performance.now();
    run.over = true;
    run.state = "ended";
    run.status = status;
    if (current !== run)
        return;
    statusLine.textContent = text;
    ended.hidden = false;
    document.getElementById("again").focus();
}

document.getElementById("again").addEventListener("click", () => start(current.name));
document.getElementById("another").addEventListener("click", () => {
    history.pushState(null, "", location.pathname);
    document.getElementById("programs").querySelector("a").focus();
});

// index.html#mirrorword and the links of the list start a program; a link
// starts its program again even when it is the one in the address.
for (const link of document.querySelectorAll("#programs a")) {
    link.addEventListener("click", (event) => {
        event.preventDefault();
        history.pushState(null, "", link.getAttribute("href"));
        start(link.getAttribute("href").slice(1));
    });
}
function startFromAddress() {
    const name = location.hash.slice(1);
    if (PROGRAMS.includes(name))
        start(name);
}
window.addEventListener("hashchange", startFromAddress);
startFromAddress();
