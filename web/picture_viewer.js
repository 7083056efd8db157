// A viewer for SVG pictures, whatever drew them: zoom (wheel, pinch, buttons,
// the + and - keys), pan (drag, scroll bars, arrow keys), "Fit" and "Full
// size", and the pictures opened or downloaded as one SVG or PNG file.
//
// The pictures are stacked in a sheet inside a scrolling viewport. A zoom
// sets each picture's size in CSS pixels (its own size times the zoom) and
// panning is scrolling, so the browser's scroll bars, touch scrolling and
// keyboard scrolling all pan. Zoom 1 ("Full size") is the size the picture
// asks for (Graphviz writes it in points, 4/3 of a CSS pixel). The viewer
// changes nothing inside the pictures, so a picture can be restyled in place
// (a stepper marking its edges) without losing the view.

const PX_PER_PT = 4 / 3;
const MIN_ZOOM = 0.05;
const MAX_ZOOM = 8;
// The opening view enlarges small pictures to fill the pane, up to this
// (a large pane is a projector's).
const MAX_OPENING_ZOOM = 1.5;
const STEP = 1.25; // one press of + or -
// Labels must be at least this many CSS pixels high in the opening view.
export const READABLE_LABEL_PX = 10;
// The largest PNG the viewer makes: 2 pixels per CSS pixel of the full size
// where that fits in a canvas, fewer where not.
const PNG_SCALE = 2;
const PNG_MAX_SIDE = 16384;
const PNG_MAX_AREA = 64 * 1024 * 1024;

/** A length of an SVG's width or height attribute in CSS pixels (pt, px or a number). */
export function cssPixels(length) {
  const match = /^\s*([0-9.]+)\s*(pt|px)?\s*$/.exec(length ?? '');
  if (match === null) {
    return null;
  }
  return parseFloat(match[1]) * (match[2] === 'pt' ? PX_PER_PT : 1);
}

/**
 * The opening zoom for pictures `width` x `height` CSS pixels at full size
 * in a viewport of `room` ({width, height}): the whole picture when that
 * leaves labels of `labelPx` (their size at full size) readable, never
 * larger than MAX_OPENING_ZOOM; otherwise the zoom where labels are just
 * readable.
 */
export function openingZoom({ width, height }, room, labelPx) {
  const fit = Math.min(room.width / width, room.height / height, MAX_OPENING_ZOOM);
  // Rounded up, so that rounding never leaves a label a hair below.
  const readable = labelPx > 0 ? Math.ceil((READABLE_LABEL_PX / labelPx) * 1000) / 1000 : 0;
  return Math.min(MAX_ZOOM, Math.max(fit, readable, MIN_ZOOM));
}

export class PictureViewer {
  /**
   * `viewport`: the scrolling element; `sheet`: the element inside it that
   * holds the pictures; `controls`: optional buttons {zoomIn, zoomOut, fit,
   * fullSize, openSvg, downloadSvg, openPng, downloadPng} and an element
   * `level` that shows the zoom; `onBusy(text)` says what takes a while
   * (making a PNG), with null when it is done.
   */
  constructor({ viewport, sheet, controls = {}, onBusy = () => {} }) {
    Object.assign(this, { viewport, sheet, controls, onBusy });
    this.pictures = []; // the SVG elements shown, with their full size: {svg, width, height}
    this.name = 'picture'; // the name of the files made from them, without extension
    this.zoom = 1;
    this.urls = []; // object URLs to give back when the pictures change
    this.moved = false; // whether the view was changed since the pictures were shown
    this.listen();
    this.updateControls();
  }

  /**
   * Shows `elements` in place of what the sheet holds: SVG elements are
   * pictures, anything else (a message) is shown as it is. Opens at the
   * default view (see defaultView). `name` names the files made from them.
   */
  show(elements, { name = 'picture' } = {}) {
    this.name = name;
    this.pictures = elements
      .filter((element) => element instanceof SVGSVGElement)
      .map((svg) => {
        const width = cssPixels(svg.getAttribute('width')) ?? svg.viewBox.baseVal?.width ?? 300;
        const height = cssPixels(svg.getAttribute('height')) ?? svg.viewBox.baseVal?.height ?? 150;
        return { svg, width, height };
      });
    this.revokeUrls();
    this.sheet.replaceChildren(...elements);
    this.moved = false;
    this.defaultView();
    this.updateControls();
  }

