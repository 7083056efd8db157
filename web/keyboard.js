// The program's keyboard: the one module that knows terminal_input.js. Keys
// typed in the terminal view queue up in a ProgramInput, which hands them to
// the program's key and line reads (the program echoes what it takes itself)
// and says when the program starts to wait.
import { ProgramInput } from './terminal_input.js';

export class Keyboard {
  /**
   * A keyboard for one run of the program: calls `onWait(kind)` each time
   * the program starts to wait, with "key" or "line".
   */
  constructor(onWait) {
    this.input = new ProgramInput({ onWait });
  }

  /** What the program's module takes as its console (`quorinConsole`). */
  get programConsole() {
    return this.input;
  }

  /** What the program waits for: "key", "line", or null while it runs. */
  get state() {
    return this.input.state;
  }

  /** How many times the program has waited for input. */
  get waits() {
    return this.input.waits;
  }

  /** Takes what the terminal reports as typed. */
  type(data) {
    this.input.type(data);
  }

  /** Stops taking keys: the program has ended or was replaced. */
  close() {
    this.input.close();
  }
}
