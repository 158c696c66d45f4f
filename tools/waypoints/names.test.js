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
    // AIRPORT goes before AT and OF too; no name ends on "-" or AND
    ['Portsmouth International Airport at Pease', 'PORTSMOUTH INTL AT PEASE'],
    ['Reid-Hillview Airport of Santa Clara County', 'REID-HILLVIEW'],
    ['Polk County Airport- Cornelius Moore Field', 'POLK CO'],
    ['DS Butler Farm and Airfield', 'DS BUTLER FARM'],
    ['Lakeview-Airport-Griffith Field', 'LAKEVIEW-GRIFFITH FLD'],
    ['FL-Airfield', 'FL-AIRFIELD'],
    // the short forms on either side of a hyphen
    ['Anoka County-Blaine (Janes Field) Airport', 'ANOKA CO-BLAINE'],
    ['Minneapolis\u2013Saint Paul International Airport / Wold\u2013Chamberlain Field', 'MINNEAPOLIS-ST PAUL INTL'],
    // misspellings of the source put right
    ['Bobe Hope / Hollywood Burbank Airport', 'BOB HOPE'],
    ['Northwood Municipal Airpiort - Vince Field', 'NORTHWOOD MUNI'],
    // a VOR keeps its kind, however long the place
    ['ORLANDO VORTAC', 'ORLANDO VORTAC'],
    ['OCALA REGIONAL/JI VORTAC', 'OCALA RGNL/JI VORTAC'],
    ['Somewhere Very Far Away Mountain VOR-DME', 'SOMEWHERE VERY VOR-DME'],
  ];
  for (const [source, name] of cases) assert.strictEqual(chartName(source), name, source);
});

test('a name too long keeps its place and its kind of field', () => {
  const cases = [
    // source name, source city, name
    ['Louis Armstrong New Orleans International Airport', 'New Orleans', 'NEW ORLEANS INTL'],
    ['Frederick Douglass Greater Rochester International Airport', 'Rochester', 'GREATER ROCHESTER INTL'],
    ['Cincinnati Northern Kentucky International Airport', 'Cincinnati / Covington', 'CINCINNATI KENTUCKY INTL'],
    ['Jackson-Medgar Wiley Evers International Airport', 'Jackson', 'JACKSON-MEDGAR EVERS INTL'],
    ['Petersburg James A Johnson Airport', 'Petersburg', 'PETERSBURG JOHNSON'],
    ['Milford Municipal-Ben and Judy Briscoe Field', 'Milford', 'MILFORD MUNI-BRISCOE FLD'],
    ['Atqasuk Edward Burnell Sr Memorial Airport', 'Atqasuk', 'ATQASUK BURNELL SR MEML'],
    // a run that names a place goes whole
    ['San Francisco Bay Oakland International Airport', 'Oakland', 'OAKLAND INTL'],
    ['Brownsville South Padre Island International Airport', 'Brownsville', 'BROWNSVILLE INTL'],
    ['City of Colorado Springs Municipal Airport', 'Colorado Springs', 'COLORADO SPRINGS MUNI'],
    // words after the last kind go first; a slash joins two places
    ['Midland International Air and Space Port', 'Midland', 'MIDLAND INTL'],
    ['Baltimore/Washington International Thurgood Marshall Airport', 'Baltimore', 'BALTIMORE/WASHINGTON INTL'],
    ['Kalamazoo/Battle Creek International Airport', 'Kalamazoo', 'KALAMAZOO/BATTLE CREEK'],
    // a tail after a dropped AIRPORT is a part of its own
    ['Troy Municipal Airport at N Kenneth Campbell Field', 'Troy', 'TROY MUNI'],
    // a person's name with its kind before the place stays; AND between two kinds too
    ['C David Campbell Field Corsicana Municipal Airport', 'Corsicana', 'C DAVID CAMPBELL FLD'],
    ['Round Lake Airport and Seaplane Base', 'Round Lake', 'ROUND LAKE AIRPORT'],
    // without the city in the name, the cut after the last word that fits
    ['Ted Stevens Anchorage International Airport', 'Somewhere Else', 'TED STEVENS ANCHORAGE'],
  ];
  for (const [source, city, name] of cases) assert.strictEqual(chartName(source, city), name, source);
});

test('a name is reported cut only when the short forms leave it too long', () => {
  assert.strictEqual(chartNameOf('Lakeland Linder International Airport').cut, false);
  assert.strictEqual(chartNameOf('Ted Stevens Anchorage International Airport').cut, true);
});

test('a character with no ASCII form stops the build', () => {
  assert.throws(() => chartName('Airport \u4e2d'), /no ASCII form/);
});
