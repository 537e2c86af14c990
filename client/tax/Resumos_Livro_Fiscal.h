#pragma once
// The selects of the book summaries (by nature of operation, by state, by rate, by state and
// CFOP) and of the list of issuers and recipients, each built from the filter's choices alone.
//
// The extended mode (behaviour 100) counts the alternative ICMS/IPI values, the duplicated
// documents a second time and the inactive ones by the conversion rule of their period.

#include <QDate>
#include <QString>

enum class Modo_Resumo {
    Simples,
    // Extended, period before 2007: inactive documents count nothing.
    Estendido,
    // Extended, from 2007: inactive documents count their whole value as other amounts.
    Estendido_Convertendo,
};

Modo_Resumo Modo_do_Resumo(bool Estendido, const QDate &Inicial);

// The sum of one book column for the mode: "Valor_Total_NF", "ICMS_Base", "IPI_Outros", ...
QString Soma_Livro(const QString &Coluna, Modo_Resumo Modo);

// Tipo_de_Apuracao 1 ICMS, 2 IPI, 4 PIS, 5 COFINS; PIS and COFINS always the plain select.
QString Sentenca_Resumo_por_Natureza_de_Operacao(int Tipo_de_Apuracao, Modo_Resumo Modo, const QDate &Inicial, const QDate &Final);

enum class Tipo_Resumo { Estado, Aliquota, Estado_e_CFOP };

// Tipo_de_Documento "E" or "S" (ignored by the summary by state and CFOP, which has both).
QString Sentenca_Resumo(Tipo_Resumo Tipo, Modo_Resumo Modo, const QDate &Inicial, const QDate &Final, const QString &Tipo_de_Documento);

// "E" lists the issuers of the entries, "S" the recipients of the exits.
QString Sentenca_Emitentes_Destinatarios(const QDate &Inicial, const QDate &Final, const QString &Tipo_de_Documento);
