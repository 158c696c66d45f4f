#!/usr/bin/env node
'use strict';
// Writes the state boundaries the database's boundary test reads
// (data/boundaries/STATES.POL) from the Census Bureau's cartographic
// boundary file as the pinned us-atlas package ships it. Text, one line per
// item, CR LF:
//
//   STATE<TAB>AK            a state or territory, by postal abbreviation
//   OUTER<TAB>n / HOLE<TAB>n a ring of its polygons, then n lines of
//   -149.12345<TAB>61.12345  longitude and latitude, 5 decimals
//
// With a second file, the counties too, for the county rule of a snapshot
// that names a field's county but not its state: a COUNTY line with the
// state's abbreviation and the county's name in plain upper-case ASCII
// ("COUNTY<TAB>NE<TAB>DOUGLAS"), then its rings as above. Given FIPS codes
// after it ("31055"), only those counties (a test's small excerpt).
//
// Same inputs, same bytes.
//
//   node boundaries.js OUT [COUNTIES-OUT [FIPS ...]]

const fs = require('node:fs');
const topojson = require('topojson-client');
const atlas = require('us-atlas/states-10m.json');

// FIPS state code (the atlas's feature id) -> postal abbreviation.
const POSTAL = {
  '01': 'AL', '02': 'AK', '04': 'AZ', '05': 'AR', '06': 'CA', '08': 'CO', '09': 'CT', '10': 'DE',
  '11': 'DC', '12': 'FL', '13': 'GA', '15': 'HI', '16': 'ID', '17': 'IL', '18': 'IN', '19': 'IA',
  '20': 'KS', '21': 'KY', '22': 'LA', '23': 'ME', '24': 'MD', '25': 'MA', '26': 'MI', '27': 'MN',
  '28': 'MS', '29': 'MO', '30': 'MT', '31': 'NE', '32': 'NV', '33': 'NH', '34': 'NJ', '35': 'NM',
  '36': 'NY', '37': 'NC', '38': 'ND', '39': 'OH', '40': 'OK', '41': 'OR', '42': 'PA', '44': 'RI',
  '45': 'SC', '46': 'SD', '47': 'TN', '48': 'TX', '49': 'UT', '50': 'VT', '51': 'VA', '53': 'WA',
  '54': 'WV', '55': 'WI', '56': 'WY', '60': 'AS', '66': 'GU', '69': 'MP', '72': 'PR', '78': 'VI',
};

const [out, countiesOut, ...only] = process.argv.slice(2);
if (!out) throw new Error('usage: boundaries.js OUT [COUNTIES-OUT [FIPS ...]]');

const polygonsOf = (f) => (f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates);
const byName = (a, b) => (a.key < b.key ? -1 : a.key > b.key ? 1 : 0);

function write(file, areas) {
  const lines = [];
  for (const { heading, polygons } of areas) {
    lines.push(heading);
    for (const polygon of polygons) {
      polygon.forEach((ring, i) => {
        lines.push(`${i === 0 ? 'OUTER' : 'HOLE'}\t${ring.length}`);
        for (const [lon, lat] of ring) lines.push(`${lon.toFixed(5)}\t${lat.toFixed(5)}`);
      });
    }
  }
  fs.writeFileSync(file, lines.join('\r\n') + '\r\n');
}

const states = topojson.feature(atlas, atlas.objects.states).features.map((f) => {
  const st = POSTAL[f.id];
  if (!st) throw new Error(`state boundary ${f.id} (${f.properties.name}) has no abbreviation`);
  return { key: st, heading: `STATE\t${st}`, polygons: polygonsOf(f) };
}).sort(byName);
write(out, states);

if (countiesOut) {
  const countyAtlas = require('us-atlas/counties-10m.json');
  // "Doña Ana" as the FAA writes it: plain letters.
  const plain = (name) => name.normalize('NFD').replace(/[^\x20-\x7e]/g, '').toUpperCase();
  const counties = topojson.feature(countyAtlas, countyAtlas.objects.counties).features
    .filter((f) => f.geometry && (only.length === 0 || only.includes(f.id)))
    .map((f) => {
      const st = POSTAL[f.id.slice(0, 2)];
      if (!st) throw new Error(`county ${f.id} (${f.properties.name}) has no state abbreviation`);
      return { key: f.id, heading: `COUNTY\t${st}\t${plain(f.properties.name)}`, polygons: polygonsOf(f) };
    }).sort(byName);
  write(countiesOut, counties);
}
