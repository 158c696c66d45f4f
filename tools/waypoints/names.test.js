'use strict';
// The name rules on the source names that show each of them:
//
//   node --test tools/waypoints/

const test = require('node:test');
const assert = require('node:assert');
const { chartName, chartNameOf } = require('./names');

test('names take the chart style', () => {
  const cases = [
    // short forms, AIRPORT dropped, upper case
    ['Tampa International Airport', 'TAMPA INTL'],
    ['Orlando Executive Airport', 'ORLANDO EXEC'],
    ['Kenai Municipal Seaplane Base', 'KENAI MUNI SPB'],
    ['Biggs Army Air Field (Fort Bliss)', 'BIGGS AAF (FORT BLISS)'],
    ['Skyline Airpark', 'SKYLINE AIRPARK'],
    // periods and quotes dropped, blanks single
    ['John F. Kennedy International Airport', 'JOHN F KENNEDY INTL'],
    ['R.V. Stewart Field', 'R V STEWART FLD'],
    ['Fly "N" K Airport', 'FLY N K'],
    ['Cedar & Sky  Fly in Ranch Airport', 'CEDAR & SKY FLY IN RANCH'],
    // AIRPORT stays where it is all there is, or where a joining word follows
    ['Airport', 'AIRPORT'],
    ["Mark's Park & Airfield", "MARK'S PARK"],
    ['Round Lake Airport and Seaplane Base', 'ROUND LAKE AIRPORT'],
    // a slash without blanks joins two places; with blanks it starts a part
    ['Baltimore/Washington International Thurgood Marshall Airport', 'BALTIMORE/WASHINGTON INTL'],
    ['Killeen Regional Airport / Robert Gray Army Airfield', 'KILLEEN RGNL'],
    ['Yuma International Airport / Marine Corps Air Station Yuma', 'YUMA INTL/MCAS YUMA'],
    // a part that does not fit whole goes whole; no joining word at the end
    ['Prescott Regional Airport - Ernest A. Love Field', 'PRESCOTT RGNL'],
    ['Morris Municipal Airport Charlie Schmidt Field', 'MORRIS MUNI'],
    ['Jacksonville Naval Air Station (Towers Field)', 'JACKSONVILLE NAS'],
    ['Gone With the Wind Airport', 'GONE WITH THE WIND'],
    ['Las Arenas Earth and Sky Observatory Airport', 'LAS ARENAS EARTH AND SKY'],
    ['Supercalifragilisticexpialidociousness Field', 'SUPERCALIFRAGILISTICEXPIA'],
    // a VOR keeps its kind, however long the place
    ['ORLANDO VORTAC', 'ORLANDO VORTAC'],
    ['OCALA REGIONAL/JI VORTAC', 'OCALA RGNL/JI VORTAC'],
    ['Somewhere Very Far Away Mountain VOR-DME', 'SOMEWHERE VERY VOR-DME'],
  ];
  for (const [source, name] of cases) assert.strictEqual(chartName(source), name, source);
});

test('a name is reported cut only when the short forms leave it too long', () => {
  assert.strictEqual(chartNameOf('Lakeland Linder International Airport').cut, false);
  assert.strictEqual(chartNameOf('Ted Stevens Anchorage International Airport').cut, true);
});

test('a character with no ASCII form stops the build', () => {
  assert.throws(() => chartName('Airport \u4e2d'), /no ASCII form/);
});
