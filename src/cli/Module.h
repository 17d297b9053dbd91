#pragma once
#include <QString>
#include <variant>

// Printing and mailing live in modules of their own (druck.so and versand.so in the
// modules' folder of the installation), loaded only by a run that prints or mails:
// every other command starts without the GUI, TLS and mail libraries they bring.
// The modules take the rest from the program, which exports its symbols.

class QCoreApplication;
class Wettkampfordner;
struct Laufparameter;
struct Versandoptionen;

namespace Modul {
inline constexpr char Druck[] = "druck";
inline constexpr char Versand[] = "versand";

// druck: the application a printing run needs (a QGuiApplication), made from main's
// argc and argv; and the run's print hooks, the form and the list on the default
// printer (PDF files where there is none).
inline constexpr char Druckanwendung[] = "QelDruckanwendung";
using Druckanwendungsfunktion = QCoreApplication* (*)(int& argc, char** argv);
inline constexpr char Druckhaken[] = "QelDruckhaken";
using Druckhakenfunktion = void (*)(Laufparameter& p);

// versand: both mails of --send (what SendeArchiv promises).
inline constexpr char Sendung[] = "QelSendeArchiv";
using Sendungsfunktion = bool (*)(const Wettkampfordner& ordner, const QString& archiv, const QString& organisator,
                                  const Versandoptionen& optionen);
}  // namespace Modul

// The entry point `funktion` of the module `modul`, loaded once and kept to the end;
// else the module's path and the loader's reason, for a message.
std::variant<void*, QString> Modulfunktion(const char* modul, const char* funktion);

template <typename Funktion>
Funktion Als(void* f) {
  return reinterpret_cast<Funktion>(f);
}
