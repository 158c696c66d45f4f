'use strict';
// The name field of a record, in the style of the chart: what a pilot reads
// beside the airport symbol or in the VOR's box. The programs show at most
// NAME_WIDTH characters of a name (the listing's column, and waypoint entry's
// echo, which would wrap past column 80 on a longer one).

const NAME_WIDTH = 25;

// Characters outside plain ASCII that occur in the source names. The state
// files are read as single bytes and shown on a code-page-437 screen, so the
// names are kept to ASCII: accents are dropped, dashes and quotes flattened.
const ASCII_REPLACEMENTS = new Map([
  ['\u2010', '-'], ['\u2011', '-'], ['\u2012', '-'], ['\u2013', '-'], ['\u2014', '-'],
  ['\u2018', "'"], ['\u2019', "'"], ['\u02bb', "'"], ['\u02bc', "'"], ['\u00b4', "'"],
  ['\u201c', '"'], ['\u201d', '"'],
  ['\u00df', 'ss'], ['\u00e6', 'ae'], ['\u00c6', 'AE'], ['\u00f8', 'o'], ['\u00d8', 'O'],
  ['\u0142', 'l'], ['\u0141', 'L'], ['\u00a0', ' '],
]);

// The short forms of the FAA's own airport names, as the Chart Supplement
// U.S. and the airport records of the FAA's NASR data print them (TAMPA
// INTL, ORLANDO EXEC, LAKELAND LINDER INTL, HOMESTEAD ARB). Longer phrases
// are matched first, so that ARMY AIR FIELD becomes AAF and not ARMY AIR FLD.
// AIRPARK, AIRSTRIP, STOLPORT and the like stay as they are.
const ABBREVIATIONS = [
  ['MARINE CORPS AUXILIARY LANDING FIELD', 'MCALF'],
  ['NAVAL AUXILIARY LANDING FIELD', 'NALF'],
  ['NAVAL OUTLYING LANDING FIELD', 'NOLF'],
  ['MARINE CORPS OUTLYING FIELD', 'MCOLF'],
  ['JOINT NATIONAL GUARD BASE', 'JNGB'],
  ['MARINE CORPS AIR STATION', 'MCAS'],
  ['AIR NATIONAL GUARD BASE', 'ANGB'],
  ['COAST GUARD AIR STATION', 'CGAS'],
  ['MARINE CORPS AIRFIELD', 'MCAF'],
  ['NAVAL OUTLYING FIELD', 'NOLF'],
  ['NAVAL AIR STATION', 'NAS'],
  ['AIR FORCE STATION', 'AFS'],
  ['AIR RESERVE BASE', 'ARB'],
  ['AIR FORCE BASE', 'AFB'],
  ['ARMY AIR FIELD', 'AAF'],
  ['ARMY AIRFIELD', 'AAF'],
  ['ARMY HELIPORT', 'AHP'],
  ['SEAPLANE BASE', 'SPB'],
  ['SAINT', 'ST'],
  ['INTERCONTINENTAL', 'INTCNTL'],
  ['INTERNATIONAL', 'INTL'],
  ['METROPOLITAN', 'METRO'],
  ['EXECUTIVE', 'EXEC'],
  ['MUNICIPAL', 'MUNI'],
  ['NATIONAL', 'NATL'],
  ['REGIONAL', 'RGNL'],
  ['MEMORIAL', 'MEML'],
  ['COUNTY', 'CO'],
  ['FIELD', 'FLD'],
].map(([long, short]) => ({ words: long.split(' '), short }));

// Words a name drops as long as some other word remains.
const DROPPED = new Set(['AIRPORT', 'AIRFIELD']);

// Words that join two others: a cut name does not end on one, and AIRPORT
// stays before one.
const JOINING = new Set(['AND', '&', 'AT', 'OF', 'THE']);

// The kind a VOR's name ends in, which identifies the record as a VOR.
const VOR_KIND = /^(VOR|VORTAC|VOR-DME)$/;

/** The source name in plain ASCII: accents dropped, typographic dashes and
 *  quotes flattened. Throws on a character it cannot turn into ASCII. */
function asciiName(raw) {
  let out = '';
  for (const ch of raw.normalize('NFD')) {
    const code = ch.codePointAt(0);
    if (code >= 0x300 && code <= 0x36f) continue; // combining accent
    if (code >= 0x20 && code < 0x7f) { out += ch; continue; }
    const repl = ASCII_REPLACEMENTS.get(ch);
    if (repl === undefined) {
      throw new Error(`no ASCII form for U+${code.toString(16)} in name "${raw}"`);
    }
    out += repl;
  }
  return out;
}

/** The words of a name, each with the separator before it (a blank or a
 *  slash) and whether it starts a part of the name: a slash or a "-" between
 *  blanks ("KILLEEN RGNL / ROBERT GRAY AAF", "PRESCOTT RGNL - ERNEST A LOVE
 *  FLD") or an opening parenthesis. A slash without blanks joins two places
 *  ("BALTIMORE/WASHINGTON INTL"), a hyphen two words into one
 *  ("TRI-COUNTY"). */
