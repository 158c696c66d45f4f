'use strict';
// The airspace file from a small source, and the thinning's bound:
//
//   node --test tools/map/

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { airspaceText, thinRing, MAX_ERROR_NM } = require('./airspace');

const polygon = (type, name, floor, ceiling, schedule, rings) => ({
  type: 'Feature',
  properties: { type, name, floor, ceiling, scheduleDescription: schedule },
  geometry: { type: 'Polygon', coordinates: rings },
});
const ft = (valueFt, reference) => ({ valueFt, reference });

// A Class D with a point on a straight edge (thinned away), a restricted
// area with a hole and a schedule over two lines, and a Class E (left out).
const fixture = {
  type: 'FeatureCollection',
  properties: { nasrCycleDate: '2026-04-16' },
  features: [
    polygon('CLASS_D', 'TETERBORO CLASS D', ft(0, 'SFC'), ft(2500, 'MSL'), null,
            [[[-74.1, 40.8], [-74.0, 40.8], [-73.9, 40.8], [-73.9, 40.9], [-74.1, 40.9], [-74.1, 40.8]]]),
    polygon('RESTRICTED', 'R-1 TEST,\tNJ', ft(700, 'AGL'), ft(7000, 'MSL'), '0800-1600\nMON-FRI',
            [[[179.5, 51.0], [-179.5, 51.0], [-179.5, 52.0], [179.5, 52.0], [179.5, 51.0]],
             [[179.9, 51.4], [-179.9, 51.4], [-179.9, 51.6], [179.9, 51.4]]]),
    polygon('CLASS_E5', 'SOMEWHERE CLASS E5', ft(700, 'AGL'), ft(17999, 'MSL'), null,
            [[[-75, 40], [-74, 40], [-74, 41], [-75, 40]]]),
  ],
};

test('three polygons give the file line for line', () => {
  const lines = airspaceText(fixture).split('\n');
  assert.deepStrictEqual(lines.filter((l) => !l.startsWith('#')), [
    'CYCLE 2026-04-16',
    'AREA\tCLASS_D\tTETERBORO CLASS D\t0 SFC\t2500 MSL\t',
    '-74.10000 40.80000 -73.90000 40.80000 -73.90000 40.90000 -74.10000 40.90000',
    'AREA\tRESTRICTED\tR-1 TEST, NJ\t700 AGL\t7000 MSL\t0800-1600 MON-FRI',
    '179.50000 51.00000 -179.50000 51.00000 -179.50000 52.00000 179.50000 52.00000',
    '179.90000 51.40000 -179.90000 51.40000 -179.90000 51.60000',
    'END 2 areas',
    '',
  ]);
});

test('a source without its cycle or with a limit missing is refused', () => {
  assert.throws(() => airspaceText({ ...fixture, properties: {} }), /cycle/);
  const broken = structuredClone(fixture);
  broken.features[0].properties.ceiling = null;
  assert.throws(() => airspaceText(broken), /TETERBORO.*limit/);
});

// Distance on the earth in NM from p to the great circle segment a-b
// (lon, lat), small enough that a local plane around a is exact to far
// below the bound.
function distanceNm(p, a, b) {
  const k = Math.cos(a[1] * Math.PI / 180);
  const xy = (q) => [(q[0] - a[0]) * 60 * k, (q[1] - a[1]) * 60];
  const [px, py] = xy(p), [bx, by] = xy(b);
  const len2 = bx * bx + by * by;
  const t = len2 === 0 ? 0 : Math.max(0, Math.min(1, (px * bx + py * by) / len2));
  return Math.hypot(px - t * bx, py - t * by);
}

test('every source point stays within the bound of the thinned ring', () => {
  // A circle of 5 NM radius at 40 N in 2000 points, and a long narrow
  // strip reaching from 30 N to 45 N.
  const circle = [];
  for (let i = 0; i <= 2000; i++) {
    const a = (2 * Math.PI * i) / 2000;
    circle.push([-74 + (5 / 60) * Math.sin(a) / Math.cos(40 * Math.PI / 180), 40 + (5 / 60) * Math.cos(a)]);
  }
  const strip = [];
  for (let i = 0; i <= 300; i++) strip.push([-100 + 0.02 * Math.sin(i / 7), 30 + i * 0.05]);
  for (let i = 300; i >= 0; i--) strip.push([-99.9 + 0.02 * Math.sin(i / 5), 30 + i * 0.05]);
  strip.push(strip[0]);
  for (const ring of [circle, strip]) {
    const kept = thinRing(ring);
    assert.ok(kept.length < ring.length / 2, `thinned ${ring.length} to ${kept.length}`);
    const closed = kept.concat([kept[0]]);
    let worst = 0;
    for (const p of ring) {
      let best = Infinity;
      for (let i = 0; i + 1 < closed.length; i++) best = Math.min(best, distanceNm(p, closed[i], closed[i + 1]));
      worst = Math.max(worst, best);
    }
    assert.ok(worst <= MAX_ERROR_NM, `a source point ${worst.toFixed(4)} NM off`);
  }
});

test('two runs write the same bytes', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'airspace-'));
  try {
    fs.writeFileSync(path.join(dir, 'source.geojson'), JSON.stringify(fixture));
    const run = (name) => {
      execFileSync(process.execPath, [path.join(__dirname, 'airspace.js'), '--source',
                                       path.join(dir, 'source.geojson'), '--out', path.join(dir, name)]);
      return fs.readFileSync(path.join(dir, name));
    };
    const first = run('first.txt');
    assert.ok(first.equals(run('second.txt')));
    assert.strictEqual(first.toString(), airspaceText(fixture));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
