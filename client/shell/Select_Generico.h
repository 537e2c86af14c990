#pragma once
// The generic selects: a SQL text composed by the client, wrapped as "sentenca_sql" in a
// command of one module, and the reply handed back as a row, a value or the raw text; and
// the generic pick list over a raw reply.

#include <QString>
#include <QStringList>

// The columns of the first reply row, in select-list order; empty when there is no row.
using Vetor_Dinamico_Padrao = QStringList;

// Objeto_COM is the routing name of the module: "Geral_COM", "SCE_COM", ..., "SVD_COM",
// matched exactly; a name that matches none sends nothing and reads as an empty reply.
// A reply that is not empty but holds no "item" raises an error with the server's text.
Vetor_Dinamico_Padrao Select_Generico_Linha(const QString &Sentenca_SQL, const QString &Comando, const QString &Objeto_COM);
QString Select_Generico_Valor(const QString &Sentenca_SQL, const QString &Comando, const QString &Objeto_COM);
QString Select_Generico_XML(const QString &Sentenca_SQL, const QString &Comando, const QString &Objeto_COM);

Vetor_Dinamico_Padrao Select_Generico_Linha_Geral(const QString &Sentenca_SQL);
Vetor_Dinamico_Padrao Select_Generico_Linha_SCE(const QString &Sentenca_SQL);
Vetor_Dinamico_Padrao Select_Generico_Linha_SCO(const QString &Sentenca_SQL);
Vetor_Dinamico_Padrao Select_Generico_Linha_SCQ(const QString &Sentenca_SQL);
Vetor_Dinamico_Padrao Select_Generico_Linha_SCT(const QString &Sentenca_SQL);
Vetor_Dinamico_Padrao Select_Generico_Linha_SFA(const QString &Sentenca_SQL);
Vetor_Dinamico_Padrao Select_Generico_Linha_SFI(const QString &Sentenca_SQL);
Vetor_Dinamico_Padrao Select_Generico_Linha_SLF(const QString &Sentenca_SQL);
Vetor_Dinamico_Padrao Select_Generico_Linha_SPR(const QString &Sentenca_SQL);
Vetor_Dinamico_Padrao Select_Generico_Linha_SVD(const QString &Sentenca_SQL);

QString Select_Generico_Valor_Geral(const QString &Sentenca_SQL);
QString Select_Generico_Valor_SCE(const QString &Sentenca_SQL);
QString Select_Generico_Valor_SCO(const QString &Sentenca_SQL);
QString Select_Generico_Valor_SCQ(const QString &Sentenca_SQL);
QString Select_Generico_Valor_SCT(const QString &Sentenca_SQL);
QString Select_Generico_Valor_SFA(const QString &Sentenca_SQL);
QString Select_Generico_Valor_SFI(const QString &Sentenca_SQL);
QString Select_Generico_Valor_SLF(const QString &Sentenca_SQL);
QString Select_Generico_Valor_SPR(const QString &Sentenca_SQL);
QString Select_Generico_Valor_SVD(const QString &Sentenca_SQL);

QString Select_Generico_XML_Geral(const QString &Sentenca_SQL);
QString Select_Generico_XML_SCO(const QString &Sentenca_SQL);
QString Select_Generico_XML_SCQ(const QString &Sentenca_SQL);
QString Select_Generico_XML_SFA(const QString &Sentenca_SQL);
QString Select_Generico_XML_SVD(const QString &Sentenca_SQL);

// Shows the rows of a raw reply in TfrmProcura_Generica; Codigo and Descricao get the
// double-clicked item's "codigo" and "descricao" (both empty when nothing was chosen). A reply
// whose items lack either column opens no window: it is reported as a caller fault
// (vx::reportCallerFault: a message to the user, the missing columns to the log; a failure in
// the tests) and both outputs are empty.
void Abrir_Procura_Generica(const QString &XML_Resposta, const QString &Titulo, QString &Codigo, QString &Descricao);
// Runs the raw select of the module and, when it returns rows, opens the pick list on them.
void Abrir_Procura_Generica_Geral(const QString &Sentenca_SQL, const QString &Titulo, QString &Codigo, QString &Descricao);
void Abrir_Procura_Generica_SCQ(const QString &Sentenca_SQL, const QString &Titulo, QString &Codigo, QString &Descricao);
void Abrir_Procura_Generica_SVD(const QString &Sentenca_SQL, const QString &Titulo, QString &Codigo, QString &Descricao);
