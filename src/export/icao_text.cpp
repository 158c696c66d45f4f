#include "export/icao_text.h"

#include "export/export_error.h"

namespace qelvor::exporting {

using namespace icao;

std::string IcaoFreeText(const std::string& text, const std::string& name) {
  const std::string words = Upper(Trimmed(text));
  for (char c : words)
    if (!IsAlnum(c) && c != ' ')
      throw ExportError(name + ": " + Quoted(std::string(1, c)) +
                        " cannot stand in the message; letters, digits and blanks only");
  if (words.size() > kIcaoFreeTextLimit)
    throw ExportError(name + " has " + std::to_string(words.size()) +
                      " characters; the message takes at most " +
                      std::to_string(kIcaoFreeTextLimit));
  return words;
}

}  // namespace qelvor::exporting
