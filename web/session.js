// Runs the program, one run after another on the same terminal: each start
// replaces the running program with a fresh one, which asks the switches
// what to show as it goes, and the picture pane follows the running
// program's newest demonstration.
//
// When the pictures are looked for: the program lists a demonstration's files
// in its manifest just before the pause that follows the demonstration, and
// the pause is a key read. So the page looks at the manifest each time the
// program starts to wait for a key, and once more when it has ended. A look
// is one stat of the manifest in the in-memory file system; the files are
// read and drawn only when it has grown. Line reads come only while a graph
// is typed in, when no demonstration can have ended since the last key read.
import { Keyboard } from './keyboard.js';
import { PictureManifest } from './picture_manifest.js';
import { loadProgram, runMain } from './program.js';
import { PICTURE_DIR, REPLAY_FILE, SESSION_DIR } from './switches.js';

/** One run of the program: what the page, and its tests, know of it. */
class Session {
  constructor(args) {
    this.args = args; // the program's arguments after its name
    this.module = null; // the program, once loaded; its FS is its file system
    this.input = null; // its Keyboard
    this.pictures = null; // the manifest of its pictures, once loaded
    this.ended = false;
    this.exitStatus = null;
  }
}

export class SessionRunner {
  /**
   * Runs the program in `view` (a TerminalView), answering its questions
   * about the page's switches from `switches`, drawing its pictures in
   * `pane` (a PicturePane); says how it goes with `setStatus(text, ended)`
   * and calls `onEnded()` once it has ended.
   */
  constructor({ view, pane, switches, setStatus, onEnded }) {
    Object.assign(this, { view, pane, switches, setStatus, onEnded });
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
        this.showPictures(session);
      }
    });
    this.session = session;
    this.view.reset();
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

  // Draws the pictures of the newest demonstration that the manifest lists,
  // when it lists one that is not drawn yet.
  async showPictures(session) {
    if (this.session !== session || session.pictures === null) {
      return;
    }
    let newest;
    try {
      newest = session.pictures.newDemonstration();
    } catch (error) {
      this.pane.showError(`${session.pictures.path} cannot be read: ${error.message}`);
      return;
    }
    if (newest === null) {
      return;
    }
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
