// Unit tests of the page's links to a session (web/share_link.js), with
// node's test runner:
//   node --test tests/web/share_link.test.mjs
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  MAX_REPLAY_BYTES,
  decodeBase64Url,
  encodeBase64Url,
  linkOf,
  sessionOfHash,
} from '../../web/share_link.js';

const bytes = (text) => new TextEncoder().encode(text);

describe('base64url', () => {
  // RFC 4648's test vectors, and the two characters in which base64url
  // differs from base64 (- for +, _ for /).
  const vectors = [
    ['', ''],
    ['f', 'Zg'],
    ['fo', 'Zm8'],
    ['foo', 'Zm9v'],
    ['foob', 'Zm9vYg'],
    ['fooba', 'Zm9vYmE'],
    ['foobar', 'Zm9vYmFy'],
  ];
  for (const [plain, coded] of vectors) {
    it(`"${plain}" is "${coded}" both ways`, () => {
      assert.equal(encodeBase64Url(bytes(plain)), coded);
      assert.deepEqual(decodeBase64Url(coded), bytes(plain));
    });
  }
  it('uses - and _ where base64 has + and /', () => {
    const high = new Uint8Array([0xfb, 0xef, 0xff]);
    assert.equal(encodeBase64Url(high), '--__');
    assert.deepEqual(decodeBase64Url('--__'), high);
  });
  it('takes back every byte value it gives', () => {
    const all = Uint8Array.from({ length: 256 }, (_, i) => 255 - i);
    for (let length = 0; length <= all.length; length += 37) {
      const part = all.slice(0, length);
      assert.deepEqual(decodeBase64Url(encodeBase64Url(part)), part);
    }
  });

  const broken = [
    ['padding', 'Zg==', /not valid base64url \(character 3 is "="\)/],
    ['a character of base64 only', 'Zm+v', /not valid base64url \(character 3 is "\+"\)/],
    ['a blank', 'Zm9 v', /character 4 is " "/],
    ['a percent-encoded character', 'Zm%39v', /character 3 is "%"/],
    ['a length that no bytes have', 'Zm9vY', /5 characters cannot be whole bytes/],
    ['bits left over that are not zero', 'Zh', /leaves bits that are not zero/],
  ];
  for (const [title, text, problem] of broken) {
    it(`refuses ${title}`, () => assert.throws(() => decodeBase64Url(text), problem));
  }
  it('takes a session of 64 KiB and refuses one byte more, before decoding', () => {
    const largest = new Uint8Array(MAX_REPLAY_BYTES).fill(0x41);
    assert.deepEqual(decodeBase64Url(encodeBase64Url(largest)), largest);
    const longer = encodeBase64Url(new Uint8Array(MAX_REPLAY_BYTES + 1));
    assert.throws(() => decodeBase64Url(longer), /65537 bytes long, more than the 65536/);
    // The size is known from the length: a long payload of anything is refused as such.
    assert.throws(() => decodeBase64Url('%'.repeat(4 * 1024 * 1024)), /bytes long/);
  });
});

describe('links', () => {
  const session = bytes('3\nPQRST#\nP,Q,4 P,R,1 R,Q,2 Q,S,1 R,S,5 P,T,3 #\nP\n');
  it('opens the page replaying the session, whatever the address held after #', () => {
    const link = linkOf('http://127.0.0.1:8000/index.html?x=1#replay=Zm9v', session);
    assert.equal(link, `http://127.0.0.1:8000/index.html?x=1#replay=${encodeBase64Url(session)}`);
    assert.deepEqual(sessionOfHash(new URL(link).hash), { bytes: session });
  });
  it('a fragment without a session asks for none', () => {
    for (const hash of ['', '#', '#replay', '#other=Zm9v']) {
      assert.equal(sessionOfHash(hash), null);
    }
  });
  it('a broken or oversized session says why', () => {
    assert.match(sessionOfHash('#replay=Zm9v!').problem, /not valid base64url \(character 5 is "!"\)/);
    assert.match(sessionOfHash(`#replay=${'A'.repeat(90000)}`).problem, /67500 bytes long/);
  });
});
