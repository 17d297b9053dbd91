// The time conversions. Any text goes through all four without harm (ZeitInSatz may
// refuse it with ZeitFehler); the digits of a complete time field give a time text
// that gives the same digits back and survives storing and reading.
#include "Fuzzhilfe.h"
#include "kern/common/Zeiten.h"

namespace {

void BeliebigerText(const QString& text, bool mitStunden) {
  QString t = text;
  ZeitZuZiffern(t, mitStunden);
  t = text;
  ZiffernZuZeit(t, mitStunden);
  try {
    ZeitAusSatz(ZeitInSatz(text, mitStunden), mitStunden);
  } catch (const ZeitFehler&) {
  }
  ZeitAusSatz(text, mitStunden);
}

void Ziffern(const uint8_t* daten, size_t groesse, bool mitStunden) {
  const size_t pflicht = mitStunden ? 7 : 5;
  if (groesse < pflicht) return;
  const size_t anzahl = groesse > pflicht ? pflicht + 1 : pflicht;
  QString ziffern;
  for (size_t i = 0; i < anzahl; ++i) ziffern += QLatin1Char(char('0' + daten[i] % 10));
  QString zeit = ziffern;
  ZiffernZuZeit(zeit, mitStunden);
  Fuzz::Verlange(zeit.size() == NullZeittext(mitStunden).size(), "a time text has the variant's length");
  QString zurueck = zeit;
  ZeitZuZiffern(zurueck, mitStunden);
  // a sixth (eighth) digit that is a leading "0" is shown as a blank and not given back
  const QString erwartet = anzahl > pflicht && ziffern.startsWith(QLatin1Char('0')) ? ziffern.mid(1) : ziffern;
  Fuzz::Verlange(zurueck == erwartet, "a time text gives back the digits it was made of");
  const QString satz = ZeitInSatz(zeit, mitStunden);
  Fuzz::Verlange(satz.size() == 8, "a stored time has 8 characters");
  Fuzz::Verlange(ZeitAusSatz(satz, mitStunden) == zeit, "a stored time reads back as the time text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse < 1) return 0;
  const bool mitStunden = daten[0] & 1;
  if (daten[0] & 2)
    Ziffern(daten + 1, groesse - 1, mitStunden);
  else
    BeliebigerText(QString::fromUtf8(reinterpret_cast<const char*>(daten + 1), qsizetype(groesse - 1)), mitStunden);
  return 0;
}
