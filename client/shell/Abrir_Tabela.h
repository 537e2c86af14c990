#pragma once
// Opening a dataset on the main window's connection in one call, as the windows do for
// their lookup lists, and opening one again with another select.

#include <QString>

namespace vx {
class ClientDataSet;
}

// Binds Tabela to the provider of the module on the main window's connection, makes
// Sentenca its command text and opens it.
void Abrir_Tabela(vx::ClientDataSet &Tabela, const QString &Modulo, const QString &Provider, const QString &Sentenca);

// Closes Tabela, makes Sentenca its command text and opens it again.
void Reabrir_Tabela(vx::ClientDataSet &Tabela, const QString &Sentenca);
