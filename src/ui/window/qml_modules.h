// Included once by each program that shows the UI: links the three static
// QML modules of the program into it.
#pragma once

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(PivomarkStatePlugin)
Q_IMPORT_QML_PLUGIN(PivomarkThemePlugin)
Q_IMPORT_QML_PLUGIN(PivomarkPlugin)
