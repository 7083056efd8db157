// The keyboard side of the terminal that the page plays for the program: a
// queue of what is typed in the terminal emulator, handed to the program,
// unechoed, when it reads. The program makes key presses and edited lines of
// it itself (app/console_web.cpp): it echoes what a line read takes through
// its own output, and keeps what a read does not take for the next one. So
// keys typed before the program asks wait here, unseen, and typing ahead
// gives the same screen as typing slowly.

const encoder = new TextEncoder();

/**
 * The program's input from the keyboard, given to the program as its
 * `quorinConsole`. `onWait(kind)` is told each time the program starts to
 * wait for input, with "key" or "line": once per read, however many keys a
 * line takes.
 */
export class ProgramInput {
  constructor({ onWait = () => {} } = {}) {
    this.onWait = onWait;
    this.typed = []; // what was typed and not handed over yet: Uint8Array pieces
    this.waiter = null; // the read the program waits on: {kind, resolve}
    this.closed = false;
    this.waits = 0; // how many times the program has begun to wait for input
  }

  /** What the program waits for: "key", "line", or null while it runs. */
  get state() {
    return this.waiter === null ? null : this.waiter.kind;
  }

  /** Takes what the terminal emulator reports as typed (a key, or a paste). */
  type(data) {
    if (this.closed || data === '') {
      return;
    }
    this.typed.push(encoder.encode(data));
    this.pump();
  }

  /** Stops taking keys: the program has ended or was replaced. */
  close() {
    this.closed = true;
    this.typed = [];
  }

  /**
   * Resolves to the bytes typed in one go (a Uint8Array: one key press, or a
   * pasted text), once there are some. `kind` is what the program reads them
   * for, "key" or "line"; `continued` says that it reads more of a line it
   * has begun, which is not a new wait.
   */
  readKey(kind = 'key', continued = false) {
    return new Promise((resolve) => {
      this.waiter = { kind, resolve };
      if (!continued) {
        this.waits++;
        this.onWait(kind);
      }
      this.pump();
    });
  }

  // Hands the oldest piece typed to the waiting read, if both are there.
  pump() {
    if (this.waiter !== null && this.typed.length > 0) {
      const { resolve } = this.waiter;
      this.waiter = null;
      resolve(this.typed.shift());
    }
  }
}
