// The page's switches and how the program learns of them: the one place that
// says so.
//
// "Show steps" is not on the command line: the program asks the page at the
// start of each demonstration (showSteps, through the module's
// `quorinSwitches`, see app/console_web.cpp), so a switch takes effect at the
// next demonstration of the running session.

// The folder of the program's in-memory file system where it writes the
// picture of each demonstration's result and their manifest (--dot).
export const PICTURE_DIR = '/dot';

// The file of its in-memory file system where it writes the trace of the
// demonstrations' steps (--trace), which the stepper shows: written whether
// "Show steps" is on or off.
export const TRACE_FILE = '/trace.jsonl';

/** The program's arguments: the same for every run. */
export function programArguments() {
  return ['--dot', PICTURE_DIR, '--trace', TRACE_FILE];
}

export class Switches {
  /** The switches on the page: `steps`, the "Show steps" check box. */
  constructor({ steps }) {
    this.steps = steps;
  }

  /** The program's arguments. */
  programArguments() {
    return programArguments();
  }

  /** What the program asks at the start of each demonstration. */
  showSteps() {
    return this.steps.checked;
  }

  /** Calls `handler` whenever a switch is changed. */
  onChange(handler) {
    this.steps.addEventListener('change', handler);
  }
}
