// The page around the program, put together from its parts:
//   terminal_view.js   the terminal emulator: output, what is typed;
//   keyboard.js        the program's key and line reads (terminal_input.js);
//   switches.js        the switches and the command line they make;
//   program.js         loading the program and running its main;
//   session.js         one run after another, and when pictures are looked for;
//   picture_manifest.js  which files are the newest demonstration's;
//   picture_pane.js    drawing them with Graphviz;
//   trace.js           reading the program's trace of the steps;
//   stepper.js         the newest demonstration step by step in the pane
//                      (steps*.js, step_picture.js, step_panel.js).
import { PicturePane } from './picture_pane.js';
import { SessionRunner } from './session.js';
import { Stepper } from './stepper.js';
import { Switches } from './switches.js';
import { TerminalView } from './terminal_view.js';

const statusLine = document.getElementById('status');
const restartButton = document.getElementById('restart');

function setStatus(text, ended = false) {
  statusLine.textContent = text;
  statusLine.classList.toggle('ended', ended);
}

const view = new TerminalView(document.getElementById('terminal'));
const switches = new Switches({ steps: document.getElementById('steps') });
const pane = new PicturePane(document.getElementById('picture-content'));
const stepper = new Stepper({
  bar: document.getElementById('stepper'),
  panel: document.getElementById('step-panel'),
  pane,
  keys: document.getElementById('picture'),
});
const runner = new SessionRunner({
  view,
  pane,
  stepper,
  switches,
  setStatus,
  onEnded: () => restartButton.focus(),
});

restartButton.addEventListener('click', () => runner.start());
switches.onChange(() => {
  if (runner.session !== null && !runner.session.ended) {
    setStatus('Show steps takes effect when the program starts again.');
  }
});

// For the browser tests and the curious: the terminal, the stepper and the
// latest run.
window.quorin = {
  terminal: view.terminal,
  stepper,
  get session() {
    return runner.session;
  },
  start: () => runner.start(),
};

runner.start();
