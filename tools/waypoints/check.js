#!/usr/bin/env node
'use strict';
// Checks the built database against the NASR tables it was built from,
// apart from the code that built it: the line format, identifiers, names,
// every VOR a VOR of the navaid table in service with its frequency, every
// airport an open airport or seaplane base of the airport table, a facts
// line for each airport, and a few figures from the charts.
//
//   node check.js DATABASE-DIR NASR-CSV-DIR     exit 1 on a fault

const fs = require('node:fs');
const path = require('node:path');

const [dir, csvDir] = process.argv.slice(2);
if (!dir || !csvDir) throw new Error('usage: check.js DATABASE-DIR NASR-CSV-DIR');

/** The rows of a CSV table as objects by header name. */
function readCsv(file) {
  const text = fs.readFileSync(file, 'utf8');
  const rows = [];
  let row = [], field = '', quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; i++; } else if (c === '"') quoted = false; else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { row.push(field); field = ''; } else if (c === '\n') { row.push(field); rows.push(row); row = []; field = ''; } else if (c !== '\r') field += c;
  }
  const [header, ...body] = rows;
  return body.map((r) => Object.fromEntries(header.map((h, k) => [h, r[k] || ''])));
}

const faults = [];
const fault = (text) => faults.push(text);

const airports = new Map(readCsv(path.join(csvDir, 'APT_BASE.csv')).map((a) => [a.ARPT_ID, a]));
const vors = new Map(readCsv(path.join(csvDir, 'NAV_BASE.csv'))
  .filter((n) => ['VOR', 'VORTAC', 'VOR/DME'].includes(n.NAV_TYPE)).map((n) => ['V' + n.NAV_ID, n]));

const records = new Map();
for (const name of fs.readdirSync(dir).filter((f) => f.endsWith('.FIL')).sort()) {
  const bytes = fs.readFileSync(path.join(dir, name), 'latin1');
  if (!bytes.endsWith('\r\n')) fault(`${name}: does not end in CR LF`);
  const lines = bytes.split('\r\n').slice(0, -1);
  let previous = '';
  for (const line of lines) {
    const f = line.split(',');
    if (f.length !== 8) { fault(`${name}: ${line}: ${f.length} fields`); continue; }
    const [ident, title, latDeg, latMin, lonDeg, lonMin, variation, frequency] = f;
    if (ident <= previous) fault(`${name}: ${ident} after ${previous}`);
    previous = ident;
    if (title.length > 25 || title !== title.trim() || /(-|&| AND| OF| THE| AT)$/.test(title)) fault(`${name} ${ident}: name "${title}"`);
    if (!/^-?\d+$/.test(latDeg) || !/^-?\d+\.\d\d$/.test(latMin) || !/^-?\d+$/.test(lonDeg)
      || !/^-?\d+\.\d\d$/.test(lonMin) || !/^-?\d+$/.test(variation)) fault(`${name} ${ident}: numbers ${line}`);
    const lat = Number(latDeg) + Number(latMin) / 60;
    const lonWest = Number(lonDeg) + Number(lonMin) / 60;
    records.set(`${name} ${ident}`, { lat, lonWest, title, frequency, variation });
    const airport = airports.get(ident);
    const vor = vors.get(ident);
    if (frequency === '') {
      if (!airport || airport.ARPT_STATUS !== 'O' || !['A', 'C'].includes(airport.SITE_TYPE_CODE)) {
        fault(`${name} ${ident}: no open airport or seaplane base of the table`);
      } else if (Math.abs(lat - Number(airport.LAT_DECIMAL)) > 0.0002 || Math.abs(lonWest + Number(airport.LONG_DECIMAL)) > 0.0002) {
        fault(`${name} ${ident}: position differs from the table's`);
      }
    } else if (!vor || vor.NAV_STATUS === 'SHUTDOWN') {
      fault(`${name} ${ident}: no VOR in service in the navaid table`);
    } else if (Number(vor.FREQ) !== Number(frequency)) {
      fault(`${name} ${ident}: frequency ${frequency}, the table's ${vor.FREQ}`);
    } else if (!/ (VOR|VORTAC|VOR-DME)$/.test(title)) {
      fault(`${name} ${ident}: a VOR's name without its kind`);
    }
  }
}

const facts = fs.readFileSync(path.join(dir, 'FACTS.TXT'), 'latin1').split('\r\n');
if (!/^CYCLE\t\d{4}-\d\d-\d\d(\t\d{4}-\d\d-\d\d)?$/.test(facts[0])) fault(`FACTS.TXT: first line ${facts[0]}`);
const factIds = new Set(facts.slice(2).filter(Boolean).map((l) => { const f = l.split('\t'); return `${f[2]}.FIL ${f[0]}`; }));
for (const [key, r] of records) {
  if (r.frequency === '' && !factIds.has(key)) fault(`FACTS.TXT: no line for ${key}`);
}

// Figures from the charts, not from the tables.
const SPOT_CHECKS = [
  { key: 'FL.FIL ORL', lat: 28 + 32.7 / 60, lon: 81 + 19.9 / 60, title: 'ORLANDO EXEC' },
  { key: 'FL.FIL TPA', lat: 27 + 58.5 / 60, lon: 82 + 32.0 / 60, title: 'TAMPA INTL' },
  { key: 'NY.FIL JFK', lat: 40 + 38.4 / 60, lon: 73 + 46.7 / 60, title: 'JOHN F KENNEDY INTL' },
  { key: 'FL.FIL VORL', frequency: '112.2', title: 'ORLANDO VORTAC' },
  { key: 'AK.FIL FAI', title: 'FAIRBANKS INTL' },
  { key: 'VA.FIL IAD' },
];
for (const s of SPOT_CHECKS) {
  const r = records.get(s.key);
  if (!r) { fault(`${s.key}: missing`); continue; }
  if (s.title && r.title !== s.title) fault(`${s.key}: name ${r.title}, the chart's ${s.title}`);
  if (s.frequency && r.frequency !== s.frequency) fault(`${s.key}: frequency ${r.frequency}`);
  if (s.lat && (Math.abs(r.lat - s.lat) > 0.01 || Math.abs(r.lonWest - s.lon) > 0.01)) fault(`${s.key}: position`);
}

if (faults.length) {
  for (const f of faults.slice(0, 50)) console.error(f);
  console.error(`${faults.length} faults`);
  process.exit(1);
}
console.log(`${records.size} records checked`);
