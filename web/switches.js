// The page's switches and what they mean on the program's command line: the
// one place that says so.

// The folder of the program's in-memory file system where it writes the
// picture of each demonstration's result and their manifest (--dot).
export const PICTURE_DIR = '/dot';

// The file of its in-memory file system where it writes the trace of the
// demonstrations' steps (--trace), which the stepper shows: written whether
// "Show steps" is on or off.
export const TRACE_FILE = '/trace.jsonl';

/** The program's arguments for the switches' settings. */
export function programArguments({ showSteps }) {
  const args = [];
  if (showSteps) {
    args.push('--steps');
  }
  args.push('--dot', PICTURE_DIR, '--trace', TRACE_FILE);
  return args;
}

export class Switches {
  /** The switches on the page: `steps`, the "Show steps" check box. */
  constructor({ steps }) {
    this.steps = steps;
  }

  /** The program's arguments for the switches as they are set now. */
  programArguments() {
    return programArguments({ showSteps: this.steps.checked });
  }

  /** Calls `handler` whenever a switch is changed. */
  onChange(handler) {
    this.steps.addEventListener('change', handler);
  }
}
