#!/usr/bin/env node
'use strict';
// Writes the pinned NASR snapshots (the airport package's airports.json.gz
// and sources/navaids.json.gz) in the layout of the FAA's NASR CSV tables:
// APT_BASE.csv, APT_RWY.csv, APT_RWY_END.csv, NAV_BASE.csv and FRQ.csv, each with the
// cycle's EFF_DATE. No rule of the database is applied here: qelvor-data
// reads these tables exactly as it reads a pilot's download.
//
//   node nasr_csv.js --airports airports.json.gz --navaids navaids.json.gz --out DIR

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

function parseArgs(argv) {
  const args = {};
  for (let i = 2; i < argv.length; i++) {
    const name = argv[i].replace(/^--/, '');
    if (!['airports', 'navaids', 'out'].includes(name) || i + 1 >= argv.length) {
      throw new Error('usage: nasr_csv.js --airports FILE --navaids FILE --out DIR');
    }
    args[name] = argv[++i];
  }
  if (!args.airports || !args.navaids || !args.out) throw new Error('usage: nasr_csv.js --airports FILE --navaids FILE --out DIR');
  return args;
}

const readGzipJson = (file) => JSON.parse(zlib.gunzipSync(fs.readFileSync(file)).toString('utf8'));

/** A CSV field: text quoted, doubled quotes inside; a number as JavaScript
 *  writes it, which a reader parses back to the same double. */
function field(value) {
  if (value === undefined || value === null) return '';
  if (typeof value === 'number') return String(value);
  if (typeof value === 'boolean') return value ? 'Y' : 'N';
  return `"${String(value).replace(/"/g, '""')}"`;
}

function writeTable(dir, name, columns, rows) {
  const lines = [columns.map((c) => `"${c}"`).join(',')];
  for (const row of rows) lines.push(columns.map((c) => field(row[c])).join(','));
  fs.writeFileSync(path.join(dir, name), lines.join('\r\n') + '\r\n', 'utf8');
}

const effDate = (cycle) => cycle.replace(/-/g, '/');

const SITE_TYPES = {
  AIRPORT: 'A', BALLOONPORT: 'B', SEAPLANE_BASE: 'C', GLIDERPORT: 'G', HELIPORT: 'H', ULTRALIGHT: 'U',
};
const STATUS = { OPEN: 'O', CLOSED_INDEFINITELY: 'CI', CLOSED_PERMANENTLY: 'CP' };
const USE = { PUBLIC: 'PU', PRIVATE: 'PR' };

function airportTables(snapshot) {
  const date = effDate(snapshot.meta.nasrCycleDate);
  const base = [], runways = [], ends = [], frequencies = [];
  for (const a of snapshot.records) {
    const siteType = SITE_TYPES[a.facilityType];
    if (!siteType) throw new Error(`${a.faaId}: facility type ${a.facilityType} unknown`);
    base.push({
      EFF_DATE: date, SITE_TYPE_CODE: siteType, STATE_CODE: a.state, ARPT_ID: a.faaId, CITY: a.city,
      COUNTRY_CODE: a.country, ARPT_NAME: a.name, ARPT_STATUS: STATUS[a.status] || a.status,
      LAT_DECIMAL: a.lat, LONG_DECIMAL: a.lon, ELEV: a.elevationFt,
      MAG_VARN: a.magneticVariationDeg, MAG_HEMIS: a.magneticVariationDirection, ICAO_ID: a.icao,
      FACILITY_USE_CODE: USE[a.useType] || a.useType, TWR_TYPE_CODE: a.towerType,
      COUNTY_NAME: a.county, COUNTY_ASSOC_STATE: undefined, TPA: a.trafficPatternAltitudeFt,
    });
    for (const r of a.runways || []) {
      runways.push({
        EFF_DATE: date, ARPT_ID: a.faaId, STATE_CODE: a.state, RWY_ID: r.id, RWY_LEN: r.lengthFt,
        RWY_WIDTH: r.widthFt, SURFACE_TYPE_CODE: r.surfaceType,
      });
      for (const e of r.ends || []) {
        ends.push({
          EFF_DATE: date, ARPT_ID: a.faaId, STATE_CODE: a.state, RWY_ID: r.id, RWY_END_ID: e.id,
          TRUE_ALIGNMENT: e.trueHeadingDeg, RIGHT_HAND_TRAFFIC_PAT_FLAG: e.rightTraffic ? 'Y' : undefined,
          LAT_DECIMAL: e.lat, LONG_DECIMAL: e.lon, RWY_END_ELEV: e.elevationFt,
          DISPLACED_THR_LEN: e.displacedThresholdFt, TKOF_RUN_AVBL: e.toraFt, LNDG_DIST_AVBL: e.ldaFt,
        });
      }
    }
    for (const f of a.frequencies || []) {
      frequencies.push({
        EFF_DATE: date, FACILITY: a.faaId, SERVICED_FACILITY: a.faaId, SERVICED_STATE: a.state,
        FREQ: f.frequencyMhz, FREQ_USE: f.use, SECTORIZATION: f.sectorization,
      });
    }
  }
  return { base, runways, ends, frequencies };
}

