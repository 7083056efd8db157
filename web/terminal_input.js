// The keyboard side of the terminal that the page plays for the program.
// Keys typed in the terminal emulator queue up here until the program reads:
// - a key read (the menu, the pause) takes one key press, without echo: all
//   of its bytes, so that the program can show a key of several bytes whole;
// - a line read (what std::cin reads) takes a line edited as in a terminal's
//   canonical mode: keys are echoed, Backspace and Ctrl-U erase, Enter ends
//   the line, Ctrl-D on an empty line ends the input.
// Keys typed before the program asks are kept and echoed when a line read
// takes them, so typing ahead gives the same screen as typing slowly.

const encoder = new TextEncoder();

const ENTER = '\r';
const NEWLINE = '\n';
const BACKSPACE = '\x7f';
const CTRL_H = '\b';
const CTRL_U = '\x15';
const CTRL_D = '\x04';
const ESCAPE = '\x1b';

/**
 * Splits what the terminal emulator reports as typed into key presses: an
 * escape sequence (arrows, function keys, Alt with a key) is one key, and so
 * is every character, whatever the number of its UTF-8 bytes.
 */
export function splitKeys(data) {
  const keys = [];
  let i = 0;
  while (i < data.length) {
    let end;
    if (data[i] === ESCAPE && i + 1 < data.length) {
      if (data[i + 1] === '[') {
        // Control sequence: parameters up to a final byte in 0x40-0x7E.
        end = i + 2;
        while (end < data.length && !isFinalByte(data.charCodeAt(end))) {
          end++;
        }
        end = Math.min(end + 1, data.length);
      } else if (data[i + 1] === 'O') {
        end = Math.min(i + 3, data.length);
      } else {
        end = i + 2;
      }
    } else {
      end = i + (data.codePointAt(i) > 0xffff ? 2 : 1);
    }
    keys.push(data.slice(i, end));
    i = end;
  }
  return keys;
}

function isFinalByte(code) {
  return code >= 0x40 && code <= 0x7e;
}

// Keys that a line read puts into the line as they are.
function isTextKey(key) {
  if (key[0] === ESCAPE) {
    return false;
  }
  const code = key.codePointAt(0);
  return key === '\t' || (code >= 0x20 && code !== 0x7f && !(code >= 0x80 && code < 0xa0));
}

/**
 * The program's input from the keyboard. `echo(text)` writes to the terminal;
 * `onWait(kind)` is told each time the program starts to wait, with "key" or
 * "line".
 */
export class ProgramInput {
  constructor({ echo, onWait = () => {} }) {
    this.echo = echo;
    this.onWait = onWait;
    this.keys = [];
    this.waiter = null; // the read the program waits on: {kind, resolve, capacity}
    this.line = ''; // the line being edited
    this.rest = null; // bytes of an entered line beyond what the last read could take
    this.closed = false;
    this.waits = 0; // how many times the program has waited for input
  }

  /** What the program waits for: "key", "line", or null while it runs. */
  get state() {
    return this.waiter === null ? null : this.waiter.kind;
  }

  /** Takes what the terminal emulator reports as typed. */
  type(data) {
    if (this.closed) {
      return;
    }
    this.keys.push(...splitKeys(data));
    this.pump();
  }

  /** Stops taking keys: the program has ended or was replaced. */
  close() {
    this.closed = true;
    this.keys = [];
  }

  /** Resolves to the bytes of the next key press (a Uint8Array). */
  readKey() {
    return this.wait('key', 0);
  }

  /**
   * Resolves to at most `capacity` bytes of the next entered line (ending in
   * '\n' unless Ctrl-D ended it), or to null when the input has ended. What
   * does not fit is handed to the next read at once.
   */
  readLine(capacity) {
    if (this.rest !== null) {
      return Promise.resolve(this.takeRest(capacity));
    }
    return this.wait('line', capacity);
  }

  wait(kind, capacity) {
    return new Promise((resolve) => {
      this.waiter = { kind, resolve, capacity };
      this.waits++;
      this.onWait(kind);
      this.pump();
    });
  }

  // Hands queued keys to the waiting read until it is served or keys run out.
  pump() {
    while (this.waiter !== null && this.keys.length > 0) {
      const key = this.keys.shift();
      if (this.waiter.kind === 'key') {
        this.finish(encoder.encode(key));
      } else {
        this.editLine(key);
      }
    }
  }

  finish(value) {
    const { resolve } = this.waiter;
    this.waiter = null;
    resolve(value);
  }

  editLine(key) {
    if (key === ENTER || key === NEWLINE) {
      this.echo('\r\n');
      this.enterLine(this.line + '\n');
    } else if (key === BACKSPACE || key === CTRL_H) {
      const characters = Array.from(this.line);
      if (characters.length > 0) {
        characters.pop();
        this.line = characters.join('');
        this.echo('\b \b');
      }
    } else if (key === CTRL_U) {
      this.echo('\b \b'.repeat(Array.from(this.line).length));
      this.line = '';
    } else if (key === CTRL_D) {
      if (this.line === '') {
        this.finish(null);
      } else {
        this.enterLine(this.line);
      }
    } else if (isTextKey(key)) {
      this.line += key;
      this.echo(key);
    }
  }

  enterLine(text) {
    this.line = '';
    this.rest = encoder.encode(text);
    this.finish(this.takeRest(this.waiter.capacity));
  }

  takeRest(capacity) {
    const bytes = this.rest.subarray(0, capacity);
    this.rest = this.rest.length > capacity ? this.rest.subarray(capacity) : null;
    return bytes;
  }
}
