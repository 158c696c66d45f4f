'use strict';
// How one waypoint becomes the eight comma-separated texts of a state file
// line. Kept apart from the generator so that the rules can be read (and
// checked) in one place.

// Characters outside plain ASCII that occur in the source names. The state
// files are read as single bytes and shown on a code-page-437 screen, so the
// names are kept to ASCII: accents are dropped, dashes and quotes flattened.
const ASCII_REPLACEMENTS = new Map([
  ['\u2010', '-'], ['\u2011', '-'], ['\u2012', '-'], ['\u2013', '-'], ['\u2014', '-'],
  ['\u2018', "'"], ['\u2019', "'"], ['\u02bb', "'"], ['\u02bc', "'"], ['\u00b4', "'"],
  ['\u201c', "'"], ['\u201d', "'"],
  ['\u00df', 'ss'], ['\u00e6', 'ae'], ['\u00c6', 'AE'], ['\u00f8', 'o'], ['\u00d8', 'O'],
  ['\u0142', 'l'], ['\u0141', 'L'], ['\u00a0', ' '],
]);

/** Name text for a record: ASCII only, commas replaced by a blank, no
 *  leading or trailing blanks, letter case as given. A leading double quote
 *  would make the reader take the field as a quoted text, so it becomes an
 *  apostrophe. Throws on a character it cannot turn into ASCII. */
function cleanName(raw) {
  let out = '';
  for (const ch of raw.normalize('NFD')) {
    const code = ch.codePointAt(0);
    if (code >= 0x300 && code <= 0x36f) continue; // combining accent
    if (code >= 0x20 && code < 0x7f) { out += ch; continue; }
    const repl = ASCII_REPLACEMENTS.get(ch);
    if (repl === undefined) {
      throw new Error(`no ASCII form for U+${code.toString(16)} in name "${raw}"`);
    }
    out += repl;
  }
  out = out.replace(/,/g, ' ').trim();
  if (out.startsWith('"')) out = "'" + out.slice(1);
  return out;
}

/** Whole degrees and minutes (two decimals) of a coordinate in decimal
 *  degrees, as the two field texts. A negative value carries the sign on
 *  both texts (minutes of 0 are written "0.00"), so that degrees plus
 *  minutes / 60 gives the value back. Rounds to 0.01 minute, half up. */
function degreesMinutes(value) {
  const hundredths = Math.round(Math.abs(value) * 6000);
  const negative = value < 0 && hundredths !== 0;
  const degrees = Math.floor(hundredths / 6000);
  const rest = hundredths % 6000;
  const minutes = `${Math.floor(rest / 100)}.${String(rest % 100).padStart(2, '0')}`;
  const sign = negative ? '-' : '';
  return [sign + String(degrees), (negative && rest !== 0 ? '-' : '') + minutes];
}

/** Variation text from a declination in degrees east positive (as the
 *  magnetic model gives it, 0.01 degree steps): whole degrees, west
 *  positive, halves rounded away from zero, never "-0". */
function variationText(declinationEast) {
  const west = -Math.round(declinationEast * 100);
  const whole = Math.sign(west) * Math.floor((Math.abs(west) + 50) / 100);
  return whole === 0 ? '0' : String(whole);
}

/** Frequency text from a navaid frequency in 10 kHz units (11220 = 112.20
 *  MHz): MHz with the fewest decimals that show it, at least one. */
function frequencyText(tenKilohertz) {
  const mhz = Math.floor(tenKilohertz / 100);
  const frac = tenKilohertz % 100;
  if (frac % 10 === 0) return `${mhz}.${frac / 10}`;
  return `${mhz}.${String(frac).padStart(2, '0')}`;
}

/** The file line for a record, carriage return and line feed included. */
function recordLine(r) {
  const fields = [r.ident, r.name, ...degreesMinutes(r.lat), ...degreesMinutes(-r.lonEast),
    r.variation, r.frequency];
  return fields.join(',') + '\r\n';
}

module.exports = { cleanName, degreesMinutes, variationText, frequencyText, recordLine };
