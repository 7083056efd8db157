// The page around the program, put together from its parts:
//   terminal_view.js   the terminal emulator: output, what is typed, the keys
//                      that leave it;
//   terminal_log.js    its lines for screen readers;
//   keyboard.js        the program's key and line reads (terminal_input.js);
//   switches.js        the switches, the program's questions about them and
//                      its command line;
//   program.js         loading the program and running its main;
//   session.js         one run after another, and when pictures are looked for;
//   picture_manifest.js  which files are the newest demonstration's;
//   picture_pane.js    drawing them with Graphviz (picture_worker.js);
//   picture_viewer.js  zoom, pan and files of whatever pictures are shown;
//   examples.js        the "Examples" list, replayed by the program;
//   share_link.js      links that start the page replaying a session;
//   trace.js           reading the program's trace of the steps;
//   stepper.js         the newest demonstration step by step in the pane
//                      (steps*.js, step_picture.js, step_panel.js).
import { ExampleList } from './examples.js';
import { PicturePane } from './picture_pane.js';
import { PictureViewer } from './picture_viewer.js';
import { SessionRunner } from './session.js';
import { copySessionLink, sessionOfHash } from './share_link.js';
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

// Lessons: an example, a link's session, or what the user types. Starting
// anything but a link's session takes the link out of the address, so that
// reloading the page does not replay it again.
function forgetLink() {
  if (window.location.hash !== '') {
    window.history.replaceState(null, '', window.location.pathname + window.location.search);
  }
}
const examples = new ExampleList(byId('examples'), {
  start: (lesson) => {
    forgetLink();
    runner.start(lesson);
  },
  problem: (text) => setStatus(text),
});
function startFromAddress() {
  const linked = sessionOfHash(window.location.hash);
  examples.clear();
  if (linked === null) {
    runner.start();
  } else if (linked.problem !== undefined) {
    runner.start({ notice: `The link's session was not used: ${linked.problem}.` });
  } else {
    runner.start({ replay: linked.bytes, title: "the link's session" });
  }
}
window.addEventListener('hashchange', () => {
  if (sessionOfHash(window.location.hash) !== null) {
    startFromAddress();
  }
});
byId('copy-link').addEventListener('click', () => copySessionLink(runner.session, setStatus));

restartButton.addEventListener('click', () => {
  forgetLink();
  examples.clear();
  runner.start();
});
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

startFromAddress();
