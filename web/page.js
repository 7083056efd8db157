// The page around the program, put together from its parts:
//   terminal_view.js   the terminal emulator: output, what is typed;
//   keyboard.js        the program's key and line reads (terminal_input.js);
//   switches.js        the switches and the command line they make;
//   program.js         loading the program and running its main;
//   session.js         one run after another, and when pictures are looked for;
//   picture_manifest.js  which files are the newest demonstration's;
//   picture_pane.js    drawing them with Graphviz;
//   examples.js        the "Examples" list, replayed by the program;
//   share_link.js      links that start the page replaying a session.
import { ExampleList } from './examples.js';
import { PicturePane } from './picture_pane.js';
import { SessionRunner } from './session.js';
import { copySessionLink, sessionOfHash } from './share_link.js';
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
const runner = new SessionRunner({
  view,
  pane: new PicturePane(document.getElementById('picture-content')),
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
const examples = new ExampleList(document.getElementById('examples'), {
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
document.getElementById('copy-link').addEventListener('click', () => copySessionLink(runner.session, setStatus));

restartButton.addEventListener('click', () => {
  forgetLink();
  examples.clear();
  runner.start();
});
switches.onChange(() => {
  if (runner.session !== null && !runner.session.ended) {
    setStatus('Show steps takes effect when the program starts again.');
  }
});

// For the browser tests and the curious: the terminal and the latest run.
window.quorin = {
  terminal: view.terminal,
  get session() {
    return runner.session;
  },
  start: () => runner.start(),
};

startFromAddress();
