#pragma once
// The groups the surface reports and the terminal forecasts write alike:
// the wind, the prevailing visibility, present or forecast weather and the
// sky, each decoded from its text as the published code forms give them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelvor::briefing {

struct SurfaceWind {
  std::optional<int> directionDeg;  // true; nullopt for VRB
  int speedKt = 0;                  // 0 with direction 0: calm (00000KT)
  std::optional<int> gustKt;
  std::optional<int> variableFromDeg, variableToDeg;  // the 280V350 sector
  bool Calm() const { return speedKt == 0 && !gustKt; }
};

struct Visibility {
  double statuteMiles = 0;
  bool lessThan = false;  // M1/4SM
  bool moreThan = false;  // P6SM, 9999 m, CAVOK
  std::string text;       // as written, "1 1/2SM"
};

struct WeatherGroup {
  std::string intensity;   // "-", "+", "VC" or empty (moderate)
  std::string descriptor;  // MI PR BC DR BL SH TS FZ or empty
  std::vector<std::string> phenomena;  // RA, SN, BR ...
  std::string text;        // as written, "-SHRA"
};

enum class Cover { Few, Scattered, Broken, Overcast, VerticalVisibility, Clear };

struct SkyLayer {
  Cover cover = Cover::Clear;
  std::optional<int> baseFt;  // above the field; unknown for "///"
  std::string cloud;          // CB or TCU
};

/// The lowest broken or overcast layer or vertical visibility: the
/// ceiling, feet above the field; nullopt when there is none.
std::optional<int> Ceiling(const std::vector<SkyLayer>& sky);

std::optional<SurfaceWind> ReadWind(std::string_view group);  // 27008G18KT, VRB03KT, 05MPS
/// 280V350 into the wind's sector; false when it is no such group.
bool ReadVariableSector(std::string_view group, SurfaceWind& wind);
/// The visibility at tokens[i] (and tokens[i + 1] for "1 1/2SM"); the
/// number of tokens used, 0 when there is none.
std::size_t ReadVisibility(const std::vector<std::string_view>& tokens, std::size_t i,
                           Visibility& visibility);
std::optional<WeatherGroup> ReadWeather(std::string_view group);
std::optional<SkyLayer> ReadSky(std::string_view group);

/// A report of a product's text, its lines joined by single blanks.
struct ReportText {
  int line = 0;  // where it starts, from 1
  std::string text;
};

/// The reports of a text as the official products print them: a report
/// starts on a line that begins with its station and day-time group
/// (KORL 051753Z), after the words of `kinds` (METAR, TAF AMD) when they
/// are there; the words alone on a line go before the next report. Every
/// other line goes on with the report before it, until an "=" ends it. A
/// bulletin's heading (FTUS42 KMLB 051730) ends the report before it, and
/// lines before the first report are left aside.
std::vector<ReportText> SplitReports(std::string_view text, const std::vector<std::string_view>& kinds);

/// A station identifier: four letters and digits, the first a letter.
bool IsStation(std::string_view token);
/// DDHHMMZ, day 1 to 31, 00 to 24 hours, 00 to 59 minutes.
bool ReadDayTime(std::string_view token, int& day, int& hour, int& minute);

/// The text split at blanks, tabs and line ends.
std::vector<std::string_view> Tokens(std::string_view text);

bool AllDigits(std::string_view text);
int Number(std::string_view digits);  // digits only, at most 9 of them

/// A cover as the reports write it: FEW, SCT, BKN, OVC, VV; CLR for a clear sky.
const char* CoverCode(Cover cover);

}  // namespace qelvor::briefing