const NAV_STATUS = {
  OPERATIONAL_IFR: 'OPERATIONAL IFR', OPERATIONAL_RESTRICTED: 'OPERATIONAL RESTRICTED',
  OPERATIONAL_VFR: 'OPERATIONAL VFR ONLY', SHUTDOWN: 'SHUTDOWN',
};

function navaidTable(snapshot) {
  const date = effDate(snapshot.meta.nasrCycleDate);
  return snapshot.records.map((n) => ({
    EFF_DATE: date, NAV_ID: n.identifier, NAV_TYPE: n.type.replace(/_/g, ' '), STATE_CODE: n.state,
    CITY: n.city, COUNTRY_CODE: n.country, NAV_STATUS: NAV_STATUS[n.status] || n.status, NAME: n.name,
    LAT_DECIMAL: n.lat, LONG_DECIMAL: n.lon, ELEV: n.elevationFt, MAG_VARN: n.magneticVariationDeg,
    MAG_VARN_HEMIS: n.magneticVariationDirection,
    FREQ: n.frequencyMhz !== undefined ? n.frequencyMhz : n.frequencyKhz, CHAN: n.tacanChannel,
  }));
}

function main() {
  const args = parseArgs(process.argv);
  fs.mkdirSync(args.out, { recursive: true });
  const airports = airportTables(readGzipJson(args.airports));
  writeTable(args.out, 'APT_BASE.csv', ['EFF_DATE', 'SITE_TYPE_CODE', 'STATE_CODE', 'ARPT_ID', 'CITY',
    'COUNTRY_CODE', 'ARPT_NAME', 'ARPT_STATUS', 'LAT_DECIMAL', 'LONG_DECIMAL', 'ELEV', 'MAG_VARN', 'MAG_HEMIS',
    'ICAO_ID', 'FACILITY_USE_CODE', 'TWR_TYPE_CODE', 'COUNTY_NAME', 'COUNTY_ASSOC_STATE', 'TPA'], airports.base);
  writeTable(args.out, 'APT_RWY.csv', ['EFF_DATE', 'ARPT_ID', 'STATE_CODE', 'RWY_ID', 'RWY_LEN', 'RWY_WIDTH',
    'SURFACE_TYPE_CODE'], airports.runways);
  writeTable(args.out, 'APT_RWY_END.csv', ['EFF_DATE', 'ARPT_ID', 'STATE_CODE', 'RWY_ID', 'RWY_END_ID',
    'TRUE_ALIGNMENT', 'RIGHT_HAND_TRAFFIC_PAT_FLAG', 'LAT_DECIMAL', 'LONG_DECIMAL', 'RWY_END_ELEV',
    'DISPLACED_THR_LEN', 'TKOF_RUN_AVBL', 'LNDG_DIST_AVBL'], airports.ends);
  writeTable(args.out, 'FRQ.csv', ['EFF_DATE', 'FACILITY', 'SERVICED_FACILITY', 'SERVICED_STATE', 'FREQ',
    'FREQ_USE', 'SECTORIZATION'], airports.frequencies);
  writeTable(args.out, 'NAV_BASE.csv', ['EFF_DATE', 'NAV_ID', 'NAV_TYPE', 'STATE_CODE', 'CITY', 'COUNTRY_CODE',
    'NAV_STATUS', 'NAME', 'LAT_DECIMAL', 'LONG_DECIMAL', 'ELEV', 'MAG_VARN', 'MAG_VARN_HEMIS', 'FREQ', 'CHAN'],
  navaidTable(readGzipJson(args.navaids)));
}

main();
