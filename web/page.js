// The page around the program, put together from its parts:
//   terminal_view.js   the terminal emulator: output, what is typed, the keys
//                      that leave it;
//   terminal_log.js    its lines for screen readers;
//   keyboard.js        the program's key and line reads (terminal_input.js);
//   switches.js        the switches, and the program's questions about them;
//   program.js         loading the program and running its main;
//   session.js         one run after another, and when pictures are looked for;
//   picture_manifest.js  which files are the newest demonstration's;
//   picture_pane.js    drawing them with Graphviz (picture_worker.js);
//   picture_viewer.js  zoom, pan and files of whatever pictures are shown;
//   trace.js           reading the program's trace of the steps;
//   stepper.js         the newest demonstration step by step in the pane
//                      (steps*.js, step_picture.js, step_panel.js).
import { PicturePane } from './picture_pane.js';
import { PictureViewer } from './picture_viewer.js';
import { SessionRunner } from './session.js';
import { Stepper } from './stepper.js';
import { Switches } from './switches.js';
import { TerminalView } from './terminal_view.js';

const byId = (id) => document.getElementById(id);
const statusLine = byId('status');
const restartButton = byId('restart');

function setStatus(text, ended = false) {
  statusLine.textContent = text;
  statusLine.classList.toggle('ended', ended);
}

const pictureStatus = byId('picture-status');
const showPictureStatus = (text) => {
  pictureStatus.textContent = text ?? '';
};

const view = new TerminalView(byId('terminal-screen'), { log: byId('terminal-log'), hint: byId('keys-hint') });
const viewer = new PictureViewer({
  viewport: byId('picture-view'),
  sheet: byId('picture-content'),
  controls: {
    zoomIn: byId('zoom-in'),
    zoomOut: byId('zoom-out'),
    fit: byId('zoom-fit'),
    fullSize: byId('zoom-full'),
    level: byId('zoom-level'),
    openSvg: byId('open-svg'),
    downloadSvg: byId('download-svg'),
    openPng: byId('open-png'),
    downloadPng: byId('download-png'),
  },
  onBusy: showPictureStatus,
});
const switches = new Switches({ steps: byId('steps') });
const pane = new PicturePane(viewer, showPictureStatus);
const stepper = new Stepper({
  bar: byId('stepper'),
  panel: byId('step-panel'),
  pane,
  keys: byId('picture'),
  setStatus: showPictureStatus,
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
// The program asks for the switch at the start of each demonstration; the
// keyboard goes back to the terminal, so that the next key reaches it.
switches.onChange(() => {
  if (runner.session !== null && !runner.session.ended) {
    setStatus(switches.showSteps() ? 'Steps from the next demonstration on' : 'No steps from the next demonstration on');
    view.focus();
  }
});

// For the browser tests and the curious: the terminal, the picture viewer,
// the stepper and the latest run.
window.quorin = {
  terminal: view.terminal,
  viewer,
  stepper,
  get session() {
    return runner.session;
  },
  start: () => runner.start(),
};

runner.start();
