#pragma once
#include <QByteArray>
#include <QString>

// The product's logo for the RTF documents: a Windows metafile (without the
// placeable header, as RTF embeds it) of the block letters "QEL" as filled
// polygons, black on white, drawn in a 3990 x 1936 window.
QByteArray LogoMetafile();

// The 32 hex digits that identify the picture in the fallback for readers
// without shapes: the MD5 of the metafile, so it changes with the picture.
QString LogoKennung();
