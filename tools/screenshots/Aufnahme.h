#pragma once
#include <QList>
#include <QString>
#include <functional>

class QWidget;
class Wettkampfordner;

// One picture of the screenshot run. `baue` builds its window in the language
// Programm::Sprache on the demo competition (Aufnahme::Demo(), its header read;
// the scaling factor is that of the screen) and returns it; the run
// shows it, saves NAME-D.png, NAME-E.png, NAME-F.png and deletes it. Return
// nullptr to skip a language. Registered by a static object in the file of
// the window:
//
//   static const Aufnahme about("about-info", [] { auto* a = new TAboutBoxTrans; a->Scalieren(); return a; });
struct Aufnahme {
  using Baue = std::function<QWidget*()>;
  Aufnahme(const char* name, Baue baue);

  struct Eintrag {
    QString name;
    Baue baue;
  };
  static QList<Eintrag>& Alle();
  // The demo competition every window is built on, opened by the run.
  static Wettkampfordner& Demo();
};
