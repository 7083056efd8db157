// What a screen reader is given of the terminal: a log (role "log", a polite
// live region) that mirrors the emulator's lines as the program finishes
// them, so that each new line is announced once and all of them can be read
// again. The emulator draws its text where assistive technology does not
// look; this is its text alternative.
//
// A line enters the log when it is finished (a line feed), whole however
// many rows it wraps over, as the emulator shows it: the echo of what was
// typed included. A prompt (the unfinished line the program waits at, such
// as "Load Demo Num:") enters when the program starts to wait, and is
// replaced by its whole line once that is finished.

const MOST_LINES = 500; // older lines leave the log

export class TerminalLog {
  /** Mirrors the lines of `terminal` (an xterm.js Terminal) into `element`. */
  constructor(terminal, element) {
    this.terminal = terminal;
    this.element = element;
    this.prompt = null; // {row, text, entry}: the prompt in the log, if any
    terminal.onLineFeed(() => this.lineFinished());
  }

  /** Empties the log, for a new program. */
  clear() {
    this.element.replaceChildren();
    this.prompt = null;
  }

  /**
   * Adds the line the cursor is on, once the emulator has taken in what was
   * written to it: the program waits there.
   */
  promptShown() {
    this.terminal.write('', () => {
      const { row, text } = this.line(this.cursorRow());
      if (text === '' || (this.prompt !== null && this.prompt.row === row && this.prompt.text === text)) {
        return;
      }
      this.prompt = { row, text, entry: this.add(text) };
    });
  }

  // The line feed has moved the cursor to the next row: the row above it
  // ends a line.
  lineFinished() {
    const { row, text } = this.line(this.cursorRow() - 1);
    if (this.prompt !== null && this.prompt.row === row && text.startsWith(this.prompt.text)) {
      this.prompt.entry.remove();
    }
    this.prompt = null;
    this.add(text);
  }

  cursorRow() {
    const buffer = this.terminal.buffer.active;
    return buffer.baseY + buffer.cursorY;
  }

  // The line that ends at buffer row `last`, joined across the rows it
  // wraps over: {row: its first row, text}.
  line(last) {
    const buffer = this.terminal.buffer.active;
    let first = Math.max(0, last);
    while (first > 0 && buffer.getLine(first)?.isWrapped) {
      first--;
    }
    let text = '';
    for (let y = first; y <= last; y++) {
      text += buffer.getLine(y)?.translateToString(y === last) ?? '';
    }
    return { row: first, text };
  }

  add(text) {
    const entry = document.createElement('div');
    entry.textContent = text;
    this.element.append(entry);
    while (this.element.childElementCount > MOST_LINES) {
      this.element.firstElementChild.remove();
    }
    return entry;
  }
}
