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

// Misspellings in the airport source that a pilot would notice beside the
// chart, each put right in the source name before any other rule: the
// source's text, and what the airport is called.
const CORRECTIONS = [
  ['Bobe Hope', 'Bob Hope'], // BUR, Burbank
  ['Airpiort', 'Airport'], // 4V4, Northwood
  ['Salmom Bar', 'Salmon Bar'], // a second record of O48
];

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

// Words that join two others: a name does not end on one.
const JOINING = new Set(['AND', '&', 'AT', 'OF', 'THE']);

// AIRPORT stays before these, which join it to another kind of field
// ("ROUND LAKE AIRPORT AND SPB").
const LINKING = new Set(['AND', '&']);

// Words that tell what kind of field it is: a name that has to be cut
// keeps them.
const KINDS = new Set([...ABBREVIATIONS.map((a) => a.short).filter((k) => k !== 'ST' && k !== 'CO'),
  'AIRPORT', 'AIRFIELD', 'AIRPARK', 'AIRSTRIP', 'STOLPORT', 'AERODROME', 'JETPORT', 'HELIPORT', 'GLIDERPORT',
  'STRIP']);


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

/** The words of a name, each with the separator before it (a blank, a
 *  slash or a hyphen) and whether it starts a part of the name: a slash or a
 *  "-" between blanks ("KILLEEN RGNL / ROBERT GRAY AAF", "PRESCOTT RGNL -
 *  ERNEST A LOVE FLD") or an opening parenthesis. A slash without blanks
 *  joins two places ("BALTIMORE/WASHINGTON INTL"), a hyphen two words
 *  ("TRI-COUNTY"); each of the two is a word of its own, so that the short
 *  forms apply on either side ("ANOKA CO-BLAINE"). */
