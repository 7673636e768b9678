// SPDX-License-Identifier: MIT
// The dialogue as text: what the terminal shows, one element a line, for
// screen readers (a live region) and for narrow screens, where its lines
// wrap between words rather than inside them.

export const KEPT = 500; // lines kept; the terminal keeps as many in its scrollback

// Takes what the terminal is written (CR, LF, BS, tabs and text) and keeps
// the same lines: finished lines as elements, the current one as characters
// and a column, drawn after every write with the caret at the column.
export class DialogueView {
    constructor(element) {
        this.element = element;
        this.decoder = new TextDecoder();
        this.clear();
    }

    clear() {
        this.element.replaceChildren();
        this.characters = [];
        this.column = 0;
        this.current = this.newLine();
    }

    newLine() {
        const line = document.createElement("div");
        this.element.append(line);
        if (this.element.childElementCount > KEPT)
            this.element.firstElementChild.remove();
        return line;
    }

    // Text, or bytes as the program writes them (UTF-8, maybe cut mid-letter).
    write(data) {
        const text = typeof data === "string" ? data : this.decoder.decode(data, { stream: true });
        for (const character of text) {
            if (character === "\r") {
                this.column = 0;
            } else if (character === "\n") {
                this.current.textContent = this.characters.join("").trimEnd();
                this.current = this.newLine();
                this.characters = [];
                this.column = 0;
            } else if (character === "\b") {
                this.column = Math.max(0, this.column - 1);
            } else if (character === "\t") {
                this.column += 8 - this.column % 8;
            } else if (character >= " ") {
                this.characters[this.column] = character;
                this.column += 1;
            }
        }
        this.draw();
    }

    // The current line: its text before the caret, the caret, the rest.
    draw() {
        const text = Array.from(this.characters, (character) => character ?? " ");
        const caret = document.createElement("span");
        caret.className = "caret";
        caret.textContent = text[this.column] ?? " ";
        this.current.replaceChildren(text.slice(0, this.column).join(""), caret,
            text.slice(this.column + 1).join(""));
    }

    currentLine() {
        return this.current;
    }
}
