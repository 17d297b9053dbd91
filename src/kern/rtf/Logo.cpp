/*
 * Draws the logo by writing a Windows metafile byte by byte. Records are appended one after
 * another while the size of the largest is noted; the header, which needs that size and the total,
 * is made afterwards and put in front. The picture is built once and then shared, and its
 * identifier is a hash of those bytes.
 */
#include "kern/rtf/Logo.h"

#include <QCryptographicHash>
#include <QList>
#include <QPoint>

namespace {

// Writes metafile records: sizes in 16-bit words, numbers little-endian.
class Metafile {
 public:
  void Satz(quint16 funktion, const QList<qint16>& parameter) {
    // The size counts itself (two words) and the function number (one): a SelectObject with one
    // parameter is 4 words.
    const quint32 worte = 3 + parameter.size();
    m_Groesster = std::max(m_Groesster, worte);
    Wort32(worte);
    Wort(funktion);
    for (qint16 p : parameter) Wort(static_cast<quint16>(p));
  }

  QByteArray Fertig(quint16 objekte) {
    // Written before the header is made, because its 3 words belong to the total.
    Satz(0x0000, {});  // end of file
    QByteArray kopf;
    auto w16 = [&](quint16 w) { kopf.append(char(w & 0xff)).append(char(w >> 8)); };
    auto w32 = [&](quint32 w) {
      w16(w & 0xffff);
      w16(w >> 16);
    };
    w16(1);       // in memory
    w16(9);       // header words
    w16(0x0300);  // version
    w32(static_cast<quint32>(9 + m_Daten.size() / 2));
    w16(objekte);
    w32(m_Groesster);
    w16(0);
    return kopf + m_Daten;
  }

 private:
  void Wort(quint16 w) { m_Daten.append(char(w & 0xff)).append(char(w >> 8)); }
  void Wort32(quint32 w) {
    Wort(w & 0xffff);
    Wort(w >> 16);
  }
  QByteArray m_Daten;
  quint32 m_Groesster = 3;
};

QList<qint16> Punkte(const QList<QPoint>& punkte) {
  QList<qint16> p;
  // Points go x first, unlike the window size and the rectangle, whose records take y before x.
  for (const QPoint& q : punkte) p << qint16(q.x()) << qint16(q.y());
  return p;
}

QByteArray Erzeuge() {
  enum : quint16 {
    SetMapMode = 0x0103,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetPolyFillMode = 0x0106,
    CreateBrush = 0x02FC,
    CreatePen = 0x02FA,
    SelectObject = 0x012D,
    Rectangle = 0x041B,
    Polygon = 0x0324,
    PolyPolygon = 0x0538
  };
  Metafile m;
  m.Satz(SetMapMode, {8});  // anisotropic: the reader scales the window to the goal size
  m.Satz(SetWindowOrg, {0, 0});
  m.Satz(SetWindowExt, {1936, 3990});
  m.Satz(CreateBrush, {0, qint16(0xffff), 0x00ff, 0});  // object 0: white
  m.Satz(SelectObject, {0});
  // Objects are numbered in order of creation, so another Create record in between would shift the
  // numbers that SelectObject uses.
  m.Satz(CreatePen, {5, 0, 0, 0, 0});  // object 1: no outline
  m.Satz(SelectObject, {1});
  m.Satz(Rectangle, {1936, 3990, 0, 0});
  m.Satz(CreateBrush, {0, 0, 0, 0});  // object 2: black
  m.Satz(SelectObject, {2});
  m.Satz(SetPolyFillMode, {1});  // alternate: the inner ring of the Q stays white

  // Q: a bevelled ring with its tail.
  const QList<QPoint> aussen{{450, 200},   {1050, 200}, {1300, 450}, {1300, 1486},
                             {1050, 1736}, {450, 1736}, {200, 1486}, {200, 450}};
  const QList<QPoint> innen{{600, 500},  {900, 500},  {1000, 600}, {1000, 1336},
                            {900, 1436}, {600, 1436}, {500, 1336}, {500, 600}};
  // Number of polygons, points in each, then all points; the counts must match the lists.
  m.Satz(PolyPolygon, QList<qint16>{2, 8, 8} + Punkte(aussen) + Punkte(innen));
  const QList<QPoint> schwanz{{800, 1200}, {1050, 1200}, {1400, 1800}, {1150, 1800}};
  // A record of its own: inside the PolyPolygon the part over the ring would be counted twice and
  // turn white.
  m.Satz(Polygon, QList<qint16>{4} + Punkte(schwanz));
  // E
  const QList<QPoint> e{{1550, 200},  {2650, 200},  {2650, 500},  {1850, 500},  {1850, 818},  {2450, 818},
                        {2450, 1118}, {1850, 1118}, {1850, 1436}, {2650, 1436}, {2650, 1736}, {1550, 1736}};
  m.Satz(Polygon, QList<qint16>{12} + Punkte(e));
  // L
  const QList<QPoint> l{{2900, 200}, {3200, 200}, {3200, 1436}, {3800, 1436}, {3800, 1736}, {2900, 1736}};
  m.Satz(Polygon, QList<qint16>{6} + Punkte(l));
  return m.Fertig(3);  // the player frees the three objects at the end
}

}  // namespace

QByteArray LogoMetafile() {
  static const QByteArray bytes = Erzeuge();
  return bytes;
}

QString LogoKennung() {
  static const QString kennung =
      QString::fromLatin1(QCryptographicHash::hash(LogoMetafile(), QCryptographicHash::Md5).toHex());
  return kennung;
}
