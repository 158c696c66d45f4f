#!/usr/bin/env node
'use strict';
// Checks the shipped waypoint database, data/waypoints/*.FIL, record by
// record: the line format, the reading of every record the way the programs
// read it, identifiers, names, positions, variations, frequencies, the counts
// in the README, a few positions taken from published charts, the state
// files of airports the source filed under the wrong state, and every
// waypoint against the state boundaries.
//
//   node check.js [DIR]        checks DIR (default data/waypoints); exit 1 on a fault
//   node check.js --self-test  breaks copies of the files and expects each fault found

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { makeBoundaries, TOLERANCE_NM } = require('./state_bounds');

const DEFAULT_DIR = path.join(__dirname, '..', '..', 'data', 'waypoints');

// Where each file's waypoints may lie: latitude north positive, longitude
// west positive (east of 180 deg is negative), in degrees. Generous boxes
// around each part of the United States; a record outside is a sign or
// degree/minute mix-up, or a waypoint of another country.
const CONUS = [[24.0, 49.5, 66.8, 125.0]];
const REGIONS = {
  AK: [[51.0, 71.6, 129.8, 180.0], [51.0, 53.5, -180.0, -172.0]],
  HI: [[18.5, 28.5, 154.5, 178.5]],
  DC: [[38.79, 39.0, 76.9, 77.12]],
  PR: [[17.6, 18.6, 65.1, 68.0]],
  VI: [[17.6, 18.5, 64.5, 65.1]],
  GU: [[13.2, 13.7, -145.0, -144.6]],
  MP: [[14.0, 20.6, -146.1, -144.8]],
  AS: [[-14.6, -11.0, 168.0, 171.2]],
  // Wake; Midway, Johnston and the Line and Phoenix islands
  UM: [[19.0, 19.5, -167.0, -166.4], [-1.0, 28.5, 159.0, 178.0]],
};

// Figures from the charts, not from the sources of the generator.
const SPOT_CHECKS = [
  { file: 'FL.FIL', ident: 'ORL', lat: 28 + 32.7 / 60, lon: 81 + 19.9 / 60, name: 'ORLANDO EXEC' },
  { file: 'FL.FIL', ident: 'TPA', lat: 27 + 58.5 / 60, lon: 82 + 32.0 / 60, name: 'TAMPA INTL' },
  { file: 'NY.FIL', ident: 'JFK', lat: 40 + 38.4 / 60, lon: 73 + 46.7 / 60, name: 'JOHN F KENNEDY INTL' },
  { file: 'CA.FIL', ident: 'SFO', lat: 37 + 37.1 / 60, lon: 122 + 22.5 / 60 },
  { file: 'WA.FIL', ident: 'SEA', lat: 47 + 27.0 / 60, lon: 122 + 18.5 / 60 },
  { file: 'FL.FIL', ident: 'VORL', frequency: '112.2', name: 'ORLANDO VORTAC' },
  // Filed by the airport source under NV and WA; they lie in Nebraska and
  // Idaho. Their positions are the source's: what is checked is the file.
  { file: 'NE.FIL', ident: '89NE', lat: 41 + 28.6 / 60, lon: 96 + 7.7 / 60, notIn: 'NV.FIL' },
  { file: 'ID.FIL', ident: '49ID', lat: 43 + 57.5 / 60, lon: 116 + 56.4 / 60, notIn: 'WA.FIL' },
  // VORs beside a border, in the file of the state they stand in (Wilson
  // Creek in Nevada, Mystic in Kentucky, Henderson in West Virginia), not in
  // that of the neighbour whose airport is nearest.
  { file: 'NV.FIL', ident: 'VILC', name: 'WILSON CREEK VORTAC', notIn: 'UT.FIL' },
  { file: 'KY.FIL', ident: 'VMYS', name: 'MYSTIC VOR', notIn: 'IN.FIL' },
  { file: 'WV.FIL', ident: 'VHNN', name: 'HENDERSON VORTAC', notIn: 'OH.FIL' },
];

// What the listing and waypoint entry's echo show of a name.
const NAME_WIDTH = 25;

const VOR_NAME = / (VOR|VORTAC|VOR-DME)$/;

/** Reads the records of a state file the way the programs do: eight fields
 *  per record, leading blanks skipped, a text field in double quotes runs to
 *  the closing quote, otherwise to the next comma or line end; the file ends
 *  at its end or at a Ctrl-Z. Returns arrays of eight field texts. */
