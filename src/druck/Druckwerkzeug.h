#pragma once
#include <QFont>
#include <QString>

class QPainter;

// The drawing operations of the printed documents, in a layout unit of 1/300 inch
// measured from the top-left corner of the printable area: the page looks the
// same on every printer. Text is placed with its top at the given y.
class Druckkontext {
 public:
  enum class Ausrichtung { Links, Mitte, Rechts };

  // Draws with `maler`, already begun on a paged device, on its current page.
  // Takes the scale from the device's resolution and sets the base font. The job's
  // title and its printer (or PDF file) name a page that cannot be begun.
  explicit Druckkontext(QPainter& maler, QString titel = {}, QString ziel = {}, bool pdf = false);

  // The device coordinate of a layout coordinate, rounded to the nearest pixel.
  int DruckX(int x) const;
  int DruckY(int y) const;

  // Arial, cell height 45, weight 400, not underlined.
  void Grundschrift();
  // Height of the font cell (ascent + descent) in layout units.
  void SchriftHoehe(int hoehe);
  void SchriftFett();
  void SchriftNormal();
  void Unterstreichen(bool an);
  void SetzeAusrichtung(Ausrichtung ausrichtung) { m_Ausrichtung = ausrichtung; }
  // The solid black pen 6 units wide, no fill.
  void SchwarzerStift();

  // The advance of `text` in the current font, in layout units rounded up.
  int Breite(const QString& text) const;

  void DruckeText(int x, int y, const QString& text);
  // Left-aligned at x; only the characters that end before `rechts` are drawn,
  // and nothing reaches past it or below the font cell.
  void DruckeTextBegrenzt(int x, int y, int rechts, const QString& text);
  // Left-aligned; a tab moves on to the next stop of eight average character
  // widths, counted from x = 0.
  void DruckeTextTab(int x, int y, const QString& text);
  void DruckeZahl(int x, int y, int zahl);
  void DruckeLinie(int x1, int y1, int x2, int y2);
  // Outline only, corners rounded with an ellipse of 50 x 50 units.
  void DruckeRundrechteck(int x1, int y1, int x2, int y2);
  // The product logo at the top left (x 100 .. 539, y 70 .. 257) and the top right
  // (x 1860 .. 2299) of the page, drawn in black; leaves no fill.
  void DruckeLogo();

  // Ends the page and begins the next; DruckFehler when the device refuses.
  void NeueSeite();

 private:
  void Waehle();
  // x of the text's left end for the current alignment, in device pixels.
  qreal Links(int x, const QString& text) const;
  void Zeichne(qreal links, int y, const QString& text);

  QPainter& m_Maler;
  QString m_Titel, m_Ziel;
  bool m_Pdf;
  qreal m_FaktorX, m_FaktorY;
  QFont m_Schrift;
  int m_Hoehe = 45;
  Ausrichtung m_Ausrichtung = Ausrichtung::Links;
};
