// The page around the program: a terminal emulator that shows the program's
// output and hands it the keyboard (terminal_input.js), the switches, and a
// picture pane that draws the Graphviz files of the last demonstration.
import { Terminal } from './vendor/xterm.js';
import { instance as vizInstance } from './vendor/viz.js';
import createQuorin from './quorin-demos.js';
import { ProgramInput } from './terminal_input.js';

// The folder of the program's in-memory file system where it writes the
// picture of each demonstration's result.
const PICTURE_DIR = '/dot';

// The program's command line for the page's switches: the one place that
// says what they mean.
function programArguments({ showSteps }) {
  const args = [];
  if (showSteps) {
    args.push('--steps');
  }
  args.push('--dot', PICTURE_DIR);
  return args;
}

const stepsSwitch = document.getElementById('steps');
const restartButton = document.getElementById('restart');
const statusLine = document.getElementById('status');
const terminalBox = document.getElementById('terminal');
const pictureBox = document.getElementById('picture-content');

const terminal = new Terminal({
  convertEol: true, // the program ends its lines with LF alone
  cursorBlink: true,
  scrollback: 10000,
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", monospace',
  fontSize: 15,
  theme: { background: '#000000', foreground: '#d0d0d0' },
});
terminal.open(terminalBox);

// Gives the terminal as many rows and columns as its box holds, using the
// size of a cell that the emulator itself laid out.
function fitTerminal() {
  const screen = terminal.element.querySelector('.xterm-screen');
  const cellWidth = screen.clientWidth / terminal.cols;
  const cellHeight = screen.clientHeight / terminal.rows;
  if (!(cellWidth > 0 && cellHeight > 0)) {
    return;
  }
  const style = getComputedStyle(terminalBox);
  const width = terminalBox.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const height = terminalBox.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
  const scrollbar = 16;
  const cols = Math.max(40, Math.floor((width - scrollbar) / cellWidth));
  const rows = Math.max(10, Math.floor(height / cellHeight));
  if (cols !== terminal.cols || rows !== terminal.rows) {
    terminal.resize(cols, rows);
  }
}
fitTerminal();
window.addEventListener('resize', fitTerminal);

// The program's output, written to the terminal in one piece per turn of the
// event loop rather than byte by byte.
let pendingOutput = [];
function flushOutput() {
  if (pendingOutput.length > 0) {
    terminal.write(Uint8Array.from(pendingOutput));
    pendingOutput = [];
  }
}

function setStatus(text, ended = false) {
  statusLine.textContent = text;
  statusLine.classList.toggle('ended', ended);
}

// The running program and what belongs to it; replaced by each start.
let session = null;

terminal.onData((data) => {
  if (session !== null) {
    session.input.type(data);
  }
});

let vizPromise = null;

// The pictures of the newest demonstration: the program names its files
// NN-what.dot with the demonstration's number NN, so the files with the
// highest number are the last demonstration's. The traversal writes two,
// depth-first then breadth-first; they are listed in the order they were
// written (the file system numbers its files as it makes them).
// Returns {files: [{name, path}], key}, or null when there is none yet.
function newestPictures(module) {
  let names;
  try {
    names = module.FS.readdir(PICTURE_DIR);
  } catch {
    return null;
  }
  let newest = -1;
  let files = [];
  for (const name of names) {
    const match = /^(\d+)-.*\.dot$/.exec(name);
    if (match === null) {
      continue;
    }
    const number = Number(match[1]);
    if (number > newest) {
      newest = number;
      files = [];
    }
    if (number === newest) {
      const path = `${PICTURE_DIR}/${name}`;
      const stat = module.FS.stat(path);
      files.push({ name, path, made: stat.ino, key: `${name}@${stat.mtime.getTime()}/${stat.size}` });
    }
  }
  if (files.length === 0) {
    return null;
  }
  files.sort((a, b) => a.made - b.made);
  return { files, key: files.map((file) => file.key).join(' ') };
}