function tokens(text) {
  const parts = text.split(/( |(?<! )\/(?! ))/);
  const words = [];
  for (let i = 0; i < parts.length; i += 2) {
    const before = i > 0 ? parts[i - 1] : '';
    words.push({ text: parts[i], before, partStart: parts[i] === '-' || parts[i] === '/' || parts[i].startsWith('(') });
  }
  return words;
}

/** The text of words; a slash between parts is written without blanks. */
function join(words) {
  return words.map((w, i) => {
    if (i === 0) return w.text;
    if (w.text === '/' || words[i - 1].text === '/') return w.text;
    return w.before + w.text;
  }).join('');
}

const isWord = (w) => /[A-Z0-9]/.test(w.text);

/** The FAA's short forms put in, AIRPORT and AIRFIELD taken out. A word
 *  taken out between two others ends a part ("MORRIS MUNICIPAL AIRPORT
 *  CHARLIE SCHMIDT FIELD"), and keeps a slash after it ("NATIONAL
 *  AIRPORT/ADAMS"); it stays where a joining word follows it ("ROUND LAKE
 *  AIRPORT AND SEAPLANE BASE") or where nothing else would remain. */
function abbreviate(words) {
  const out = [];
  for (let i = 0; i < words.length;) {
    const hit = ABBREVIATIONS.find(({ words: phrase }) => phrase.every((p, k) => words[i + k]
      && words[i + k].text === p && (k === 0 || words[i + k].before === ' ')));
    if (hit) {
      out.push({ ...words[i], text: hit.short });
      i += hit.words.length;
    } else {
      out.push(words[i++]);
    }
  }
  const drop = out.map((w, i) => DROPPED.has(w.text) && !(out[i + 1] && JOINING.has(out[i + 1].text)));
  const kept = [];
  out.forEach((w, i) => {
    if (drop[i]) return;
    if (i > 0 && drop[i - 1]) {
      kept.push({ ...w, before: w.before === ' ' ? out[i - 1].before : w.before, partStart: kept.length > 0 });
    } else {
      kept.push(w);
    }
  });
  const trimmed = trimSigns(kept, false);
  return trimmed.some(isWord) ? trimmed : out;
}

/** Without the signs ("-", "&") at either end, and, where a cut made the
 *  end, without a joining word there. */
function trimSigns(words, cut) {
  let start = 0, end = words.length;
  while (start < end && !isWord(words[start])) start++;
  while (end > start + 1 && (!isWord(words[end - 1]) || (cut && JOINING.has(words[end - 1].text)))) end--;
  return words.slice(start, end);
}

/** The longest run of leading words that fits in width characters, without
 *  a part that does not fit whole and not ending on a sign or a joining
 *  word. A first word longer than width is cut as it stands. */
function cutToWidth(words, width) {
  if (join(words).length <= width) return words;
  let n = 0;
  while (n < words.length && join(words.slice(0, n + 1)).length <= width) n++;
  if (n === 0) return [{ ...words[0], text: words[0].text.slice(0, width) }];
  let kept = words.slice(0, n);
  const part = kept.findLastIndex((w) => w.partStart);
  if (part > 0) kept = kept.slice(0, part);
  return trimSigns(kept, true);
}

/** Name text for a record: upper case, the FAA's short forms, AIRPORT and
 *  AIRFIELD dropped, no comma, double quote or period, single blanks, at
 *  most NAME_WIDTH characters cut at a word; a VOR keeps the kind its name
 *  ends in ("... VORTAC"), which marks the record as a VOR. Returns the
 *  name and whether it had to be cut. */
function chartNameOf(raw) {
  const text = asciiName(raw).toUpperCase()
    .replace(/"/g, '')
    .replace(/\.(?=[A-Z0-9])/g, ' ') // initials stay apart: R.V. STEWART -> R V STEWART
    .replace(/\./g, '')
    .replace(/,/g, ' ')
    .replace(/ +/g, ' ')
    .replace(/ ?\/+ ?/g, (slash) => (slash.length > 1 ? ' / ' : '/')) // a part, or two places
    .replace(/^[ /]+|[ /]+$/g, '');
  const words = abbreviate(tokens(text));
  const last = words[words.length - 1];
  let name;
  if (words.length > 1 && VOR_KIND.test(last.text)) {
    name = `${join(cutToWidth(words.slice(0, -1), NAME_WIDTH - last.text.length - 1))} ${last.text}`;
  } else {
    name = join(cutToWidth(words, NAME_WIDTH));
  }
  return { name, cut: join(words).length > NAME_WIDTH };
}

const chartName = (raw) => chartNameOf(raw).name;

module.exports = { chartName, chartNameOf, asciiName, NAME_WIDTH, ABBREVIATIONS };
