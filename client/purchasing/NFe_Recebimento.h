#pragma once
// The checks of a goods receipt against the supplier's NF-e data that reached the company
// (CO_Recebimento_NF_Eletronica and its items, read with the purchasing generic selects): the
// invoice is there with its series and access key, its total agrees to the cent and its ICMS
// and IPI within 5 %. An invoice is looked for first as the supplier's to the company (issuer
// the supplier, kind "1"), then as the company's own entry invoice for the supplier's goods
// (issuer the company, kind "0"). Each check shows its own messages and asks its own question
// through the messages service; the caller shows the refusal when a check answers false.

#include "platform/format/Decimal.h"

#include <QDate>
#include <QString>

// The receipt's values the checks read.
struct TRecebimento_NFe {
    int ID_Recebimento = 0;
    int ID_Empresa = 0;  // the receipt's company
    int ID_Terceiro = 0; // the supplier
    QString Serie_Nota_Fiscal_Receb;
    int Nota_Fiscal_Receb = 0;
    QDate Data_Emissao_NF_Receb;
    vx::Decimal Valor_Total_NF_Receb, ICMS_Valor_Total_Receb, IPI_Valor_Total_Receb;
    vx::Decimal Valor_Mercadoria_Retorno; // the goods returned from processing (its CO_Recebimento_Retorno rows)
    int ID_Entrada_Saida_Linha_Atual = 0;  // the entry type of the current line
};

// The invoice data exists in one orientation, with the receipt's series ("0" in the XML: the
// receipt has none) and an access key; false without a message when no invoice data exists.
bool Verificar_XML_NFe_Recebido(const TRecebimento_NFe &Recebimento);
// The items of the invoice data carry exactly two distinct CFOPs, in either orientation.
bool Verificar_NFe_com_Dois_CFOPs(const TRecebimento_NFe &Recebimento);
// The receipt's total (with its returned goods, or without) and those of the other receipts of
// the same invoice (status 1 or 2) make the XML's total, to the cent. A processing return whose
// invoice has two CFOPs may go on unchecked when the user says so.
bool Validar_Total_NF_com_XML(const TRecebimento_NFe &Recebimento);
// ICMS and IPI within 5 % of the XML's (or, for a return of sales, of the returned invoice
// items' share), for receipts of productive material; the same two-CFOP question as the total.
bool Validar_Impostos_NF_com_XML(const TRecebimento_NFe &Recebimento);
