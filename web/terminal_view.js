// The terminal the page plays for the program: an xterm.js emulator that
// fills its box, shows the program's output (its echo included), and reports what is
// typed in it.
import { Terminal } from './vendor/xterm.js';

export class TerminalView {
  /** An emulator in `box` (an element), sized to it now and on every resize. */
  constructor(box) {
    this.box = box;
    this.terminal = new Terminal({
      convertEol: true, // the program ends its lines with LF alone
      cursorBlink: true,
      scrollback: 10000,
      fontFamily: '"DejaVu Sans Mono", "Liberation Mono", monospace',
      fontSize: 15,
      theme: { background: '#000000', foreground: '#d0d0d0' },
    });
    this.terminal.open(box);
    this.pending = []; // output bytes not yet written
    this.fit();
    window.addEventListener('resize', () => this.fit());
    box.addEventListener('click', () => this.focus());
  }

  /** Calls `handler(data)` with what the emulator reports as typed. */
  onKeys(handler) {
    this.terminal.onData(handler);
  }

  /**
   * Takes one byte of the program's output. Output is written to the
   * emulator in one piece per turn of the event loop, not byte by byte.
   */
  output(byte) {
    this.pending.push(byte);
    if (this.pending.length === 1) {
      queueMicrotask(() => this.flush());
    }
  }

  /** Writes the output taken so far. */
  flush() {
    if (this.pending.length > 0) {
      this.terminal.write(Uint8Array.from(this.pending));
      this.pending = [];
    }
  }

  /** Empties the emulator for a new program, dropping output not yet written. */
  reset() {
    this.pending = [];
    this.terminal.reset();
  }

  focus() {
    this.terminal.focus();
  }

  // Gives the terminal as many rows and columns as its box holds, using the
  // size of a cell that the emulator itself laid out.
  fit() {
    const terminal = this.terminal;
    const screen = terminal.element.querySelector('.xterm-screen');
    const cellWidth = screen.clientWidth / terminal.cols;
    const cellHeight = screen.clientHeight / terminal.rows;
    if (!(cellWidth > 0 && cellHeight > 0)) {
      return;
    }
    const style = getComputedStyle(this.box);
    const width = this.box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const height = this.box.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    const scrollbar = 16;
    const cols = Math.max(40, Math.floor((width - scrollbar) / cellWidth));
    const rows = Math.max(10, Math.floor(height / cellHeight));
    if (cols !== terminal.cols || rows !== terminal.rows) {
      terminal.resize(cols, rows);
    }
  }
}