// Draws one Graphviz file, or says why it could not.
async function drawPicture(module, file) {
  const dot = module.FS.readFile(file.path, { encoding: 'utf8' });
  let content;
  try {
    vizPromise ??= vizInstance();
    const viz = await vizPromise;
    content = viz.renderSVGElement(dot);
  } catch (error) {
    content = document.createElement('p');
    content.className = 'error';
    content.textContent = `${file.name} could not be drawn: ${error.message ?? error}`;
  }
  content.dataset.source = file.name;
  return content;
}

// Draws the newest demonstration's pictures when they are not the ones shown.
async function showNewestPicture(owner) {
  if (owner.module === null) {
    return;
  }
  const found = newestPictures(owner.module);
  if (found === null || found.key === owner.pictureKey) {
    return;
  }
  owner.pictureKey = found.key;
  const contents = [];
  for (const file of found.files) {
    contents.push(await drawPicture(owner.module, file));
  }
  if (session === owner && owner.pictureKey === found.key) {
    pictureBox.replaceChildren(...contents);
  }
}

function clearPicture() {
  const hint = document.createElement('p');
  hint.className = 'hint';
  hint.textContent = "The last demonstration's result appears here.";
  pictureBox.replaceChildren(hint);
}

// Runs main with the given arguments and resolves to its exit status once it
// has returned, however often it waited for input on the way.
function runMain(module, args) {
  const words = ['quorin-demos', ...args];
  const argv = module._malloc(4 * (words.length + 1));
  words.forEach((word, i) => {
    const bytes = new TextEncoder().encode(word);
    const text = module._malloc(bytes.length + 1);
    module.HEAPU8.set(bytes, text);
    module.HEAPU8[text + bytes.length] = 0;
    module.HEAPU32[(argv >> 2) + i] = text;
  });
  module.HEAPU32[(argv >> 2) + words.length] = 0;
  return module.ccall('main', 'number', ['number', 'number'], [words.length, argv], {
    async: true,
  });
}

async function start() {
  if (session !== null) {
    session.input.close();
  }
  const owner = {
    args: programArguments({ showSteps: stepsSwitch.checked }),
    module: null,
    pictureKey: null,
    ended: false,
    exitStatus: null,
    input: null,
  };
  owner.input = new ProgramInput({
    onWait: () => {
      flushOutput();
      showNewestPicture(owner);
    },
  });
  session = owner;
  pendingOutput = [];
  terminal.reset();
  clearPicture();
  setStatus('Starting…');
  const output = (byte) => {
    if (session === owner && byte !== null) {
      pendingOutput.push(byte);
      if (pendingOutput.length === 1) {
        queueMicrotask(flushOutput);
      }
    }
  };
  let status;
  try {
    owner.module = await createQuorin({
      quorinConsole: owner.input,
      stdin: () => null,
      stdout: output,
      stderr: output,
      preRun: [(module) => module.FS.mkdir(PICTURE_DIR)],
    });
    if (session !== owner) {
      return;
    }
    setStatus(owner.args.includes('--steps') ? 'Running, with steps' : 'Running');
    terminal.focus();
    status = await runMain(owner.module, owner.args);
  } catch (error) {
    if (session === owner) {
      flushOutput();
      owner.ended = true;
      owner.input.close();
      setStatus(`The program stopped with an error: ${error.message ?? error}`, true);
    }
    return;
  }
  if (session !== owner) {
    return;
  }
  flushOutput();
  owner.ended = true;
  owner.exitStatus = status;
  owner.input.close();
  await showNewestPicture(owner);
  setStatus(`The program has ended (status ${status}). Press "Start again" to run it once more.`, true);
  restartButton.focus();
}

restartButton.addEventListener('click', () => start());
stepsSwitch.addEventListener('change', () => {
  if (session !== null && !session.ended) {
    setStatus('Show steps takes effect when the program starts again.');
  }
});
terminalBox.addEventListener('click', () => terminal.focus());

// For the browser tests and the curious: the terminal and the running program.
window.quorin = {
  terminal,
  get session() {
    return session;
  },
  start,
};

start();
