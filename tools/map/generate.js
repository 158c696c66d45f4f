'use strict';
// Writes the state boundary lines the navigation log's map draws: every
// boundary arc of the Census Bureau's cartographic state boundaries
// (1:10,000,000, as us-atlas ships them), each shared border once, thinned
// with the Douglas-Peucker rule to TOLERANCE_DEG.
//
//   node tools/map/generate.js --out data/map/STATES.TXT
//
// The same package versions give the same bytes.

const fs = require('fs');
const topojson = require('topojson-client');
const atlas = require('us-atlas/states-10m.json');

// About 0.3 NM: far below the width of a line at the scales a kneeboard
// page shows a route at.
const TOLERANCE_DEG = 0.005;

function perpendicularDistance(p, a, b) {
  const dx = b[0] - a[0], dy = b[1] - a[1];
  const len2 = dx * dx + dy * dy;
  if (len2 === 0) return Math.hypot(p[0] - a[0], p[1] - a[1]);
  const t = Math.max(0, Math.min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2));
  return Math.hypot(p[0] - (a[0] + t * dx), p[1] - (a[1] + t * dy));
}

/** The points of the line that Douglas-Peucker keeps; ends always stay. */
function simplify(line, tolerance) {
  const keep = new Array(line.length).fill(false);
  keep[0] = keep[line.length - 1] = true;
  const stack = [[0, line.length - 1]];
  while (stack.length) {
    const [first, last] = stack.pop();
    let worst = 0, index = -1;
    for (let i = first + 1; i < last; i++) {
      const d = perpendicularDistance(line[i], line[first], line[last]);
      if (d > worst) { worst = d; index = i; }
    }
    if (index >= 0 && worst > tolerance) {
      keep[index] = true;
      stack.push([first, index], [index, last]);
    }
  }
  return line.filter((_, i) => keep[i]);
}

// Three decimals are about 0.06 NM; "-0.000" would differ from "0.000"
// only in its bytes.
const degrees = (v) => {
  const text = v.toFixed(3);
  return text === '-0.000' ? '0.000' : text;
};

function boundaryText() {
  const mesh = topojson.mesh(atlas, atlas.objects.states);
  const lines = [
    '# State and coast boundary lines of the United States, from the Census Bureau\'s',
    '# cartographic boundaries at 1:10,000,000 (npm us-atlas, states-10m), thinned to',
    `# ${TOLERANCE_DEG} degrees. One line per boundary arc: longitude latitude pairs in`,
    '# decimal degrees, east and north positive. Made by tools/map/generate.js.',
    '# The last line counts the arcs: a file without it was cut short.',
  ];
  for (const arc of mesh.coordinates) {
    const points = simplify(arc, TOLERANCE_DEG);
    lines.push(points.map(([lon, lat]) => `${degrees(lon)} ${degrees(lat)}`).join(' '));
  }
  lines.push(`END ${mesh.coordinates.length} lines`);
  return lines.join('\n') + '\n';
}

function main() {
  const at = process.argv.indexOf('--out');
  if (at < 0 || !process.argv[at + 1]) {
    console.error('usage: node generate.js --out FILE');
    process.exit(2);
  }
  const out = process.argv[at + 1];
  // Written beside the old file and renamed over it, so a failed run keeps
  // the shipped file.
  fs.writeFileSync(`${out}.new`, boundaryText());
  fs.renameSync(`${out}.new`, out);
}

main();
