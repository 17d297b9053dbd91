/*
 * Builds the log character by character: every text goes through StatusZeichen, which filters,
 * wraps and ends lines.
 */
#include "versand/Statuslog.h"

#include "versand/Mailmaschine.h"

void Statuslog::StatusZeichen(QChar c) {
  if (c == u'\r') return;
  if (c == u'\n') {
    // Called before the new line is appended, so Zeilen() still ends with the finished line.
    if (!m_Zeilen.isEmpty() && ZeileBeendet) ZeileBeendet(m_Zeilen.last());
    m_Zeilen.append(QString());
    return;
  }
  if (m_Zeilen.isEmpty()) m_Zeilen.append(QString());
  // The 256th character of a line first ends it like a line feed, callback included.
  if (m_Zeilen.last().size() >= MaxZeichen) StatusZeichen(u'\n');
  m_Zeilen.last() += c.unicode() >= 32 && c.unicode() <= 126 ? c : QChar(u' ');
}

void Statuslog::StatusText(const QString& s) {
  for (const QChar c : s) StatusZeichen(c);
}

void Statuslog::StatusZeile(const QString& s) {
  StatusText(s);
  StatusZeichen(u'\n');
}

void Statuslog::StatusFehler(int code, const Mailmaschine& maschine) {
  if (code >= 0) return;
  QString text;
  if (maschine.seeErrorText(0, code, text, 120) > 0) StatusZeile(text);
  StatusZeile(QString::asprintf("SEE error %d.", code));
}
