#pragma once
// What the DANFE of one invoice prints: its header row (only once the NF-e has an access key),
// its item rows, and, for an invoice that returns processed goods to their owner, one extra item
// per returned-goods row apportioned from the receipt line the goods came in by, with the five
// DANFE totals that include them.
//
//   TDados_DANFE dados;
//   if (dados.Preparar(empresa, serie, numero, itensNaLista)) { ... hand the rows to the form ... }
//
// The datasets are reopened on every Preparar; the appended rows live only on the client (the
// providers are read-only and the change log is merged away).

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDate>
#include <QString>

class TDados_DANFE {
public:
    TDados_DANFE();

    vx::ClientDataSet cdsFA_Impressao_DANFE{QStringLiteral("cdsFA_Impressao_DANFE")};
    vx::ClientDataSet cdsFA_Impressao_DANFE_Item{QStringLiteral("cdsFA_Impressao_DANFE_Item")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Item_Retorno{QStringLiteral("cdsFA_Nota_Fiscal_Item_Retorno")};

    int Contador_Itens = 0;
    // The totals printed instead of the header's when the invoice has returned goods.
    vx::Decimal DANFE_Valor_Base_Calculo_ICMS;
    vx::Decimal DANFE_Valor_ICMS;
    vx::Decimal DANFE_Valor_IPI;
    vx::Decimal DANFE_Valor_Total_Produtos;
    vx::Decimal DANFE_Valor_Total_Nota_Fiscal;

    // The three selects, for the current company's invoice.
    static QString Sentenca_DANFE_Nota_Fiscal(int ID_Empresa, int ID_Serie, int ID_Nota_Fiscal);
    static QString Sentenca_DANFE_Itens(int ID_Empresa, int ID_Serie, int ID_Nota_Fiscal);
    static QString Sentenca_DANFE_Retorno(int ID_Serie, int ID_Nota_Fiscal);

    // Opens the header and the items (Itens_na_Lista: the rows of the invoice window's item list,
    // which numbers the returned rows after them; 0 numbers them after the DANFE's own items),
    // then appends the returned goods. False without a header row (no access key yet, or an
    // invoice of another company), and false after the message when a returned-goods row cannot
    // be apportioned; nothing is appended then.
    bool Preparar(int ID_Empresa, int ID_Serie, int ID_Nota_Fiscal, int Itens_na_Lista);

    // The apportioning over open datasets: the header, the items and the returned-goods rows.
    // False (after the message) when a row has no value or no receipt total to apportion.
    bool Anexar_Itens_Retorno();

    // "NF: 0000001234 - 05/03/2026 Nº Lote Fornec: ... - ... NF Simb.: 12 - Vol.Usina: ...": how
    // a returned or re-entered lot is described by the receipt it came in with.
    static QString Descricao_Recebimento(qint64 Nota_Fiscal_Receb, const QDate &Data_Emissao_NF_Receb,
                                         const QString &Numero_Lote_Fornecedor, const QString &Descricao_Lote,
                                         qint64 NF_Simbolica, const QString &Volume_Usina);

private:
    void Completar_Itens();
    void Completar_Retornos();
};
