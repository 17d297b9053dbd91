/*
 * Splits the server text of the settings into host and port and joins them again, with
 * Standardport as the default both ways.
 */
#include "versand/Smtpserver.h"

#include <QRegularExpression>

#include "versand/Mailmaschine.h"

int Standardport(int sicherheit) {
  switch (sicherheit) {
    case Mailmaschine::Tls: return 465;
    case Mailmaschine::Klartext: return 25;
    default: return 587;
  }
}

Smtpserver ZerlegeServer(const QString& text, int sicherheit) {
  static const QRegularExpression muster(
      QStringLiteral(R"(^(?:([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)|\[([0-9A-Fa-f:.]+)\])(?::([0-9]{1,5}))?$)"));
  const QRegularExpressionMatch m = muster.match(text.trimmed());
  if (!m.hasMatch()) return {};
  Smtpserver s;
  // The brackets are not part of the capture and are put back: "[::1]:25" gives Host "[::1]" and
  // Port 25.
  s.Host = m.captured(1).isEmpty() ? QLatin1Char('[') + m.captured(2) + QLatin1Char(']') : m.captured(1);
  const int port = m.captured(3).isEmpty() ? Standardport(sicherheit) : m.captured(3).toInt();
  // Five digits can exceed a port: "localhost:70000" keeps its host but gets Port 0, so Gueltig()
  // is false.
  s.Port = port >= 1 && port <= 65535 ? port : 0;
  return s;
}

QString ServerText(const QString& host, int port, int sicherheit) {
  if (host.isEmpty() || port == Standardport(sicherheit)) return host;
  return host + QLatin1Char(':') + QString::number(port);
}
