'use strict';
// Writes the airspace the navigation log lists and draws: every Class B, C
// and D shelf and every prohibited, restricted, warning and alert area and
// MOA of a NASR cycle (GeoJSON, one Polygon feature per shelf or area),
// with its limits and schedule, each ring thinned so that no source point
// lies more than MAX_ERROR_NM from what is kept. The last line, "END n
// areas", lets a reader tell a whole file from one cut short.
//
//   node tools/map/airspace.js --source tools/map/sources/airspace.geojson.gz \
//        --out data/map/AIRSPACE.TXT
//
// The output depends on the source alone: a second run gives the same bytes.

const fs = require('fs');
const zlib = require('zlib');

const KINDS = ['CLASS_B', 'CLASS_C', 'CLASS_D', 'PROHIBITED', 'RESTRICTED', 'MOA', 'WARNING', 'ALERT'];
const REFERENCES = ['MSL', 'AGL', 'SFC'];

// The bound a pilot can rely on, against the source's own points.
const MAX_ERROR_NM = 0.05;
// Five decimals move a point by at most 0.0004 NM; the thinning keeps to
// the rest of the bound.
const DECIMALS = 5;
const THINNING_NM = 0.045;

/** Distance in the plane from p to the segment a-b. */
function segmentDistance(p, a, b) {
  const dx = b[0] - a[0], dy = b[1] - a[1];
  const len2 = dx * dx + dy * dy;
  const t = len2 === 0 ? 0 : Math.max(0, Math.min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2));
  return Math.hypot(p[0] - (a[0] + t * dx), p[1] - (a[1] + t * dy));
}

/**
 * The indices of the points Douglas-Peucker keeps at `tolerance`; the two
 * ends always stay. `plane` holds the points in nautical miles.
 */
function keptIndices(plane, tolerance) {
  const keep = new Array(plane.length).fill(false);
  keep[0] = keep[plane.length - 1] = true;
  const stack = [[0, plane.length - 1]];
  while (stack.length) {
    const [first, last] = stack.pop();
    let worst = 0, index = -1;
    for (let i = first + 1; i < last; i++) {
      const d = segmentDistance(plane[i], plane[first], plane[last]);
      if (d > worst) { worst = d; index = i; }
    }
    if (index >= 0 && worst > tolerance) {
      keep[index] = true;
      stack.push([first, index], [index, last]);
    }
  }
  const kept = [];
  keep.forEach((k, i) => { if (k) kept.push(i); });
  return kept;
}

/** Longitude brought into -180 (included) to 180 (excluded). */
function wrap(lon) {
  const w = ((lon + 180) % 360 + 360) % 360 - 180;
  return w === 180 ? -180 : w;
}

/**
 * The ring (closed: its last point repeats its first) thinned, without
 * the closing point. Distances are taken on a plane in nautical miles
 * around the ring's middle latitude; a degree of longitude is shorter on
 * that plane than on the earth wherever the ring comes nearer the equator,
 * so the tolerance shrinks by the largest such ratio and the bound holds
 * on the earth.
 */
function thinRing(ring) {
  const lon0 = ring[0][0];
  let south = Infinity, north = -Infinity;
  for (const [, lat] of ring) { south = Math.min(south, lat); north = Math.max(north, lat); }
  const mid = (south + north) / 2;
  const cosMid = Math.cos(mid * Math.PI / 180);
  const nearest = south <= 0 && north >= 0 ? 0 : Math.min(Math.abs(south), Math.abs(north));
  const stretch = Math.max(1, Math.cos(nearest * Math.PI / 180) / cosMid);
  const plane = ring.map(([lon, lat]) => [wrap(lon - lon0) * 60 * cosMid, (lat - mid) * 60]);
  const kept = keptIndices(plane, THINNING_NM / stretch).map((i) => ring[i]);
  kept.pop();  // the closing point
  // A ring smaller than the tolerance keeps its own points.
  if (kept.length < 3) return ring.slice(0, -1);
  return kept;
}

// "-0.00000" would differ from "0.00000" only in its bytes.
function degrees(v) {
  const text = v.toFixed(DECIMALS);
  return /^-0\.0*$/.test(text) ? text.slice(1) : text;
}

// One line of text: the file's fields are separated by tabs.
function field(text) {
  return String(text ?? '').replace(/[\t\r\n]+/g, ' ').replace(/ +/g, ' ').trim();
}

function limit(value, where) {
  if (!value || !Number.isFinite(value.valueFt) || !REFERENCES.includes(value.reference))
    throw new Error(`${where}: a limit without a value in feet and MSL, AGL or SFC`);
  return `${Math.round(value.valueFt)} ${value.reference}`;
}

/** The file's text for a parsed FeatureCollection. */
function airspaceText(collection) {
  const cycle = collection.properties && collection.properties.nasrCycleDate;
  if (!/^\d{4}-\d{2}-\d{2}$/.test(cycle || '')) throw new Error('the source names no NASR cycle date');
  const lines = [
    '# Class B, C and D shelves and special-use areas (prohibited, restricted, MOA,',
    '# warning, alert) from the FAA NASR cycle below. Made by tools/map/airspace.js.',
    '# An area: AREA, kind, name, floor, ceiling (feet and MSL, AGL or SFC) and the',
    '# schedule, tab-separated; then one line per ring (the outline first, then any',
    '# hole): longitude latitude pairs in decimal degrees, east and north positive,',
    `# closed back to the first point. Points within ${MAX_ERROR_NM} NM of the source.`,
    '# The last line counts the areas: a file without it was cut short.',
    `CYCLE ${cycle}`,
  ];
  let areas = 0;
  collection.features.forEach((feature, n) => {
    const p = feature.properties || {};
    if (!KINDS.includes(p.type)) return;
    const where = `feature ${n} (${p.name})`;
    if (!feature.geometry || feature.geometry.type !== 'Polygon')
      throw new Error(`${where}: not a Polygon`);
    lines.push(['AREA', p.type, field(p.name), limit(p.floor, where), limit(p.ceiling, where),
                field(p.scheduleDescription)].join('\t'));
    for (const ring of feature.geometry.coordinates) {
      if (ring.length < 4) throw new Error(`${where}: a ring of fewer than three points`);
      lines.push(thinRing(ring).map(([lon, lat]) => `${degrees(lon)} ${degrees(lat)}`).join(' '));
    }
    areas++;
  });
  lines.push(`END ${areas} areas`);
  return lines.join('\n') + '\n';
}

function main() {
  const arg = (name) => {
    const at = process.argv.indexOf(name);
    return at >= 0 ? process.argv[at + 1] : undefined;
  };
  const source = arg('--source'), out = arg('--out');
  if (!source || !out) {
    console.error('usage: node airspace.js --source FILE.geojson[.gz] --out FILE');
    process.exit(2);
  }
  let bytes = fs.readFileSync(source);
  if (source.endsWith('.gz')) bytes = zlib.gunzipSync(bytes);
  const text = airspaceText(JSON.parse(bytes.toString('utf8')));
  // Written beside the old file and renamed over it, so a failed run keeps
  // the shipped file.
  fs.writeFileSync(`${out}.new`, text);
  fs.renameSync(`${out}.new`, out);
}

module.exports = { airspaceText, thinRing, MAX_ERROR_NM };

if (require.main === module) main();