  /** The pictures' size at full size, stacked: {width, height} in CSS pixels. */
  fullSize() {
    const gaps = this.gap() * Math.max(0, this.pictures.length - 1);
    return {
      width: Math.max(0, ...this.pictures.map((picture) => picture.width)),
      height: this.pictures.reduce((sum, picture) => sum + picture.height, 0) + gaps,
    };
  }

  /**
   * The room the viewport gives the pictures, in CSS pixels: inside its
   * padding, and without scroll bars, which whole pictures do not need.
   */
  room() {
    const style = getComputedStyle(this.viewport);
    const across = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    const down = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
    const border = (side) => parseFloat(style[`border${side}Width`]) || 0;
    return {
      width: Math.max(1, this.viewport.offsetWidth - border('Left') - border('Right') - across),
      height: Math.max(1, this.viewport.offsetHeight - border('Top') - border('Bottom') - down),
    };
  }

  /** The zoom at which the pictures fill the viewport's width or height. */
  fitZoom() {
    if (this.pictures.length === 0) {
      return 1;
    }
    const size = this.fullSize();
    const room = this.room();
    return Math.min(room.width / size.width, room.height / size.height);
  }

  /**
   * The view the pictures open in: fitted to the viewport, no larger than
   * MAX_OPENING_ZOOM, and zoomed in where fitting would make labels smaller than
   * READABLE_LABEL_PX; then scrolled to the top, centred across.
   */
  defaultView() {
    if (this.pictures.length === 0) {
      this.setZoom(1);
      return;
    }
    this.setZoom(openingZoom(this.fullSize(), this.room(), this.labelSize()));
    this.viewport.scrollTop = 0;
    this.viewport.scrollLeft = (this.viewport.scrollWidth - this.viewport.clientWidth) / 2;
  }

  /** Shows the whole of the pictures, however small. */
  fit() {
    this.moved = true;
    this.setZoom(this.fitZoom());
  }

  /** Shows the pictures at their own size. */
  showFullSize() {
    this.moved = true;
    this.setZoom(1);
  }

  /** Zooms by `factor` around a point of the viewport (its centre by default). */
  zoomBy(factor, anchor) {
    this.moved = true;
    this.setZoom(this.zoom * factor, anchor);
  }

