// The manifest that the program's --dot keeps in its picture folder,
// pictures.jsonl: one JSON line per demonstration, appended once its
// pictures are written, such as
//   {"demonstration":4,"files":["04-traversal-dfs.dot","04-traversal-bfs.dot"]}
// The last line names the newest demonstration's files, in the order written.

export const MANIFEST_FILE = 'pictures.jsonl';

/**
 * The newest demonstration in a manifest's text, {number, files}, or null
 * when it has no complete line yet. Throws an Error that says what is wrong
 * when the last line is not a demonstration.
 */
export function newestDemonstration(text) {
  const end = text.lastIndexOf('\n');
  if (end < 0) {
    return null;
  }
  const line = text.slice(text.lastIndexOf('\n', end - 1) + 1, end);
  let entry;
  try {
    entry = JSON.parse(line);
  } catch (error) {
    throw new Error(`its last line is not JSON (${error.message})`);
  }
  const { demonstration, files } = entry ?? {};
  if (!Number.isInteger(demonstration) || !Array.isArray(files) || !files.every(isFileName)) {
    throw new Error(`its last line is not a demonstration: ${line}`);
  }
  return { number: demonstration, files };
}

// A name of a file in the folder itself.
function isFileName(name) {
  return typeof name === 'string' && name !== '' && name !== '.' && name !== '..' && !name.includes('/');
}

/** The manifest of the folder `dir` in a program's file system `fs` (Emscripten's FS). */
export class PictureManifest {
  constructor(fs, dir) {
    this.fs = fs;
    this.dir = dir;
    this.path = `${dir}/${MANIFEST_FILE}`;
    this.size = 0; // how much of it was read last time
  }

  /**
   * The newest demonstration when the manifest has grown since the last
   * call: {number, files: [{name, path}]}; otherwise null. The manifest is
   * only ever appended to, so its size tells whether it changed. Throws as
   * newestDemonstration does.
   */
  newDemonstration() {
    let size;
    try {
      size = this.fs.stat(this.path).size;
    } catch {
      return null; // no demonstration has ended yet
    }
    if (size === this.size) {
      return null;
    }
    this.size = size;
    const newest = newestDemonstration(this.fs.readFile(this.path, { encoding: 'utf8' }));
    if (newest === null) {
      return null;
    }
    return {
      number: newest.number,
      files: newest.files.map((name) => ({ name, path: `${this.dir}/${name}` })),
    };
  }
}
