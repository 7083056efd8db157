// The program itself: a fresh WebAssembly instance for each run (the factory
// that the Emscripten build exports), and main run on it with a command line.
import createQuorin from './quorin-demos.js';

/**
 * Loads a fresh instance of the program. `console` serves its key and line
 * reads (app/console_web.cpp), `switches` answers its questions about the
 * page's switches (showSteps), `output(byte)` takes its standard output and
 * standard error, and `folders` are made in its file system before it runs.
 * Resolves to the module, whose FS is the program's file system.
 */
export function loadProgram({ console, switches, output, folders }) {
  return createQuorin({
    quorinConsole: console,
    quorinSwitches: switches,
    stdin: () => null,
    stdout: output,
    stderr: output,
    preRun: [(module) => folders.forEach((folder) => module.FS.mkdir(folder))],
  });
}

/**
 * Runs main with the given arguments and resolves to its exit status once it
 * has returned, however often it waited for input on the way.
 */
export function runMain(module, args) {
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
