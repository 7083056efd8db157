// The terminal the page plays for the program: an xterm.js emulator that
// fills its box, shows the program's output (its echo included), and reports
// what is typed in it.
//
// For everyone: a log mirrors its lines for screen readers (terminal_log.js);
// the terminal keeps at
// least 40 columns, with a smaller font where its box is narrow and sideways
// scrolling where even that is not enough; and two keys leave it, so that it
// never traps the keyboard (see LEAVING_KEYS).
import { TerminalLog } from './terminal_log.js';
import { Terminal } from './vendor/xterm.js';

const FONT_SIZE = 15; // CSS pixels, where the box has room
const LARGEST_FONT_SIZE = 20; // for a wide box (a projector): about 90 columns
const WIDE_COLUMNS = 90;
const SMALLEST_FONT_SIZE = 10; // the smallest the font gets to keep 40 columns
const FEWEST_COLUMNS = 40;
const FEWEST_ROWS = 10;
const SCROLLBAR = 16; // room kept for the emulator's scroll bar

// The keys that leave the terminal, never reaching the program:
// - Escape moves the focus on to the next control after the terminal (the
//   picture pane's); the program has no use for it: at the menu it is an
//   invalid key, in a line it is ignored;
// - Shift+Tab moves the focus back to the control before it, as on the rest
//   of the page, in place of the ^[[Z that a terminal would send.
// Tab itself stays a key of the program, as in any terminal.
function leavingKey(event) {
  if (event.ctrlKey || event.altKey || event.metaKey) {
    return null;
  }
  if (event.key === 'Escape' && !event.shiftKey) {
    return 'next';
  }
  if (event.key === 'Tab' && event.shiftKey) {
    return 'previous';
  }
  return null;
}

// The first control after `box` in the page's tab order.
function focusAfter(box) {
  const candidates = document.querySelectorAll(
    'button:not([disabled]), input:not([disabled]), select, textarea, a[href], [tabindex]:not([tabindex="-1"])',
  );
  for (const element of candidates) {
    const after = box.compareDocumentPosition(element) & Node.DOCUMENT_POSITION_FOLLOWING;
    if (after && !box.contains(element) && element.offsetParent !== null) {
      element.focus();
      return;
    }
  }
}

export class TerminalView {
  /**
   * An emulator in `box` (an element), sized to it now and on every resize;
   * its lines are mirrored in `log` (an element with role "log"). `hint`,
   * when given, is the element that tells the keys that leave the terminal;
   * the emulator's input refers to it.
   */
  constructor(box, { log, hint = null }) {
    this.box = box;
    this.terminal = new Terminal({
      convertEol: true, // the program ends its lines with LF alone
      cursorBlink: true,
      scrollback: 10000,
      fontFamily: '"DejaVu Sans Mono", "Liberation Mono", monospace',
      fontSize: FONT_SIZE,
      theme: { background: '#000000', foreground: '#d0d0d0' },
    });
    this.terminal.open(box);
    this.log = new TerminalLog(this.terminal, log);
    if (hint !== null) {
      this.terminal.textarea?.setAttribute('aria-describedby', hint.id);
    }
    this.terminal.attachCustomKeyEventHandler((event) => {
      const leave = leavingKey(event);
      if (leave === null) {
        return true;
      }
      // Shift+Tab: the browser's own move to the previous control.
      if (leave === 'next' && event.type === 'keydown') {
        event.preventDefault();
        focusAfter(box);
      }
      return false;
    });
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
    this.log.clear();
  }

  /** Says that the program waits for input: its prompt enters the log. */
  waiting() {
    this.flush();
    this.log.promptShown();
  }

  focus() {
    this.terminal.focus();
  }

  /** True when the emulator has the keyboard's focus. */
  hasFocus() {
    return this.terminal.textarea !== undefined && document.activeElement === this.terminal.textarea;
  }

  // The size of a cell that the emulator itself laid out, in CSS pixels.
  cell() {
    const screen = this.terminal.element.querySelector('.xterm-screen');
    return { width: screen.clientWidth / this.terminal.cols, height: screen.clientHeight / this.terminal.rows };
  }

  // Gives the terminal as many rows and columns as its box holds, and at
  // least FEWEST_COLUMNS: the font shrinks (not below SMALLEST_FONT_SIZE)
  // until they fit, and the box scrolls sideways where they still do not. A
  // box wide enough for more than WIDE_COLUMNS gets a larger font, for a
  // class that reads it from afar.
  fit() {
    const style = getComputedStyle(this.box);
    const width =
      this.box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - SCROLLBAR;
    const height = this.box.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    let size = FONT_SIZE;
    this.setFontSize(size);
    let cell = this.cell();
    if (!(cell.width > 0 && cell.height > 0)) {
      return;
    }
    const wide = Math.min(LARGEST_FONT_SIZE, Math.floor((size * width) / (WIDE_COLUMNS * cell.width)));
    if (wide > size) {
      size = wide;
      this.setFontSize(size);
      cell = this.cell();
    }
    while (width / cell.width < FEWEST_COLUMNS && size > SMALLEST_FONT_SIZE) {
      size = Math.max(SMALLEST_FONT_SIZE, Math.min(size - 1, Math.floor((size * width) / (FEWEST_COLUMNS * cell.width))));
      this.setFontSize(size);
      cell = this.cell();
    }
    const cols = Math.max(FEWEST_COLUMNS, Math.floor(width / cell.width));
    const rows = Math.max(FEWEST_ROWS, Math.floor(height / cell.height));
    if (cols !== this.terminal.cols || rows !== this.terminal.rows) {
      this.terminal.resize(cols, rows);
    }
  }

  setFontSize(size) {
    if (this.terminal.options.fontSize !== size) {
      this.terminal.options.fontSize = size;
    }
  }
}
