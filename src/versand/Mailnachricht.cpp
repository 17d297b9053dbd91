/*
 * Splits address texts and builds a complete mail as bytes: headers, a text part and, if there is
 * an attachment name, a multipart body around both. Baue puts the parts together; KopfName,
 * KopfText and Parameter bring values into a form a header can carry, while KodiereQuotedPrintable
 * and Base64Zeilen encode the bodies. The encoders keep lines short and their output in ASCII, so
 * the result does not depend on what a mail server does with 8-bit text.
 */
#include "versand/Mailnachricht.h"

#include <QRandomGenerator>

namespace {

// A line break in a name or subject would end the header early, so control characters become
// blanks.
QString OhneSteuerzeichen(const QString& s) {
  QString r = s;
  for (QChar& c : r)
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
  return r;
}

bool NurAscii(const QString& s) {
  for (const QChar c : s)
    if (c.unicode() < 32 || c.unicode() > 126) return false;
  return true;
}

// Encoded words of at most 75 characters, split between whole characters.
QByteArray Kodierte(const QString& text) {
  QByteArray aus;
  QString stueck;
  auto fertig = [&] {
    // Separate words are joined by a folded line; readers drop that break when they decode.
    if (stueck.isEmpty()) return;
    if (!aus.isEmpty()) aus += "\r\n ";
    aus += "=?UTF-8?B?" + stueck.toUtf8().toBase64() + "?=";
    stueck.clear();
  };
  for (int i = 0; i < text.size(); ++i) {
    QString zeichen = text.mid(i, 1);
    // Takes both halves of a surrogate pair, since half a pair has no valid UTF-8.
    if (text[i].isHighSurrogate() && i + 1 < text.size()) zeichen = text.mid(i++, 2);
    // 45 bytes give 60 base64 characters, with the 12 of the frame 72, which stays below 75.
    if ((stueck + zeichen).toUtf8().size() > 45) fertig();
    stueck += zeichen;
  }
  fertig();
  return aus;
}

QByteArray Base64Zeilen(const QByteArray& daten) {
  const QByteArray b = daten.toBase64();
  QByteArray aus;
  // Room for two bytes of line end per row: 100 bytes give 136 characters in rows of 76 and 60, so
  // 140 in all.
  aus.reserve(b.size() + b.size() / 76 * 2 + 2);
  for (qsizetype i = 0; i < b.size(); i += 76) aus += b.mid(i, 76) + "\r\n";
  return aus;
}

// A parameter value (file name) as a quoted string, or RFC 2231 for other characters.
QByteArray Parameter(const char* name, const QString& wert) {
  // "Liste 1.pdf" becomes name="Liste 1.pdf", while "Übersicht.pdf" becomes
  // name*=UTF-8''%C3%9Cbersicht.pdf. Quotes and backslashes also take the second form, which saves
  // escaping them.
  bool schlicht = NurAscii(wert);
  for (const QChar c : wert)
    if (c == u'"' || c == u'\\') schlicht = false;
  if (schlicht) return QByteArray(name) + "=\"" + wert.toLatin1() + "\"";
  return QByteArray(name) + "*=UTF-8''" + wert.toUtf8().toPercentEncoding();
}

}  // namespace

Adressteile ZerlegeAdresse(const QString& text) {
  const QString t = text.trimmed();
  // The last "<" counts, so one inside the name does no harm. Without any, the whole text is the
  // address; without a ">", the address runs to the end.
  const qsizetype auf = t.lastIndexOf(u'<');
  if (auf < 0) return {QString(), t};
  qsizetype zu = t.indexOf(u'>', auf);
  if (zu < 0) zu = t.size();
  QString name = t.left(auf).trimmed();
  if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) name = name.mid(1, name.size() - 2);
  return {name, t.mid(auf + 1, zu - auf - 1).trimmed()};
}

