/*
 * Binds a dataset to a provider on the main window's connection and opens it; reopening changes
 * only the select and relies on the earlier bind.
 */
#include "client/shell/Abrir_Tabela.h"

#include "client/shell/UfrmMain.h"

#include "platform/dataset/ClientDataSet.h"

void Abrir_Tabela(vx::ClientDataSet &Tabela, const QString &Modulo, const QString &Provider, const QString &Sentenca)
{
    Tabela.bind(frmMain->Conexao(), Modulo, Provider);
    Tabela.setCommandText(Sentenca);
    Tabela.open();
}

void Reabrir_Tabela(vx::ClientDataSet &Tabela, const QString &Sentenca)
{
    Tabela.close();
    Tabela.setCommandText(Sentenca);
    Tabela.open();
}
