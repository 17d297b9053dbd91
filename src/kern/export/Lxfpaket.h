#pragma once
#include <QByteArray>
#include <QString>

// A ".lxf": a zip archive in memory holding the one Lenex document `inhalt` under
// `name`, deflated, dated now.
QByteArray PackeLxf(const QString& name, const QByteArray& inhalt);
