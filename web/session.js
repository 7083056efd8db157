// Runs the program, one run after another on the same terminal: each start
// replaces the running program with a fresh one, which asks the switches
// what to show as it goes, and the picture pane follows the running
// program's newest demonstration: the stepper shows its steps from the
// program's trace, or, where the trace has none to show, the pane draws its
// pictures.
//
// When the pictures are looked for: the program lists a demonstration's files
// in its manifest just before the pause that follows the demonstration, and
// the pause is a key read; so is the trace. So the page looks at both each
// time the program starts to wait for a key, and once more when it has
// ended. A look is one stat of each in the in-memory file system; they are
// read, and the pictures drawn, only when they have grown. Line reads come
// only while a graph is typed in, when no demonstration can have ended since
// the last key read.
import { Keyboard } from './keyboard.js';
import { PictureManifest } from './picture_manifest.js';
import { loadProgram, runMain } from './program.js';
import { PICTURE_DIR, REPLAY_FILE, SESSION_DIR, TRACE_FILE } from './switches.js';
import { TraceFile } from './trace.js';

/** One run of the program: what the page, and its tests, know of it. */
class Session {
  constructor(args) {
    this.args = args; // the program's arguments after its name
    this.module = null; // the program, once loaded; its FS is its file system
    this.input = null; // its Keyboard
    this.pictures = null; // the manifest of its pictures, once loaded
    this.trace = null; // its trace, once loaded; null again when it cannot be read
    this.ended = false;
    this.exitStatus = null;
  }
}

export class SessionRunner {
  /**
   * Runs the program in `view` (a TerminalView), answering its questions
   * about the page's switches from `switches`, showing its steps with
   * `stepper` (a Stepper) or drawing its pictures in `pane` (a
   * PicturePane); says how it goes with `setStatus(text, ended)` and calls
   * `onEnded()` once it has ended.
   */
  constructor({ view, pane, stepper, switches, setStatus, onEnded }) {
    Object.assign(this, { view, pane, stepper, switches, setStatus, onEnded });
    this.session = null; // the latest run, running or ended
    view.onKeys((data) => this.session?.input.type(data));
  }

  /**
   * Starts the program afresh; resolves once this run has ended or was
   * replaced. With `replay`, the bytes of a session file, the program
   * replays them (`title` says what they are); `notice` is said in the
   * status line while it runs.
   */
  async start({ replay = null, title = '', notice = '' } = {}) {
    this.session?.input.close();
    const session = new Session(this.switches.programArguments({ replay: replay !== null }));
    session.input = new Keyboard((kind) => {
      this.view.waiting();
      if (kind === 'key') {
        // In a turn of its own, after the program's: reading a large trace
        // takes a while, and the terminal shows the pause's prompt first.
        setTimeout(() => this.showPictures(session));
      }
    });
    this.session = session;
    this.view.reset();
    this.stepper.close();
    this.pane.clear();
    this.setStatus('Starting…');
    const output = (byte) => {
      if (this.session === session && byte !== null) {
        this.view.output(byte);
      }
    };
    let status;
    try {
      session.module = await loadProgram({
        console: session.input.programConsole,
        switches: this.switches,
        output,
        folders: [PICTURE_DIR, SESSION_DIR],
      });
      if (this.session !== session) {
        return;
      }
      session.pictures = new PictureManifest(session.module.FS, PICTURE_DIR);
      session.trace = new TraceFile(session.module.FS, TRACE_FILE);
      // A replay: the program reads the session from its own file system.
      let running = 'Running';
      if (replay !== null) {
        session.module.FS.writeFile(REPLAY_FILE, replay);
        running += `, replaying ${title}: a key goes on at each pause`;
      }
      this.setStatus(notice ? `${running}. ${notice}` : running);
      this.view.focus();
      status = await runMain(session.module, session.args);
    } catch (error) {
      if (this.session === session) {
        this.end(session);
        this.setStatus(`The program stopped with an error: ${error.message ?? error}`, true);
      }
      return;
    }
    if (this.session !== session) {
      return;
    }
    this.end(session);
    session.exitStatus = status;
    await this.showPictures(session);
    this.setStatus(`The program has ended (status ${status}). Press "Start again" to run it once more.`, true);
    this.onEnded();
  }

  end(session) {
    this.view.flush();
    session.ended = true;
    session.input.close();
  }

  // Shows the newest demonstration when there is one not shown yet: its
  // steps, when the trace holds them, else the pictures that the manifest
  // lists.
  async showPictures(session) {
    if (this.session !== session || session.pictures === null) {
      return;
    }
    let run = null;
    if (session.trace !== null) {
      try {
        run = session.trace.newRun();
      } catch (error) {
        // Given up for this run of the program: the pictures stand in.
        session.trace = null;
        this.stepper.close();
        this.pane.showError(`${TRACE_FILE} cannot be read: ${error.message}`);
      }
    }
    // The manifest is read either way, so that its newest line is never
    // taken for a later demonstration's.
    let newest = null;
    let problem = null;
    try {
      newest = session.pictures.newDemonstration();
    } catch (error) {
      problem = `${session.pictures.path} cannot be read: ${error.message}`;
    }
    if (run !== null) {
      await this.stepper.show(run);
      return;
    }
    if (problem !== null) {
      this.stepper.close();
      this.pane.showError(problem);
      return;
    }
    if (newest === null) {
      return;
    }
    this.stepper.close();
    // Read now, while the program waits; drawn as Graphviz gets to them.
    const fs = session.module.FS;
    const pictures = newest.files.map(({ name, path }) => {
      try {
        return { name, text: fs.readFile(path, { encoding: 'utf8' }) };
      } catch (error) {
        return { name, problem: `${path} cannot be read (${error.code ?? error.message ?? error})` };
      }
    });
    await this.pane.show(pictures);
  }
}
