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
// Same inputs, same bytes.
//
//   node boundaries.js OUT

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

const out = process.argv[2];
if (!out) throw new Error('usage: boundaries.js OUT');
const states = topojson.feature(atlas, atlas.objects.states).features.map((f) => {
  const st = POSTAL[f.id];
  if (!st) throw new Error(`state boundary ${f.id} (${f.properties.name}) has no abbreviation`);
  return { st, polygons: f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates };
}).sort((a, b) => (a.st < b.st ? -1 : a.st > b.st ? 1 : 0));
const lines = [];
for (const { st, polygons } of states) {
  lines.push(`STATE\t${st}`);
  for (const polygon of polygons) {
    polygon.forEach((ring, i) => {
      lines.push(`${i === 0 ? 'OUTER' : 'HOLE'}\t${ring.length}`);
      for (const [lon, lat] of ring) lines.push(`${lon.toFixed(5)}\t${lat.toFixed(5)}`);
    });
  }
}
fs.writeFileSync(out, lines.join('\r\n') + '\r\n');