QByteArray KopfName(const QString& roh) {
  const QString name = OhneSteuerzeichen(roh).simplified();
  if (name.isEmpty()) return {};
  // Tested first, so that the letter test below meets only ASCII letters.
  if (!NurAscii(name)) return Kodierte(name);
  static const QString Atomzeichen = QStringLiteral("!#$%&'*+-/=?^_`{|}~ ");
  bool atome = true;
  // "Hans Meyer" passes as it is; the comma in "Meyer, Hans" would separate two addresses, so that
  // name is quoted.
  for (const QChar c : name)
    if (!c.isLetterOrNumber() && !Atomzeichen.contains(c)) atome = false;
  if (atome) return name.toLatin1();
  QByteArray q = name.toLatin1();
  // Backslashes first, or those added for the quotes would be doubled.
  q.replace("\\", "\\\\").replace("\"", "\\\"");
  return "\"" + q + "\"";
}

QByteArray KopfText(const QString& roh) {
  const QString text = OhneSteuerzeichen(roh);
  return NurAscii(text) ? text.toLatin1() : Kodierte(text);
}

QByteArray KodiereQuotedPrintable(const QByteArray& utf8) {
  QByteArray aus;
  int spalte = 0;
  auto setze = [&](const QByteArray& s) {
    // 75 leaves room for the "=" of a soft break, which makes 76. An escape comes as one piece and
    // is never split.
    if (spalte + s.size() > 75) {
      aus += "=\r\n";
      spalte = 0;
    }
    aus += s;
    spalte += int(s.size());
  };
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
      // a blank at the line's end would be lost on the way
      if (aus.endsWith(' ') || aus.endsWith('\t')) {
        const char letztes = aus.back();
        aus.chop(1);
        --spalte;
        // "Hi " before a line end becomes "Hi=20"; going through setze keeps the length limit, as
        // the escape is two characters longer.
        setze(letztes == ' ' ? "=20" : "=09");
      }
      aus += "\r\n";
      spalte = 0;
      ++i;
    } else if ((c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t') {
      setze(QByteArray(1, char(c)));
    } else {
      // Takes in "=" itself, bytes above 126 and a lone CR or LF: "ü" becomes "=C3=BC".
      setze("=" + QByteArray(1, char(c)).toHex().toUpper());
    }
  }
  return aus;
}

QByteArray Mailnachricht::Baue() const {
  // "=_" occurs in neither encoding, since quoted-printable writes "=" as "=3D" and base64 has no
  // "_"; the boundary cannot turn up in a body.
  const QByteArray grenze = "=_QEL_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
  QByteArray m;
  auto adresse = [](const QString& name, const QString& adr) {
    const QByteArray n = KopfName(name);
    const QByteArray a = "<" + OhneSteuerzeichen(adr).toUtf8() + ">";
    return n.isEmpty() ? a : n + " " + a;
  };
  m += "From: " + adresse(Absendername, Absenderadresse) + "\r\n";
  m += "To: " + adresse(Empfaengername, Empfaengeradresse) + "\r\n";
  m += "Date: " + Zeitpunkt.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
  m += "Message-ID: <" + Kennung + ">\r\n";
  m += "Subject: " + KopfText(Betreff) + "\r\n";
  m += "MIME-Version: 1.0\r\n";
  const QByteArray textteil =
      "Content-Type: text/plain; charset=UTF-8\r\n" +
      (QuotedPrintable ? "Content-Transfer-Encoding: quoted-printable\r\n\r\n" + KodiereQuotedPrintable(Text.toUtf8())
                       : "Content-Transfer-Encoding: base64\r\n\r\n" + Base64Zeilen(Text.toUtf8()));
  // The name decides, not the bytes: an empty file is still attached, while bytes without a name
  // are left out.
  if (Anlagename.isEmpty()) {
    m += textteil;
    return m;
  }
  m += "Content-Type: multipart/mixed; boundary=\"" + grenze + "\"\r\n\r\n";
  m += "This is a multi-part message in MIME format.\r\n";
  m += "--" + grenze + "\r\n" + textteil;
  // the line break before a boundary belongs to the boundary, not to the text
  m += "\r\n--" + grenze + "\r\n";
  const bool zip = Anlagename.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive);
  m += QByteArray("Content-Type: ") + (zip ? "application/zip; " : "application/octet-stream; ") +
       Parameter("name", Anlagename) + "\r\n";
  m += "Content-Transfer-Encoding: base64\r\n";
  m += "Content-Disposition: attachment; " + Parameter("filename", Anlagename) + "\r\n\r\n";
  m += Base64Zeilen(Anlage);
  m += "\r\n--" + grenze + "--\r\n";
  return m;
}
