#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

// One Internet message with an optional attachment, as handed to the SMTP server.
// Texts from data never reach a header as they are: control characters become
// blanks, and words outside ASCII are RFC 2047-encoded.
struct Mailnachricht {
  QString Absendername;     // display name of From, may be empty
  QString Absenderadresse;  // bare address
  QString Empfaengername;   // display name of To, may be empty
  QString Empfaengeradresse;
  QString Betreff;
  QString Text;                 // lines ended by CR LF
  bool QuotedPrintable = true;  // text part quoted-printable, else base64
  QString Anlagename;           // file name of the attachment; empty: none
  QByteArray Anlage;
  QDateTime Zeitpunkt;
  QByteArray Kennung;  // the Message-ID without brackets

  QByteArray Baue() const;
};

// "Name <address>" or "<address>" or "address": the address, and the name before
// the last "<" (trimmed, enclosing quotes removed).
struct Adressteile {
  QString Name;
  QString Adresse;
};
Adressteile ZerlegeAdresse(const QString& text);

// A name as it may stand in a header: control characters as blanks, then a plain
// atom run, a quoted string, or RFC 2047 encoded words.
QByteArray KopfName(const QString& name);
// A header's free text (Subject), encoded where it is not plain ASCII.
QByteArray KopfText(const QString& text);
QByteArray KodiereQuotedPrintable(const QByteArray& utf8);
