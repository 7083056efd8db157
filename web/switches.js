// The page's switches, how the program learns of them, and the program's
// command line: the one place that says so.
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

// The folder of the program's file system for the session's own files: the
// one it replays (--replay), written there by the page, and the recording of
// everything it takes (--record), from which "Copy link" makes its link.
export const SESSION_DIR = '/session';
export const REPLAY_FILE = `${SESSION_DIR}/replayed.txt`;
export const RECORD_FILE = `${SESSION_DIR}/recorded.txt`;

/** The program's arguments; `replay` when the program is to replay REPLAY_FILE. */
export function programArguments({ replay = false } = {}) {
  const args = ['--dot', PICTURE_DIR, '--trace', TRACE_FILE];
  if (replay) {
    args.push('--replay', REPLAY_FILE);
  }
  args.push('--record', RECORD_FILE);
  return args;
}

export class Switches {
  /** The switches on the page: `steps`, the "Show steps" check box. */
  constructor({ steps }) {
    this.steps = steps;
  }

  /** The program's arguments for a run; `replay` as for programArguments. */
  programArguments({ replay = false } = {}) {
    return programArguments({ replay });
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