function readRecords(bytes) {
  let end = bytes.indexOf(26);
  if (end < 0) end = bytes.length;
  const text = bytes.subarray(0, end).toString('latin1');
  let pos = 0;
  const atEnd = () => pos >= text.length;
  const isLineEnd = (c) => c === '\r' || c === '\n';
  const skipLineEnd = () => {
    if (text[pos] === '\r') pos++;
    if (text[pos] === '\n') pos++;
  };
  const readField = () => {
    while (text[pos] === ' ') pos++;
    let value = '';
    if (text[pos] === '"') {
      const close = text.indexOf('"', pos + 1);
      const stop = close < 0 ? text.length : close;
      value = text.slice(pos + 1, stop);
      pos = stop + 1;
      while (text[pos] === ' ') pos++;
    } else {
      while (!atEnd() && text[pos] !== ',' && !isLineEnd(text[pos])) value += text[pos++];
    }
    if (text[pos] === ',') pos++;
    else skipLineEnd();
    return value;
  };
  const records = [];
  while (!atEnd()) {
    const fields = [];
    for (let i = 0; i < 8; i++) fields.push(readField());
    records.push(fields);
  }
  return records;
}

function minutesOk(deg, min, maxDeg) {
  if (!/^-?\d{1,3}$/.test(deg) || !/^-?\d{1,2}\.\d\d$/.test(min)) return false;
  if (Math.abs(Number(deg)) > maxDeg || Math.abs(Number(min)) >= 60) return false;
  const degNeg = deg.startsWith('-');
  const minNeg = min.startsWith('-');
  // A negative position carries the sign on both; zero minutes may stand alone.
  return degNeg === minNeg || (degNeg && Number(min) === 0) || (minNeg && Number(deg) === 0);
}

function frequencyOk(f) {
  const m = /^(\d{3})\.(\d)(\d?)$/.exec(f);
  if (!m || m[3] === '0') return false;
  const mhz = Number(f);
  return mhz >= 108.0 && mhz <= 117.95;
}

function inRegion(st, lat, lon) {
  const boxes = REGIONS[st] || CONUS;
  return boxes.some(([la0, la1, lo0, lo1]) => lat >= la0 && lat <= la1 && lon >= lo0 && lon <= lo1);
}

/** All faults of one file, as texts. bounds are the state boundaries: a
 *  VOR inside a state's boundary is in that state's file; any other
 *  waypoint lies inside its state or within TOLERANCE_NM of it (the
 *  boundaries are simplified), or, farther than that from every state, on
 *  an island nearest its own. */
