// The page's switches and what they mean on the program's command line: the
// one place that says so.

// The folder of the program's in-memory file system where it writes the
// picture of each demonstration's result and their manifest (--dot).
export const PICTURE_DIR = '/dot';

// The folder of the program's file system for the session's own files: the
// one it replays (--replay), written there by the page, and the recording of
// everything it takes (--record), from which "Copy link" makes its link.
export const SESSION_DIR = '/session';
export const REPLAY_FILE = `${SESSION_DIR}/replayed.txt`;
export const RECORD_FILE = `${SESSION_DIR}/recorded.txt`;

/**
 * The program's arguments for the switches' settings; `replay` when the
 * program is to replay REPLAY_FILE.
 */
export function programArguments({ showSteps, replay = false }) {
  const args = [];
  if (showSteps) {
    args.push('--steps');
  }
  args.push('--dot', PICTURE_DIR);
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

  /** The program's arguments for the switches as they are set now. */
  programArguments({ replay = false } = {}) {
    return programArguments({ showSteps: this.steps.checked, replay });
  }

  /** Calls `handler` whenever a switch is changed. */
  onChange(handler) {
    this.steps.addEventListener('change', handler);
  }
}
