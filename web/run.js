// SPDX-License-Identifier: MIT
// One run of a program: the line discipline of a terminal between the keys
// and the program's read requests, and its output shown while it is the
// page's current run.

const END = 0x04;     // Ctrl-D
const BREAK = 0x03;   // Ctrl-C
const KILL = 0x15;    // Ctrl-U
const ERASE = [0x7f, 0x08]; // Backspace, Ctrl-H
const ENDOFINPUT = "end of input"; // what a Ctrl-D at the start of a line queues
// An escape sequence (CSI or SS3, as xterm sends for arrows and function
// keys), or an ESC on its own.
const ESCAPES = /\x1b(\[[0-?]*[ -\/]*[@-~]|O.)?/g;

const encoder = new TextEncoder();

// Typed characters are echoed and gathered into a line; Enter hands the
// line over as UTF-8 with CR LF. The program's read requests take at most
// `max` bytes of the first line waiting; the rest of it waits for the next
// request, as a terminal's does. `screen` shows text and bytes; `notify`
// hears of the run's moments ("wait" for a line, "line" handed over and
// "write", each with its bytes), for whoever follows it.
export class Run {
    constructor(name, screen, notify) {
        this.name = name;
        this.screen = screen;
        this.notify = notify;
        this.line = [];       // characters typed on the current line
        this.lines = [];      // lines handed over and not yet read
        this.reader = null;   // the read request waiting, if any
        this.breakKey = false;
        this.over = false;    // ended, or no longer the page's run: shows nothing
    }

    // The module's side: a read request, answered now or when a line comes.
    read(max) {
        return new Promise((resolve) => {
            this.reader = { resolve, max };
            if (!this.answer())
                this.notify("wait");
        });
    }

    write(bytes) {
        if (this.over)
            return;
        this.screen.show(bytes);
        this.notify("write", bytes);
    }

    // Answers the read request waiting, if it can be; says whether it was.
    answer() {
        if (this.reader === null || (this.lines.length === 0 && !this.breakKey))
            return false;
        const { resolve, max } = this.reader;
        if (this.breakKey) {
            this.reader = null;
            resolve(null);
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
        return true;
    }

    // Keys as xterm reports them: text typed or pasted, one string, echoed
    // as one write. Keys that come as escape sequences (arrows, function
    // keys) are not taken, wherever they stand; the text around them is.
    type(data) {
        if (this.over)
            return;
        let echo = "";
        for (const character of data.replace(ESCAPES, ""))
            echo += this.key(character);
        if (echo !== "")
            this.screen.show(echo);
        this.answer();
    }

    // Takes one key; gives what the terminal shows of it.
    key(character) {
        const code = character.codePointAt(0);
        if (character === "\r" || character === "\n") {
            this.handOver([13, 10]);
            return "\r\n";
        } else if (ERASE.includes(code)) {
            if (this.line.length > 0) {
                this.line.pop();
                return "\b \b";
            }
        } else if (code === KILL) {
            const erased = "\b \b".repeat(this.line.length);
            this.line = [];
            return erased;
        } else if (code === END) {
            if (this.line.length === 0)
                this.lines.push(ENDOFINPUT);
            else
                this.handOver([]); // what was typed goes as it stands
        } else if (code === BREAK) {
            this.breakKey = true;
            return "^C";
        } else if (character === "\t") {
            return this.key(" "); // a pasted tab separates as a space does; the Tab key leaves the terminal
        } else if (code >= 0x20) {
            this.line.push(character);
            return character;
        }
        return ""; // other control keys are not taken
    }

    handOver(ending) {
        const text = encoder.encode(this.line.join(""));
        const bytes = new Uint8Array(text.length + ending.length);
        bytes.set(text);
        bytes.set(ending, text.length);
        this.lines.push(bytes);
        this.line = [];
        this.notify("line", bytes);
    }
}
