// Unit tests of how the page reads the manifest of the program's pictures
// (web/picture_manifest.js), with node's test runner:
//   node --test tests/web/picture_manifest.test.mjs
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { PictureManifest, newestDemonstration } from '../../web/picture_manifest.js';

const KRUSKAL = '{"demonstration":1,"files":["01-kruskal.dot"]}\n';
const TRAVERSAL = '{"demonstration":2,"files":["02-traversal-dfs.dot","02-traversal-bfs.dot"]}\n';

describe('newestDemonstration', () => {
  const cases = [
    ['nothing written yet', '', null],
    ['one demonstration', KRUSKAL, { number: 1, files: ['01-kruskal.dot'] }],
    ['the last line is the newest, its files in order', KRUSKAL + TRAVERSAL, { number: 2, files: ['02-traversal-dfs.dot', '02-traversal-bfs.dot'] }],
    ['a line not yet ended does not count', KRUSKAL + '{"demonstration":2,"fi', { number: 1, files: ['01-kruskal.dot'] }],
    ['a line cut short earlier is passed over', '{"demonstration":1,"fi\n' + TRAVERSAL, { number: 2, files: ['02-traversal-dfs.dot', '02-traversal-bfs.dot'] }],
  ];
  for (const [title, text, newest] of cases) {
    it(title, () => assert.deepEqual(newestDemonstration(text), newest));
  }

  const broken = [
    ['a last line that is not JSON', KRUSKAL + '{"demonstration":2,"fi\n', /not JSON/],
    ['no number', '{"files":["01-kruskal.dot"]}\n', /not a demonstration/],
    ['no files', '{"demonstration":1}\n', /not a demonstration/],
    ['a file in another folder', '{"demonstration":1,"files":["../etc/passwd"]}\n', /not a demonstration/],
    ['a file that is no name', '{"demonstration":1,"files":[7]}\n', /not a demonstration/],
    ['not an object', 'null\n', /not a demonstration/],
  ];
  for (const [title, text, error] of broken) {
    it(`says what is wrong with ${title}`, () => assert.throws(() => newestDemonstration(text), error));
  }
});

// Emscripten's FS as far as the manifest reader uses it, over a map of
// paths to texts.
function fileSystem(files) {
  const missing = () => Object.assign(new Error('no such file'), { code: 'ENOENT' });
  return {
    stat(path) {
      if (!(path in files)) {
        throw missing();
      }
      return { size: new TextEncoder().encode(files[path]).length };
    },
    readFile(path, { encoding }) {
      assert.equal(encoding, 'utf8');
      if (!(path in files)) {
        throw missing();
      }
      return files[path];
    },
  };
}

describe('PictureManifest', () => {
  it('answers each newest demonstration once, as the manifest grows', () => {
    const files = {};
    const manifest = new PictureManifest(fileSystem(files), '/dot');
    assert.equal(manifest.newDemonstration(), null, 'before any demonstration ended');
    files['/dot/pictures.jsonl'] = KRUSKAL;
    assert.deepEqual(manifest.newDemonstration(), {
      number: 1,
      files: [{ name: '01-kruskal.dot', path: '/dot/01-kruskal.dot' }],
    });
    assert.equal(manifest.newDemonstration(), null, 'nothing new');
    files['/dot/pictures.jsonl'] += TRAVERSAL;
    assert.deepEqual(manifest.newDemonstration(), {
      number: 2,
      files: [
        { name: '02-traversal-dfs.dot', path: '/dot/02-traversal-dfs.dot' },
        { name: '02-traversal-bfs.dot', path: '/dot/02-traversal-bfs.dot' },
      ],
    });
    assert.equal(manifest.newDemonstration(), null, 'nothing new');
  });
});
