'use strict';
// Which state file an airport belongs in, checked against the Census
// Bureau's cartographic state boundaries (1:10,000,000, as the npm package
// us-atlas ships them). Those boundaries are simplified by up to a few miles,
// so they overrule the source's state only where the source is plainly
// wrong: an airport more than TOLERANCE_NM from its source state.

const pointInPolygon = require('point-in-polygon');
const topojson = require('topojson-client');
const atlas = require('us-atlas/states-10m.json');

const TOLERANCE_NM = 10;
const NM_PER_DEGREE = 60;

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

/** The atlas's states as { st, polygons: [[outer ring, ...holes]] }, by abbreviation. */
function loadStates() {
  const states = [];
  for (const f of topojson.feature(atlas, atlas.objects.states).features) {
    const st = POSTAL[f.id];
    if (!st) throw new Error(`state boundary ${f.id} (${f.properties.name}) has no abbreviation`);
    const polygons = f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates;
    states.push({ st, polygons });
  }
  states.sort((a, b) => (a.st < b.st ? -1 : a.st > b.st ? 1 : 0));
  return states;
}

function insidePolygons(polygons, lon, lat) {
  return polygons.some(([outer, ...holes]) => pointInPolygon([lon, lat], outer)
    && !holes.some((h) => pointInPolygon([lon, lat], h)));
}

/** Distance in nautical miles from a point to the nearest edge of the
 *  polygons, on a plane tangent at the point (good to well under a mile at
 *  the distances that matter here). Longitudes are taken the short way round,
 *  so the Aleutians on either side of 180 deg are near each other. */
function distanceToEdges(polygons, lon, lat) {
  const kx = NM_PER_DEGREE * Math.cos(lat * Math.PI / 180);
  const x = (vLon) => ((((vLon - lon) % 360) + 540) % 360 - 180) * kx;
  let best = Infinity;
  for (const polygon of polygons) {
    for (const ring of polygon) {
      let ax = x(ring[0][0]), ay = (ring[0][1] - lat) * NM_PER_DEGREE;
      for (let i = 1; i < ring.length; i++) {
        const bx = x(ring[i][0]), by = (ring[i][1] - lat) * NM_PER_DEGREE;
        const dx = bx - ax, dy = by - ay;
        const len2 = dx * dx + dy * dy;
        const t = len2 > 0 ? Math.max(0, Math.min(1, -(ax * dx + ay * dy) / len2)) : 0;
        best = Math.min(best, Math.hypot(ax + t * dx, ay + t * dy));
        ax = bx; ay = by;
      }
    }
  }
  return best;
}

/** The state an identifier names: the private-field identifiers the FAA
 *  gives out carry the state's abbreviation between or beside digits
 *  ("49ID", "CO92", "9AR9"). */
function namedState(ident) {
  const m = /^[0-9]*([A-Z]{2})[0-9]*$/.exec(ident);
  return m && /[0-9]/.test(ident) && Object.values(POSTAL).includes(m[1]) ? m[1] : null;
}

/** The atlas's boundaries: contains(lon, lat) gives the state whose
 *  boundary holds the point (or null), distance(st, lon, lat) the distance
 *  in nautical miles from the point to a state (0 inside it, Infinity for a
 *  state the atlas does not cover), nearest(lon, lat) the state whose
 *  boundary is nearest, with its distance. */
function makeBoundaries() {
  const states = loadStates();
  const byState = new Map(states.map((s) => [s.st, s]));
  const contains = (lon, lat) => {
    const s = states.find((x) => insidePolygons(x.polygons, lon, lat));
    return s ? s.st : null;
  };
  const distance = (st, lon, lat) => {
    const s = byState.get(st);
    if (!s) return Infinity;
    return insidePolygons(s.polygons, lon, lat) ? 0 : distanceToEdges(s.polygons, lon, lat);
  };
  const nearest = (lon, lat) => {
    let best = null, bestNm = Infinity;
    for (const s of states) {
      const nm = insidePolygons(s.polygons, lon, lat) ? 0 : distanceToEdges(s.polygons, lon, lat);
      if (nm < bestNm) { best = s.st; bestNm = nm; }
    }
    return { st: best, nm: bestNm };
  };
  return { contains, distance, nearest, covers: (st) => byState.has(st) };
}

/** Returns place(airport, sourceState, ident) -> { st, moved, ... }: the
 *  state file the airport goes in. The source's state holds wherever its
 *  boundary lies within TOLERANCE_NM of the airport, and where the atlas has
 *  no boundary for it (the Minor Outlying Islands). Otherwise the airport
 *  goes to the state its identifier names when that state lies within
 *  TOLERANCE_NM, else to the state that contains it, else to the state
 *  whose boundary is nearest. */
function makePlacer(bounds = makeBoundaries()) {
  return (airport, sourceSt, ident) => {
    const lon = airport.lonEast, lat = airport.lat;
    if (!bounds.covers(sourceSt)) return { st: sourceSt, moved: false };
    const sourceNm = bounds.distance(sourceSt, lon, lat);
    if (sourceNm <= TOLERANCE_NM) return { st: sourceSt, moved: false };
    const named = namedState(ident);
    if (named && named !== sourceSt && bounds.distance(named, lon, lat) <= TOLERANCE_NM) {
      return { st: named, moved: true, sourceNm, why: `its identifier names ${named}, within ${TOLERANCE_NM} NM` };
    }
    const container = bounds.contains(lon, lat);
    if (container) return { st: container, moved: true, sourceNm, why: `inside ${container}` };
    const nearest = bounds.nearest(lon, lat);
    if (nearest.st === sourceSt || nearest.nm >= sourceNm) return { st: sourceSt, moved: false, sourceNm };
    return { st: nearest.st, moved: true, sourceNm, why: `${nearest.nm.toFixed(1)} NM from ${nearest.st}, the nearest` };
  };
}

module.exports = { makeBoundaries, makePlacer, namedState, TOLERANCE_NM };
