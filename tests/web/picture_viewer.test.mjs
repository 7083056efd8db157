// Unit tests of the picture viewer's arithmetic (web/picture_viewer.js): the
// size a picture asks for and the zoom it opens at, with node's test runner:
//   node --test tests/web/picture_viewer.test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { cssPixels, openingZoom } from '../../web/picture_viewer.js';

test('an SVG length in CSS pixels: points are 4/3 of a pixel', () => {
  const cases = [
    ['444pt', 592],
    ['300px', 300],
    [' 12.5 ', 12.5],
    ['50%', null],
    ['', null],
    [null, null],
  ];
  for (const [length, pixels] of cases) {
    assert.equal(cssPixels(length), pixels, `${JSON.stringify(length)}`);
  }
});

test('the opening zoom: fitted, at most 1.5, and never with labels below 10 pixels', () => {
  const label = 18; // a label's height at full size
  const cases = [
    // A small picture in a large pane is enlarged, up to 1.5.
    { picture: [400, 300], room: [1200, 900], zoom: 1.5 },
    { picture: [400, 300], room: [480, 600], zoom: 1.2 },
    // A picture larger than the pane is fitted while its labels stay readable.
    { picture: [800, 600], room: [600, 600], zoom: 0.75 },
    // A tall strip would leave labels of 3 pixels: it opens where they are
    // 10, the zoom rounded up to a thousandth.
    { picture: [700, 2500], room: [500, 700], zoom: 0.556 },
    // The readable zoom wins over fitting even above full size (tiny labels).
    { picture: [100, 100], room: [1000, 1000], labelPx: 5, zoom: 2 },
    // Without labels, fitted.
    { picture: [2000, 1000], room: [500, 500], labelPx: 0, zoom: 0.25 },
  ];
  for (const { picture, room, labelPx = label, zoom } of cases) {
    const got = openingZoom({ width: picture[0], height: picture[1] }, { width: room[0], height: room[1] }, labelPx);
    assert.ok(Math.abs(got - zoom) < 1e-9, `${picture} in ${room} with labels of ${labelPx}: ${got}, expected ${zoom}`);
  }
});