function checkFile(dir, name, faults, bounds) {
  const st = name.slice(0, -4);
  const bytes = fs.readFileSync(path.join(dir, name));
  const fault = (msg) => faults.push(`${name}: ${msg}`);
  if (bytes.length === 0) { fault('empty file'); return []; }
  for (let i = 0; i < bytes.length; i++) {
    const b = bytes[i];
    if (b === 13 && bytes[i + 1] !== 10) { fault(`carriage return without line feed at byte ${i}`); break; }
    if (b === 10 && bytes[i - 1] !== 13) { fault(`line feed without carriage return at byte ${i}`); break; }
    if (b !== 13 && b !== 10 && (b < 32 || b > 126)) { fault(`byte ${b} at ${i} is not printable ASCII`); break; }
  }
  const text = bytes.toString('latin1');
  if (!text.endsWith('\r\n')) fault('last line not ended by CR LF');
  const lines = text.split('\r\n');
  lines.pop();
  lines.forEach((line, i) => {
    const fields = line.split(',');
    if (fields.length !== 8) { fault(`line ${i + 1} has ${fields.length} fields: ${line}`); return; }
    if (fields.some((f) => f !== f.trim())) fault(`line ${i + 1} has blanks around a field: ${line}`);
  });

  // The programs' reading must give exactly the lines' fields back: a
  // quote, a missing field or a stray line end would shift every record.
  const records = readRecords(bytes);
  if (records.length !== lines.length
      || records.some((r, i) => r.join(',') !== lines[i].replace(/\r|\n/g, ''))) {
    fault(`reads as ${records.length} records, but has ${lines.length} lines`);
  }

  const seen = new Set();
  let previous = '';
  records.forEach((r, i) => {
    const [ident, wpName, latD, latM, lonD, lonM, variation, freq] = r;
    const where = `record ${i + 1} (${ident})`;
    if (!/^[A-Z0-9]{1,5}$/.test(ident)) fault(`${where}: identifier not 1-5 upper-case letters or digits`);
    if (seen.has(ident)) fault(`${where}: identifier appears twice`);
    seen.add(ident);
    if (ident <= previous) fault(`${where}: not sorted after ${previous}`);
    previous = ident;
    if (wpName === '') fault(`${where}: empty name`);
    if (wpName.length > NAME_WIDTH) fault(`${where}: name longer than ${NAME_WIDTH}: ${wpName}`);
    if (/[a-z]/.test(wpName)) fault(`${where}: name not upper case: ${wpName}`);
    if (/[".]/.test(wpName)) fault(`${where}: quote or period in name: ${wpName}`);
    if (/ {2}/.test(wpName)) fault(`${where}: double blank in name: ${wpName}`);
    if (!minutesOk(latD, latM, 90) || !minutesOk(lonD, lonM, 180)) {
      fault(`${where}: bad position ${latD} ${latM} ${lonD} ${lonM}`);
    } else {
      const lat = Number(latD) + Number(latM) / 60;
      const lon = Number(lonD) + Number(lonM) / 60;
      if (!inRegion(st, lat, lon)) fault(`${where}: position ${lat.toFixed(3)} ${lon.toFixed(3)} outside ${st}`);
      // A VOR has no state but its position: the state that holds it.
      const holder = VOR_NAME.test(wpName) ? bounds.contains(-lon, lat) : null;
      const outside = bounds.covers(st) ? bounds.distance(st, -lon, lat) : 0;
      if (holder && holder !== st) {
        fault(`${where}: VOR in ${holder}, ${outside.toFixed(1)} NM outside ${st}`);
      } else if (outside > TOLERANCE_NM) {
        const nearest = bounds.nearest(-lon, lat);
        if (nearest.st !== st || nearest.nm <= TOLERANCE_NM) {
          fault(`${where}: lies ${outside.toFixed(1)} NM outside ${st}, ${nearest.nm.toFixed(1)} NM from ${nearest.st}`);
        }
      }
    }
    if (!/^(0|-?[1-9]\d?)$/.test(variation) || Math.abs(Number(variation)) > 40) {
      fault(`${where}: bad variation "${variation}"`);
    }
    const isVor = VOR_NAME.test(wpName);
    if (isVor && !frequencyOk(freq)) fault(`${where}: VOR without a valid frequency "${freq}"`);
    if (isVor && !ident.startsWith('V')) fault(`${where}: VOR identifier without V`);
    if (!isVor && freq !== '') fault(`${where}: frequency "${freq}" on a record that is no VOR`);
  });
  return records;
}

function checkReadme(dir, counts, faults) {
  const file = path.join(dir, 'README');
  if (!fs.existsSync(file)) { faults.push('README missing'); return; }
  const listed = new Map();
  for (const m of fs.readFileSync(file, 'utf8').matchAll(/^\| ([A-Z]{2}\.FIL) \|\s+\d+ \|\s+\d+ \|\s+(\d+) \|/gm)) {
    listed.set(m[1], Number(m[2]));
  }
  for (const [name, n] of counts) {
    if (listed.get(name) !== n) faults.push(`README: ${name} listed with ${listed.get(name)} records, has ${n}`);
  }
  for (const name of listed.keys()) {
    if (!counts.has(name)) faults.push(`README: lists ${name}, which is not there`);
  }
}

function spotChecks(dir, faults) {
  for (const s of SPOT_CHECKS) {
    const file = path.join(dir, s.file);
    const r = fs.existsSync(file) && readRecords(fs.readFileSync(file)).find((x) => x[0] === s.ident);
    if (!r) { faults.push(`${s.file}: ${s.ident} not found`); continue; }
    if (s.lat !== undefined) {
      const lat = Number(r[2]) + Number(r[3]) / 60;
      const lon = Number(r[4]) + Number(r[5]) / 60;
      const offMinutes = Math.max(Math.abs(lat - s.lat), Math.abs(lon - s.lon)) * 60;
      if (!(offMinutes <= 1)) faults.push(`${s.file}: ${s.ident} lies ${offMinutes.toFixed(2)} min from the chart`);
    }
    if (s.frequency !== undefined && r[7] !== s.frequency) {
      faults.push(`${s.file}: ${s.ident} frequency "${r[7]}", chart says ${s.frequency}`);
    }
    if (s.name !== undefined && r[1] !== s.name) faults.push(`${s.file}: ${s.ident} named "${r[1]}", not ${s.name}`);
    const other = s.notIn && path.join(dir, s.notIn);
    if (other && fs.existsSync(other) && readRecords(fs.readFileSync(other)).some((x) => x[0] === s.ident)) {
      faults.push(`${s.notIn}: holds ${s.ident}, which lies in ${s.file.slice(0, 2)}`);
    }
  }
}

/** Checks a directory; returns the list of faults (empty when all is well). */
function checkDirectory(dir) {
  const faults = [];
  const names = fs.readdirSync(dir).filter((n) => n.endsWith('.FIL')).sort();
  const expected = ['AL', 'AK', 'AZ', 'AR', 'CA', 'CO', 'CT', 'DE', 'DC', 'FL', 'GA', 'HI', 'ID', 'IL',
    'IN', 'IA', 'KS', 'KY', 'LA', 'ME', 'MD', 'MA', 'MI', 'MN', 'MS', 'MO', 'MT', 'NE', 'NV', 'NH',
    'NJ', 'NM', 'NY', 'NC', 'ND', 'OH', 'OK', 'OR', 'PA', 'RI', 'SC', 'SD', 'TN', 'TX', 'UT', 'VT',
    'VA', 'WA', 'WV', 'WI', 'WY', 'PR', 'GU', 'VI', 'AS', 'MP', 'UM'];
  for (const st of expected) if (!names.includes(`${st}.FIL`)) faults.push(`${st}.FIL missing`);
  for (const n of names) if (!expected.includes(n.slice(0, -4))) faults.push(`${n}: not a state file`);
  const counts = new Map();
  const bounds = makeBoundaries();
  for (const n of names) counts.set(n, checkFile(dir, n, faults, bounds).length);
  checkReadme(dir, counts, faults);
  spotChecks(dir, faults);
  return { faults, files: names.length, records: [...counts.values()].reduce((a, b) => a + b, 0) };
}

// A file with one more record, in its place in the order.
const withRecord = (line) => (t) => `${[...t.split('\r\n').filter(Boolean), line].sort().join('\r\n')}\r\n`;

// Each case spoils a copy of the database in one way, and names a part of
// the fault that must be reported for it.
const BREAKAGES = [
  ['LF line ends', 'GA.FIL', (t) => t.replace(/\r\n/g, '\n'), 'line feed without carriage return'],
  ['Ctrl-Z at the end', 'GA.FIL', (t) => t + '\x1a', 'byte 26'],
  ['a field missing', 'GA.FIL', (t) => t.replace(/^([^,]*),[^,]*,/m, '$1,'), 'has 7 fields'],
  ['a comma in a name', 'TX.FIL', (t) => t.replace(/^([^,]*),/m, '$1,Dallas, '), 'has 9 fields'],
  ['a duplicate identifier', 'OH.FIL', (t) => { const l = t.split('\r\n'); return [l[0], ...l].join('\r\n'); },
    'identifier appears twice'],
  ['a position in the wrong hemisphere', 'CA.FIL', (t) => t.replace(/^([^,]*,[^,]*,)(\d+)/m, '$1-$2'), 'bad position'],
  ['longitude east for west', 'WA.FIL', (t) => t.replace(/^([^,]*,[^,]*,[^,]*,[^,]*,)(\d+),(\d)/m, '$1-$2,-$3'),
    'outside WA'],
  ['a VOR without frequency', 'NY.FIL', (t) => t.replace(/(VOR[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,)[\d.]+\r/, '$1\r'),
    'VOR without a valid frequency'],
  ['a trailing blank', 'MN.FIL', (t) => t.replace(/^([^,]*),([^,]*),/m, '$1,$2 ,'), 'blanks around a field'],
  ['ORL moved', 'FL.FIL', (t) => t.replace(/^ORL,([^,]*),28,32\.\d\d,/m, 'ORL,$1,28,34.00,'), 'ORL lies'],
  ['VORL frequency', 'FL.FIL', (t) => t.replace(/^(VORL,.*,)112\.2\r/m, '$1112.20\r'), 'VOR without a valid frequency'],
  ['a file missing', 'GU.FIL', null, 'GU.FIL missing'],
  ['records unsorted', 'KS.FIL', (t) => { const l = t.split('\r\n'); [l[0], l[1]] = [l[1], l[0]]; return l.join('\r\n'); },
    'not sorted'],
  ['a name in lower case', 'OR.FIL', (t) => t.replace(/^([^,]*),([A-Z])([A-Z]+)/m,
    (_, id, a, b) => `${id},${a}${b.toLowerCase()}`), 'not upper case'],
  ['a name of 26 characters', 'IL.FIL', (t) => t.replace(/^([^,]*),[^,]*,/m, '$1,ABCDEFGHIJKLM NOPQRSTUVWXY,'),
    'longer than 25'],
  ['a quote inside a name', 'AR.FIL', (t) => t.replace(/^([^,]*),([A-Z]+) /m, '$1,$2 "N" '), 'quote or period'],
  ['a period in a name', 'NJ.FIL', (t) => t.replace(/^([^,]*),([A-Z]+) /m, '$1,$2. '), 'quote or period'],
  ['a double blank in a name', 'SC.FIL', (t) => t.replace(/^([^,]*),([A-Z]+) /m, '$1,$2  '), 'double blank'],
  ['JFK moved', 'NY.FIL', (t) => t.replace(/^JFK,([^,]*),40,38\.\d\d,/m, 'JFK,$1,40,40.00,'), 'JFK lies'],
  ['TPA renamed', 'FL.FIL', (t) => t.replace(/^TPA,[^,]*,/m, 'TPA,TAMPA INTERNATIONAL,'), 'not TAMPA INTL'],
  ['89NE back in NV', 'NV.FIL', withRecord('89NE,MCCARDLES,41,28.59,96,7.68,-2,'), 'holds 89NE'],
  ['49ID missing', 'ID.FIL', (t) => t.replace(/^49ID,.*\r\n/m, ''), '49ID not found'],
  ['WILSON CREEK back in UT', 'UT.FIL', withRecord('VILC,WILSON CREEK VORTAC,38,15.01,114,23.65,-11,116.3'),
    'VOR in NV, 16.2 NM outside UT'],
  ['MYSTIC moved into Indiana', 'KY.FIL', (t) => t.replace(/^(VMYS,[^,]*),37,53\.\d\d,/m, '$1,38,33.64,'),
    'VOR in IN'],
  ['MYSTIC back in IN', 'IN.FIL', withRecord('VMYS,MYSTIC VOR,37,53.64,86,14.67,5,108.2'), 'VOR in KY'],
  ['HENDERSON missing', 'WV.FIL', (t) => t.replace(/^VHNN,.*\r\n/m, ''), 'VHNN not found'],
];

function selfTest(dir) {
  const clean = checkDirectory(dir);
  if (clean.faults.length) { console.log('the shipped files have faults; self-test needs clean files'); return false; }
  let passed = 0, failed = 0;
  for (const [what, file, spoil, expected] of BREAKAGES) {
    const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'wpcheck-'));
    try {
      for (const n of fs.readdirSync(dir)) fs.copyFileSync(path.join(dir, n), path.join(tmp, n));
      const target = path.join(tmp, file);
      if (spoil === null) fs.unlinkSync(target);
      else {
        const before = fs.readFileSync(target, 'latin1');
        const after = spoil(before);
        if (after === before) throw new Error(`breakage "${what}" changed nothing`);
        fs.writeFileSync(target, after, 'latin1');
      }
      const { faults } = checkDirectory(tmp);
      const hit = faults.find((f) => f.includes(expected));
      if (hit) { passed++; console.log(`caught ${what}: ${hit}`); }
      else { failed++; console.log(`MISSED ${what} (${faults.length ? faults[0] : 'no fault'})`); }
    } finally {
      fs.rmSync(tmp, { recursive: true, force: true });
    }
  }
  console.log(`${passed} passed, ${failed} failed`);
  return failed === 0;
}

function main() {
  const args = process.argv.slice(2);
  if (args[0] === '--self-test') process.exit(selfTest(args[1] || DEFAULT_DIR) ? 0 : 1);
  const dir = args[0] || DEFAULT_DIR;
  const { faults, files, records } = checkDirectory(dir);
  for (const f of faults.slice(0, 50)) console.log(f);
  if (faults.length > 50) console.log(`... and ${faults.length - 50} more`);
  console.log(`${files} files, ${records} records, ${faults.length} faults`);
  process.exit(faults.length ? 1 : 0);
}

module.exports = { readRecords, checkDirectory };
if (require.main === module) main();