function tokens(text) {
  const parts = text.split(/( |(?<! )\/(?! )|(?<=[A-Z0-9'])-(?=[A-Z0-9]))/);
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
const joined = (w) => w.before === '-' || w.before === '/';

/** Words without those at the indices in gone; the first word left loses
 *  the separator before it. */
function without(words, gone) {
  const out = words.filter((_, i) => !gone.has(i));
  return out.length && out[0].before !== '' ? [{ ...out[0], before: '' }, ...out.slice(1)] : out;
}

/** The FAA's short forms put in, AIRPORT and AIRFIELD taken out, also
 *  before AT and OF ("PORTSMOUTH INTL AT PEASE"). A word taken out between
 *  two others ends a part ("MORRIS MUNICIPAL AIRPORT CHARLIE SCHMIDT
 *  FIELD"), and keeps a slash or hyphen after it ("NATIONAL AIRPORT/ADAMS");
 *  it stays where AND or & follows it ("ROUND LAKE AIRPORT AND SEAPLANE
 *  BASE"), where it ends a hyphened word ("FL-AIRFIELD") or where nothing
 *  else would remain. A joining word left at the end goes ("DS BUTLER FARM
 *  AND AIRFIELD"). */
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
  // A word hyphened to the one before it and ending the name is part of
  // that name ("FL-AIRFIELD").
  const drop = out.map((w, i) => DROPPED.has(w.text) && !(joined(w) && i === out.length - 1)
    && !(out[i + 1] && LINKING.has(out[i + 1].text)));
  const kept = [];
  out.forEach((w, i) => {
    if (drop[i]) return;
    if (i > 0 && drop[i - 1]) {
      kept.push({ ...w, before: w.before === ' ' ? out[i - 1].before : w.before, partStart: kept.length > 0 });
    } else {
      kept.push(w);
    }
  });
  const trimmed = trimEnds(kept);
  return trimmed.some(isWord) ? trimmed : out;
}

/** Without the signs ("-", "&") at either end, and without a joining word
 *  at the end. */
function trimEnds(words) {
  let start = 0, end = words.length;
  while (start < end && !isWord(words[start])) start++;
  while (end > start + 1 && (!isWord(words[end - 1]) || JOINING.has(words[end - 1].text))) end--;
  return start === 0 ? words.slice(0, end) : without(words.slice(0, end), new Set([...Array(start).keys()]));
}

/** The text of a place as the name would spell it, as words. */
function placeWords(text) {
  return abbreviate(tokens(plainText(text))).map((w) => w.text);
}

/** Index and length of the first run of words that spells one of the
 *  places of the source's city ("Cincinnati / Covington": either), or null. */
function findPlace(words, city) {
  if (!city) return null;
  for (const place of String(city).split(/[/,;]/).map((c) => c.trim()).filter(Boolean)) {
    const want = placeWords(place);
    for (let i = 0; want.length && i + want.length <= words.length; i++) {
      if (want.every((t, k) => words[i + k].text === t)) return { at: i, length: want.length };
    }
  }
  return null;
}

// Words that belong to the name before them: a surname keeps them, and a
// county or a firm goes with its name.
const SUFFIXES = new Set(['JR', 'SR', 'II', 'III', 'IV', 'CO', 'INC', 'LLC']);

// Words of the land: a run of words ending in one names a place ("SAN
// FRANCISCO BAY", "SOUTH PADRE ISLAND"), not a person, and goes whole
// rather than shrink to its last word.
const LAND = new Set(['BAY', 'BEACH', 'BUTTE', 'CITY', 'CO', 'COAST', 'CREEK', 'FALLS', 'HARBOR', 'HILLS',
  'ISLAND', 'ISLANDS', 'KEYS', 'LAKE', 'LAKES', 'MOUNTAIN', 'MOUNTAINS', 'PEAK', 'POINT', 'RIVER', 'SANDS',
  'SPRINGS', 'VALLEY']);

/** Index ranges [start, end) of the units of words[from, to): words joined
 *  by a hyphen or slash ("HARTSFIELD-JACKSON"), and a name with its JR or
 *  SR, go together. */
function units(words, from, to) {
  const out = [];
  for (let i = from; i < to; i++) {
    if (i > from && (joined(words[i]) || SUFFIXES.has(words[i].text))) out[out.length - 1][1] = i + 1;
    else out.push([i, i + 1]);
  }
  return out;
}

/** A name too long for width, cut to what a pilot finds on the chart: the
 *  place and the kind of field. Each step is taken only while the name is
 *  still too long:
 *   1. an aside in parentheses goes, the last first;
 *   2. the parts after the first go, the last first;
 *   3. where the name holds the source's city (the place: with a word joined
 *      to it by a hyphen, and after a slash the words up to the next kind,
 *      "KALAMAZOO/BATTLE CREEK"), and a kind follows it (INTL, RGNL, MUNI,
 *      FLD ...), the words after the last kind go ("MIDLAND INTL AIR AND
 *      SPACE PORT"); then the names of people around the place give way:
 *      the words before it where no kind is among them ("LOUIS ARMSTRONG
 *      NEW ORLEANS INTL"), and those between it and the kind after it
 *      ("JACKSON-MEDGAR WILEY EVERS INTL"), or after it where no kind
 *      follows ("PETERSBURG JAMES A JOHNSON"). A run that reads as a
 *      person's name (a kind follows it, or it holds an initial) and does
 *      not end in a word of the land first shrinks to its last word, the
 *      surname (with a JR or SR), the run before the place first; then
 *      the runs go, the last first;
 *   4. what is left is cut after its last word that fits.
 *  The name never ends on a sign or a joining word. Returns the words kept. */
function shorten(words, width, city) {
  const fits = (w) => join(w).length <= width;
  if (fits(words)) return words;
  let w = words;
  // 1. asides
  for (;;) {
    const open = w.findLastIndex((x, i) => i > 0 && x.text.startsWith('('));
    if (open < 0 || fits(w)) break;
    let close = open;
    while (close < w.length - 1 && !w[close].text.endsWith(')')) close++;
    const gone = new Set();
    for (let i = open; i <= close; i++) gone.add(i);
    w = trimEnds(without(w, gone));
  }
  // 2. later parts
  while (!fits(w)) {
    const part = w.findLastIndex((x, i) => i > 0 && x.partStart);
    if (part < 0) break;
    w = trimEnds(w.slice(0, part));
  }
  // 3. the place and the kind kept, the names of people around them shrunk
  const found = fits(w) ? null : findPlace(w, city);
  if (found) w = aroundPlace(w, found, fits);
  // 4. a cut after the last word that fits
  return fits(w) ? w : cutToWidth(w, width);
}

function aroundPlace(source, found, fits) {
  let words = source;
  const isKind = (i) => KINDS.has(words[i].text);
  let start = found.at, end = found.at + found.length;
  if (end < words.length && words[end].before === '-') end++;
  if (end < words.length && words[end].before === '/') {
    while (end < words.length && !isKind(end)) end++;
  }
  const kindAfter = words.findIndex((_, i) => i >= end && isKind(i));
  const gone = new Set();
  const current = () => {
    const left = without(words, gone);
    let lead = 0;
    while (gone.size && lead < left.length - 1 && JOINING.has(left[lead].text)) lead++;
    return trimEnds(without(left, new Set([...Array(lead).keys()])));
  };
  if (kindAfter >= 0) {
    let lastKind = words.length - 1;
    while (!isKind(lastKind)) lastKind--;
    for (let i = lastKind + 1; i < words.length; i++) gone.add(i);
    if (fits(current())) return current();
  }
  // The runs: before the place where no kind is among them, and after it
  // every run up to the last kind (all of it where no kind follows).
  const runs = [];
  if (start > 0 && !words.slice(0, start).some((_, i) => isKind(i))) runs.push({ from: 0, to: start });
  let last = words.length;
  if (kindAfter >= 0) { last = words.length - 1; while (!isKind(last)) last--; }
  for (let i = end; i < last;) {
    if (isKind(i)) { i++; continue; }
    const from = i;
    while (i < last && !isKind(i)) i++;
    // A joining word between two kinds joins them ("AIRPORT AND SPB").
    if (words.slice(from, i).some((x) => !JOINING.has(x.text))) runs.push({ from, to: i });
  }
  // A run reads as a person's name, and shrinks to the surname, where a
  // kind follows it ("EVERS INTL") or where it holds an initial ("JAMES A
  // JOHNSON"); any other goes whole ("LANDMARK US FOREST SERVICE").
  for (const run of runs) {
    run.named = (run.from === 0 ? kindAfter >= 0 : run.to < words.length)
      || words.slice(run.from, run.to).some((x) => /^[A-Z]$/.test(x.text));
  }
  let out = current();
  // A run shrunk to its last unit; the unit takes the run's separator.
  const shrunk = new Map();
  for (const run of runs) {
    const u = units(words, run.from, run.to).filter(([a]) => !JOINING.has(words[a].text));
    if (u.length < 2 || LAND.has(words[run.to - 1].text) || !run.named) continue;
    const keep = u[u.length - 1];
    for (let i = run.from; i < keep[0]; i++) gone.add(i);
    shrunk.set(keep[0], words[run.from].before);
    out = current();
    if (fits(out)) break;
  }
  if (!fits(out)) {
    for (const run of runs.slice().reverse()) {
      for (let i = run.from; i < run.to; i++) gone.add(i);
      out = current();
      if (fits(out)) break;
    }
  }
  const kept = words.map((x, i) => (shrunk.has(i) && i > 0 ? { ...x, before: shrunk.get(i) } : x));
  words = kept;
  return current();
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
  return trimEnds(kept);
}

/** The source's text in upper-case ASCII, without commas, double quotes and
 *  periods, blanks single, a slash between blanks a part and one without
 *  two places, a hyphen beside a single blank a part ("AIRPORT- CORNELIUS
 *  MOORE FIELD"), misspellings put right. */
function plainText(raw) {
  let source = raw;
  for (const [wrong, right] of CORRECTIONS) source = source.split(wrong).join(right);
  return asciiName(source).toUpperCase()
    .replace(/"/g, '')
    .replace(/\.(?=[A-Z0-9])/g, ' ') // initials stay apart: R.V. STEWART -> R V STEWART
    .replace(/\./g, '')
    .replace(/,/g, ' ')
    .replace(/ +/g, ' ')
    .replace(/(?<=\S)- | -(?=\S)/g, ' - ')
    .replace(/ ?\/+ ?/g, (slash) => (slash.length > 1 ? ' / ' : '/')) // a part, or two places
    .replace(/^[ /]+|[ /]+$/g, '');
}

// The kind a VOR's name ends in, which identifies the record as a VOR.
const VOR_KIND = / (VOR|VORTAC|VOR-DME)$/;

/** Name text for a record: upper case, the FAA's short forms, AIRPORT and
 *  AIRFIELD dropped, no comma, double quote or period, single blanks, at
 *  most NAME_WIDTH characters (see shorten); a VOR keeps the kind its name
 *  ends in ("... VORTAC"), which marks the record as a VOR, and is cut after
 *  the last word of its place that fits. city is the source's city of an
 *  airport. Returns the name, whether it had to be cut, and what a cut after
 *  the last word that fits would have left (endCut). */
function chartNameOf(raw, city) {
  const text = plainText(raw);
  const vor = VOR_KIND.exec(text);
  if (vor) {
    const words = abbreviate(tokens(text.slice(0, vor.index)));
    const name = `${join(cutToWidth(words, NAME_WIDTH - vor[1].length - 1))} ${vor[1]}`;
    return { name, cut: join(words).length + vor[0].length > NAME_WIDTH, endCut: name };
  }
  const words = abbreviate(tokens(text));
  return {
    name: join(shorten(words, NAME_WIDTH, city)),
    cut: join(words).length > NAME_WIDTH,
    endCut: join(cutToWidth(words, NAME_WIDTH)),
  };
}

const chartName = (raw, city) => chartNameOf(raw, city).name;

module.exports = { chartName, chartNameOf, asciiName, NAME_WIDTH, ABBREVIATIONS, CORRECTIONS };
