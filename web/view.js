// SPDX-License-Identifier: MIT
// The dialogue as text: what the terminal shows, one element a line, for
// screen readers (a live region) and for narrow screens, where its lines
// wrap between words rather than inside them.

export const KEPT = 500; // lines kept; the terminal keeps as many in its scrollback

// Takes what the terminal is written (CR, LF, BS, tabs and text) and keeps
// the same lines: finished lines as elements, the current one as its text
// and a column. A live region announces what is added to it, so a write
// only adds: its new text goes in as a text node of its own, before the
// caret, and nothing already there is put in again. Only a line changed
// behind what it shows (Backspace) loses the nodes from the change on.
export class DialogueView {
    constructor(element) {
        this.element = element;
        this.decoder = new TextDecoder();
        // The insertion point, after the current line's text: the echo only
        // ever adds at the end of the line or erases back from it. Screen
        // readers leave it out.
        this.caret = document.createElement("span");
        this.caret.className = "caret";
        this.caret.setAttribute("aria-hidden", "true");
        this.caret.textContent = " ";
        this.clear();
    }

    clear() {
        this.element.replaceChildren();
        this.newLine();
    }

    newLine() {
        this.current = document.createElement("div");
        this.current.append(this.caret); // moved from the line before
        this.element.append(this.current);
        if (this.element.childElementCount > KEPT)
            this.element.firstElementChild.remove();
        this.text = "";    // the current line's text, which its text nodes
        this.column = 0;   // hold between writes
        this.shown = "";   // what they hold
        this.pieces = [];  // those nodes, in order
    }

    // Text, or bytes as the program writes them (UTF-8, maybe cut mid-letter).
    write(data) {
        const text = typeof data === "string" ? data : this.decoder.decode(data, { stream: true });
        // The common write, text at the end of the line, costs what it adds;
        // others (line ends, Backspace's echo) go a control at a time.
        if (this.column === this.text.length && !/[\x00-\x1f\x7f]/.test(text)) {
            this.text += text;
            this.column = this.text.length;
            this.add(text);
            return;
        }
        let from = 0;
        for (const { index, 0: control } of text.matchAll(/[\x00-\x1f\x7f]/g)) {
            this.put(text.slice(from, index));
            from = index + 1;
            if (control === "\r") {
                this.column = 0;
            } else if (control === "\n") {
                this.show(this.text.trimEnd(), true);
                this.newLine();
            } else if (control === "\b") {
                this.column = Math.max(0, this.column - 1);
            } else if (control === "\t") {
                this.column += 8 - this.column % 8;
            }
        }
        this.put(text.slice(from));
        // Blanks past the column and the last letter are as good as none.
        const end = Math.max(this.column, this.text.trimEnd().length);
        this.text = this.text.slice(0, end).padEnd(this.column);
        this.show(this.text, false);
    }

    // Printable text at the column, over what stands there.
    put(text) {
        if (text === "")
            return;
        const before = this.text.slice(0, this.column).padEnd(this.column);
        this.text = before + text + this.text.slice(this.column + text.length);
        this.column += text.length;
    }

    add(text) {
        if (text === "")
            return;
        const piece = document.createTextNode(text);
        this.current.insertBefore(piece, this.caret);
        this.pieces.push(piece);
        this.shown += text;
    }

    // Makes the nodes show `text`: what they show of it stays, the rest is
    // added. A finished line keeps blanks it already shows at its end.
    show(text, finished) {
        let same = 0;
        while (same < text.length && same < this.shown.length && text[same] === this.shown[same])
            same++;
        if (same === this.shown.length || (finished && same === text.length && this.shown.trimEnd().length <= same)) {
            this.add(text.slice(same));
            return;
        }
        let start = this.shown.length;
        while (start > same) {
            const piece = this.pieces.pop();
            start -= piece.data.length;
            piece.remove();
        }
        this.shown = this.shown.slice(0, start);
        this.add(text.slice(start));
    }

    currentLine() {
        return this.current;
    }
}
