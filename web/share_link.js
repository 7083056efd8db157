// Links that start the page with a prepared session: the page's address with
// "#replay=" and the bytes of a session file in base64url (RFC 4648,
// section 5, without padding). The program replays those bytes (--replay) and
// nothing else: a link can give the program input, never the page anything
// to run. "Copy link" makes such a link of the session typed so far, which
// the page records (--record).
//
// Only copySessionLink touches the page and the browser, so that the unit
// tests run the rest in Node.
import { RECORD_FILE } from './switches.js';

/** The start of an address's fragment that carries a session. */
export const REPLAY_PREFIX = '#replay=';

/** The largest session a link may carry, in bytes. */
export const MAX_REPLAY_BYTES = 64 * 1024;

const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
const VALUES = new Map([...ALPHABET].map((character, value) => [character, value]));

/** `bytes` (a Uint8Array) in base64url without padding. */
export function encodeBase64Url(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 3) {
    const group = (bytes[i] << 16) | ((bytes[i + 1] ?? 0) << 8) | (bytes[i + 2] ?? 0);
    const characters = Math.min(4, Math.ceil(((bytes.length - i) * 8) / 6));
    for (let k = 0; k < characters; k++) {
      text += ALPHABET[(group >> (18 - 6 * k)) & 63];
    }
  }
  return text;
}

/** Thrown for a payload that is not base64url or is too long; says why. */
export class LinkProblem extends Error {}

/**
 * The bytes that `text` stands for in base64url without padding, at most
 * `limit` of them. Throws a LinkProblem for any other character (padding
 * included), a length that no bytes have, bits left over that are not zero
 * (so that each session has one link), or more bytes than `limit`.
 */
export function decodeBase64Url(text, limit = MAX_REPLAY_BYTES) {
  // The size first: a payload of any length is refused without a look at it.
  const size = Math.floor((text.length * 6) / 8);
  if (size > limit) {
    throw new LinkProblem(`its session is ${size} bytes long, more than the ${limit} a link may carry`);
  }
  const bytes = new Uint8Array(size);
  let bits = 0;
  let count = 0;
  let at = 0;
  for (let i = 0; i < text.length; i++) {
    const value = VALUES.get(text[i]);
    if (value === undefined) {
      const shown = JSON.stringify(text[i]);
      throw new LinkProblem(`it is not valid base64url (character ${i + 1} is ${shown})`);
    }
    bits = ((bits << 6) | value) & 0xffff;
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes[at++] = (bits >> count) & 0xff;
    }
  }
  if (text.length % 4 === 1) {
    throw new LinkProblem(`it is not valid base64url (${text.length} characters cannot be whole bytes)`);
  }
  if ((bits & ((1 << count) - 1)) !== 0) {
    throw new LinkProblem('it is not valid base64url (its last character leaves bits that are not zero)');
  }
  return bytes;
}

/**
 * What the fragment `hash` of the page's address asks for: null when it
 * carries no session, {bytes} for a session, or {problem} saying why its
 * session cannot be used.
 */
export function sessionOfHash(hash) {
  if (!hash.startsWith(REPLAY_PREFIX)) {
    return null;
  }
  try {
    return { bytes: decodeBase64Url(hash.slice(REPLAY_PREFIX.length)) };
  } catch (error) {
    if (error instanceof LinkProblem) {
      return { problem: error.message };
    }
    throw error;
  }
}

/** The link that opens `page` (an address) replaying `bytes`. */
export function linkOf(page, bytes) {
  const address = new URL(page);
  address.hash = '';
  return `${address.href}${REPLAY_PREFIX}${encodeBase64Url(bytes)}`;
}

/**
 * "Copy link": copies to the clipboard the link of the session that
 * `session` (the page's latest run) has recorded so far, saying how it went
 * with `setStatus`. Where the browser does not let the page copy, the link is
 * put in the address bar, to be copied from there.
 */
export async function copySessionLink(session, setStatus) {
  let recorded = null;
  try {
    recorded = session?.module?.FS.readFile(RECORD_FILE) ?? null;
  } catch {
    // Not made yet: the program has not started.
  }
  if (recorded === null || recorded.length === 0) {
    setStatus('Nothing has been typed yet: there is no session to link to.');
    return;
  }
  if (recorded.length > MAX_REPLAY_BYTES) {
    setStatus(`The session is ${recorded.length} bytes long, more than the ${MAX_REPLAY_BYTES} a link may carry.`);
    return;
  }
  const link = linkOf(window.location.href, recorded);
  try {
    await navigator.clipboard.writeText(link);
    setStatus(`Link copied: it opens the page replaying the ${recorded.length} bytes of the session typed so far.`);
  } catch (error) {
    window.history.replaceState(null, '', link);
    setStatus(`The browser did not let the page copy the link (${error.message ?? error}); the address bar holds it.`);
  }
}
