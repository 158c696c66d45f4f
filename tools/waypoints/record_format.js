'use strict';
// How one waypoint becomes the eight comma-separated texts of a state file
// line. Kept apart from the generator so that the rules can be read (and
// checked) in one place; the name's rules are in names.js.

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

module.exports = { degreesMinutes, variationText, frequencyText, recordLine };
