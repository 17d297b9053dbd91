#pragma once
#include <QPixmap>

// The four symbols of the message dialog, drawn here.
enum class Symbol { Hand, Auskunft, Fragezeichen, Ausrufezeichen };

QPixmap ZeichneSymbol(Symbol symbol);
