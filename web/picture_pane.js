// The picture pane: draws the Graphviz documents of the newest demonstration
// (in a worker, picture_worker.js, so that typing goes on meanwhile) and
// shows them in a PictureViewer, one below the other, each with its text
// alternative: the sentence that the document's graph is named with, which
// Graphviz writes as the title of the SVG's top group.

const SVG = 'http://www.w3.org/2000/svg';

/** Draws Graphviz documents in a worker, the newest request only. */
class Drawer {
  constructor() {
    this.worker = null;
    this.waiting = new Map(); // id -> {resolve, reject}
    this.next = 0;
  }

  /** Resolves to the SVG text of a Graphviz document; rejects with why not. */
  draw(text) {
    this.worker ??= this.start();
    const id = ++this.next;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      this.worker.postMessage({ id, text });
    });
  }

  /** Drops what is being drawn: a large picture nobody waits for any more. */
  cancel() {
    if (this.worker !== null && this.waiting.size > 0) {
      this.worker.terminate();
      this.worker = null;
      this.waiting.forEach(({ reject }) => reject(new Error('cancelled')));
      this.waiting.clear();
    }
  }

  start() {
    const worker = new Worker(new URL('./picture_worker.js', import.meta.url), { type: 'module' });
    worker.onmessage = ({ data: { id, svg, error } }) => {
      const waiter = this.waiting.get(id);
      this.waiting.delete(id);
      if (error === undefined) {
        waiter?.resolve(svg);
      } else {
        waiter?.reject(new Error(error));
      }
    };
    worker.onerror = (event) => {
      event.preventDefault();
      this.waiting.forEach(({ reject }) => reject(new Error(event.message || 'Graphviz could not be loaded')));
      this.waiting.clear();
      this.worker = null;
    };
    return worker;
  }
}

/**
 * An SVG element for Graphviz's SVG text, ready for the page: an image
 * (role img) named by the graph's sentence, its per-vertex and per-edge
 * titles (identifiers such as "P--Q") left out of what assistive technology
 * reads, and its element ids made unique on the page with `prefix`.
 */
export function pictureElement(svgText, prefix) {
  const parsed = new DOMParser().parseFromString(svgText, 'image/svg+xml').documentElement;
  if (parsed.namespaceURI !== SVG || parsed.localName !== 'svg') {
    throw new Error('Graphviz gave no SVG');
  }
  const svg = document.importNode(parsed, true);
  const sentence = svg.querySelector(':scope > g > title')?.textContent.trim() ?? '';
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', sentence || 'Picture of the result');
  for (const group of svg.querySelectorAll('g.node, g.edge, g.cluster')) {
    group.setAttribute('aria-hidden', 'true');
  }
  for (const element of svg.querySelectorAll('[id]')) {
    element.id = `${prefix}-${element.id}`;
  }
  return svg;
}

function message(className, text) {
  const paragraph = document.createElement('p');
  paragraph.className = className;
  paragraph.textContent = text;
  return paragraph;
}

// The name of the files made from the pictures: the one file's name, or the
// beginning the names share ("04-traversal" for 04-traversal-dfs.dot and
// 04-traversal-bfs.dot), without ".dot".
function fileName(names) {
  const bases = names.map((name) => name.replace(/\.dot$/, ''));
  let common = bases[0] ?? 'picture';
  for (const base of bases) {
    while (!base.startsWith(common)) {
      common = common.slice(0, -1);
    }
  }
  return common.replace(/[-_.]+$/, '') || 'picture';
}

export const HINT = "The last demonstration's result appears here.";

export class PicturePane {
  /**
   * Shows the pictures in `viewer` (a PictureViewer) and says what it is
   * doing with `setStatus(text)` (null when done).
   */
  constructor(viewer, setStatus = () => {}) {
    this.viewer = viewer;
    this.setStatus = setStatus;
    this.drawer = new Drawer();
    this.request = 0; // counts what was asked, so that only the latest is shown
  }

  /**
   * Draws `pictures` ([{name, text}], Graphviz documents, or {name, problem}
   * where a document could not be had) in the order given, in place of what
   * the pane shows, unless something else is asked of the pane before they
   * are drawn. Each SVG, or the paragraph that says why a document could not
   * be drawn, carries its file's name in data-source.
   */
  async show(pictures) {
    this.drawer.cancel();
    const request = ++this.request;
    this.setStatus('Drawing the picture…');
    const contents = [];
    for (const [i, { name, text, problem }] of pictures.entries()) {
      let content;
      try {
        if (problem !== undefined) {
          throw new Error(problem);
        }
        content = pictureElement(await this.drawer.draw(text), `p${request}-${i + 1}`);
      } catch (error) {
        if (request !== this.request) {
          return;
        }
        content = message('error', `${name} could not be drawn: ${error.message ?? error}`);
      }
      content.dataset.source = name;
      contents.push(content);
    }
    if (request === this.request) {
      this.setStatus(null);
      this.viewer.show(contents, { name: fileName(pictures.map((picture) => picture.name)) });
    }
  }

  // For the stepper (stepper.js), which draws its own picture and restyles
  // it step by step.

  /**
   * Resolves to a Graphviz document drawn (in the worker, in place of
   * anything else being drawn) as an SVG element ready for the page, named
   * by its title; rejects with why not.
   */
  async drawElement(text) {
    this.drawer.cancel();
    const request = ++this.request;
    return pictureElement(await this.drawer.draw(text), `s${request}`);
  }

  /** Shows `svg`, made by drawElement, in place of what the pane shows; `name` names its files. */
  place(svg, name) {
    this.request++;
    this.setStatus(null);
    this.viewer.show([svg], { name });
  }

  /** Shows `text` as a problem in place of the pictures. */
  showError(text) {
    this.replace(message('error', text));
  }

  /** Shows the hint of an empty pane. */
  clear() {
    this.replace(message('hint', HINT));
  }

  replace(content) {
    this.drawer.cancel();
    this.request++;
    this.setStatus(null);
    this.viewer.show([content]);
  }
}