  /**
   * Sets the zoom, keeping the point of the pictures under `anchor`
   * ({clientX, clientY}, the viewport's centre by default) where it is.
   */
  setZoom(zoom, anchor) {
    zoom = Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, zoom));
    const box = this.viewport.getBoundingClientRect();
    const x = anchor?.clientX ?? box.left + box.width / 2;
    const y = anchor?.clientY ?? box.top + box.height / 2;
    const before = this.sheet.getBoundingClientRect();
    const across = before.width > 0 ? (x - before.left) / before.width : 0.5;
    const down = before.height > 0 ? (y - before.top) / before.height : 0.5;
    this.zoom = zoom;
    for (const { svg, width, height } of this.pictures) {
      svg.style.width = `${width * zoom}px`;
      svg.style.height = `${height * zoom}px`;
    }
    const after = this.sheet.getBoundingClientRect();
    this.viewport.scrollLeft += after.left + across * after.width - x;
    this.viewport.scrollTop += after.top + down * after.height - y;
    this.updateControls();
  }

  /**
   * The height of the pictures' smallest label at full size, in CSS pixels:
   * the font size of their vertices' names and their edges' weights (text in
   * Graphviz's g.node and g.edge groups), or of any text where there are no
   * such groups; 0 for pictures without text.
   */
  labelSize() {
    let smallest = Infinity;
    for (const { svg, width } of this.pictures) {
      const texts = svg.querySelectorAll('g.node text, g.edge text');
      const scale = width / (svg.viewBox.baseVal?.width || width);
      for (const text of texts.length > 0 ? texts : svg.querySelectorAll('text')) {
        const size = parseFloat(text.getAttribute('font-size') ?? getComputedStyle(text).fontSize);
        if (size > 0) {
          smallest = Math.min(smallest, size * scale);
        }
      }
    }
    return smallest === Infinity ? 0 : smallest;
  }

  // The space between two pictures, in CSS pixels.
  gap() {
    return parseFloat(getComputedStyle(this.sheet).rowGap) || 0;
  }

  /**
   * The pictures as one standalone SVG document (text): the picture itself
   * when there is one, otherwise the pictures stacked as shown, each in its
   * own nested svg element, under a title that joins theirs.
   */
  svgDocument() {
    const serializer = new XMLSerializer();
    if (this.pictures.length === 1) {
      return standalone(serializer, this.pictures[0].svg);
    }
    const { width, height } = this.fullSize();
    const pt = (px) => (px / PX_PER_PT).toFixed(2);
    const titles = this.pictures.map(({ svg }) => svg.getAttribute('aria-label') ?? '').filter(Boolean);
    const outer = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    outer.setAttribute('width', `${pt(width)}pt`);
    outer.setAttribute('height', `${pt(height)}pt`);
    outer.setAttribute('viewBox', `0 0 ${pt(width)} ${pt(height)}`);
    const title = document.createElementNS(outer.namespaceURI, 'title');
    title.textContent = titles.join(' / ');
    outer.append(title);
    let top = 0;
    for (const picture of this.pictures) {
      const inner = picture.svg.cloneNode(true);
      inner.removeAttribute('style');
      inner.setAttribute('x', pt((width - picture.width) / 2));
      inner.setAttribute('y', pt(top));
      inner.setAttribute('width', pt(picture.width));
      inner.setAttribute('height', pt(picture.height));
      outer.append(inner);
      top += picture.height + this.gap();
    }
    return standalone(serializer, outer);
  }

  /** Resolves to the pictures as a PNG (a Blob) on a white ground. */
  async pngBlob() {
    const { width, height } = this.fullSize();
    let scale = PNG_SCALE;
    scale = Math.min(scale, PNG_MAX_SIDE / width, PNG_MAX_SIDE / height, Math.sqrt(PNG_MAX_AREA / (width * height)));
    const canvas = document.createElement('canvas');
    canvas.width = Math.max(1, Math.round(width * scale));
    canvas.height = Math.max(1, Math.round(height * scale));
    const image = new Image();
    const url = URL.createObjectURL(new Blob([this.svgDocument()], { type: 'image/svg+xml' }));
    try {
      image.src = url;
      await image.decode();
      const context = canvas.getContext('2d');
      context.fillStyle = '#ffffff';
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.drawImage(image, 0, 0, canvas.width, canvas.height);
    } finally {
      URL.revokeObjectURL(url);
    }
    return new Promise((resolve, reject) =>
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('the PNG could not be made'))), 'image/png'),
    );
  }

  // An object URL for the pictures as an SVG or PNG file, kept until they change.
  async fileUrl(kind) {
    const blob =
      kind === 'svg' ? new Blob([this.svgDocument()], { type: 'image/svg+xml' }) : await this.pngBlob();
    const url = URL.createObjectURL(blob);
    this.urls.push(url);
    return url;
  }

  /** Opens the pictures as an SVG or PNG file ("svg" or "png") in a new tab. */
  async open(kind) {
    // The tab is opened at once, while the click still allows it, and given
    // its file once made.
    const tab = window.open('', '_blank');
    const url = await this.busy(kind, () => this.fileUrl(kind));
    if (tab !== null) {
      tab.location.href = url;
    }
  }

  /** Downloads the pictures as an SVG or PNG file ("svg" or "png"). */
  async download(kind) {
    const url = await this.busy(kind, () => this.fileUrl(kind));
    const link = document.createElement('a');
    link.href = url;
    link.download = `${this.name}.${kind}`;
    link.click();
  }

  async busy(kind, work) {
    this.onBusy(`Making the ${kind.toUpperCase()} file…`);
    try {
      return await work();
    } finally {
      this.onBusy(null);
    }
  }

  revokeUrls() {
    this.urls.forEach((url) => URL.revokeObjectURL(url));
    this.urls = [];
  }

  updateControls() {
    const { level, ...buttons } = this.controls;
    const empty = this.pictures.length === 0;
    for (const button of Object.values(buttons)) {
      if (button) {
        button.disabled = empty;
      }
    }
    if (level) {
      level.textContent = empty ? '' : `${Math.round(this.zoom * 100)} %`;
    }
  }

  // Buttons, keys, wheel and pointers.
  listen() {
    const { zoomIn, zoomOut, fit, fullSize, openSvg, downloadSvg, openPng, downloadPng } = this.controls;
    zoomIn?.addEventListener('click', () => this.zoomBy(STEP));
    zoomOut?.addEventListener('click', () => this.zoomBy(1 / STEP));
    fit?.addEventListener('click', () => this.fit());
    fullSize?.addEventListener('click', () => this.showFullSize());
    openSvg?.addEventListener('click', () => this.open('svg'));
    openPng?.addEventListener('click', () => this.open('png'));
    downloadSvg?.addEventListener('click', () => this.download('svg'));
    downloadPng?.addEventListener('click', () => this.download('png'));

    // A viewport that changes size (the window, a phone turned) opens the
    // pictures afresh, unless the view was changed by hand.
    let size = null;
    new ResizeObserver(() => {
      const now = `${this.viewport.clientWidth}x${this.viewport.clientHeight}`;
      if (now !== size) {
        size = now;
        if (!this.moved) {
          this.defaultView();
        }
      }
    }).observe(this.viewport);

    // While the viewport has the focus: + and - zoom, 0 fits, 1 is full size;
    // the arrow keys scroll, as in any scrolling box.
    this.viewport.addEventListener('keydown', (event) => {
      if (this.pictures.length === 0 || event.ctrlKey || event.metaKey || event.altKey) {
        return;
      }
      const actions = {
        '+': () => this.zoomBy(STEP),
        '=': () => this.zoomBy(STEP),
        '-': () => this.zoomBy(1 / STEP),
        0: () => this.fit(),
        1: () => this.showFullSize(),
      };
      const action = actions[event.key];
      if (action) {
        event.preventDefault();
        action();
      }
    });

    // The wheel zooms around the pointer; a sideways wheel pans.
    this.viewport.addEventListener(
      'wheel',
      (event) => {
        if (this.pictures.length === 0 || Math.abs(event.deltaX) > Math.abs(event.deltaY)) {
          return;
        }
        event.preventDefault();
        const lines = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? 16 : 1;
        const pages = event.deltaMode === WheelEvent.DOM_DELTA_PAGE ? this.viewport.clientHeight : 1;
        this.zoomBy(Math.exp((-event.deltaY * lines * pages) / 500), event);
      },
      { passive: false },
    );

    // One pointer drags the pictures; two pinch them.
    const pointers = new Map();
    let pinch = null; // {distance, zoom} when the second pointer came down
    const spread = () => {
      const [a, b] = [...pointers.values()];
      return {
        distance: Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY),
        centre: { clientX: (a.clientX + b.clientX) / 2, clientY: (a.clientY + b.clientY) / 2 },
      };
    };
    this.viewport.addEventListener('pointerdown', (event) => {
      if (this.pictures.length === 0 || (event.pointerType === 'mouse' && event.button !== 0)) {
        return;
      }
      // Not on the scroll bars, which scroll by themselves.
      const box = this.viewport.getBoundingClientRect();
      const x = event.clientX - box.left - this.viewport.clientLeft;
      const y = event.clientY - box.top - this.viewport.clientTop;
      if (x >= this.viewport.clientWidth || y >= this.viewport.clientHeight) {
        return;
      }
      this.viewport.setPointerCapture?.(event.pointerId);
      this.moved = true;
      pointers.set(event.pointerId, { clientX: event.clientX, clientY: event.clientY });
      if (pointers.size === 2) {
        pinch = { distance: spread().distance, zoom: this.zoom };
      }
      this.viewport.classList.add('dragging');
    });
    this.viewport.addEventListener('pointermove', (event) => {
      const last = pointers.get(event.pointerId);
      if (last === undefined) {
        return;
      }
      event.preventDefault();
      if (pointers.size === 1) {
        this.viewport.scrollLeft -= event.clientX - last.clientX;
        this.viewport.scrollTop -= event.clientY - last.clientY;
      }
      pointers.set(event.pointerId, { clientX: event.clientX, clientY: event.clientY });
      if (pointers.size === 2 && pinch !== null && pinch.distance > 0) {
        const { distance, centre } = spread();
        this.setZoom((pinch.zoom * distance) / pinch.distance, centre);
      }
    });
    const lift = (event) => {
      pointers.delete(event.pointerId);
      if (pointers.size < 2) {
        pinch = null;
      }
      if (pointers.size === 0) {
        this.viewport.classList.remove('dragging');
      }
    };
    this.viewport.addEventListener('pointerup', lift);
    this.viewport.addEventListener('pointercancel', lift);
  }
}

// An SVG element as a standalone file's text, its text alternative (the
// aria-label the page gave it) as the file's title.
function standalone(serializer, svg) {
  const copy = svg.cloneNode(true);
  copy.removeAttribute('style');
  copy.setAttribute('xmlns', 'http://www.w3.org/2000/svg');
  const label = copy.getAttribute('aria-label');
  if (label && copy.firstElementChild?.tagName !== 'title') {
    const title = document.createElementNS(copy.namespaceURI, 'title');
    title.textContent = label;
    copy.prepend(title);
  }
  return `<?xml version="1.0" encoding="UTF-8"?>\n${serializer.serializeToString(copy)}\n`;
}
