#pragma once
#include <QString>

// "host[:port]" of the settings: the host, and the port given or the default of
// the security (587 STARTTLS, 465 TLS, 25 plain). Port 0 and an empty host mean
// the text is no usable server: only letters, digits, "." and "-" make a host,
// or an IPv6 address in brackets, so that nothing else reaches the URL.
struct Smtpserver {
  QString Host;
  int Port = 0;
  bool Gueltig() const { return !Host.isEmpty() && Port > 0; }
};

int Standardport(int sicherheit);
Smtpserver ZerlegeServer(const QString& text, int sicherheit);
// The settings' text for host and port: the port only when it is not the default.
QString ServerText(const QString& host, int port, int sicherheit);
