// Draws Graphviz documents as SVG text away from the page's main thread, so
// that typing in the terminal never waits for a large picture. Graphviz
// (compiled to WebAssembly) is loaded with the first document.
//   in:  {id, text}                   a Graphviz document
//   out: {id, svg} or {id, error}     the SVG's text, or why there is none
import { instance as vizInstance } from './vendor/viz.js';

let vizPromise = null;

self.onmessage = async ({ data: { id, text } }) => {
  try {
    vizPromise ??= vizInstance();
    const viz = await vizPromise;
    // Throws on errors only: warnings (a character of unknown width, say)
    // still give a picture.
    self.postMessage({ id, svg: viz.renderString(text, { format: 'svg' }) });
  } catch (error) {
    self.postMessage({ id, error: String(error.message ?? error) });
  }
};
