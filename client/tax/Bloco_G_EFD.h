#pragma once
// Block G of the EFD ICMS/IPI file: the month's CIAP register as the user keeps it (LF_CIAP and
// its movements, other credits and documents) copied into G110 to G140, with the closing G990.
// The file has it from layout 004 only.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QString>

class Arquivo_SPED;

// The block's selects over the company and the month of Inicio: the summary; the movements;
// a movement's other credits; the invoices and receipts of a movement of type "MC", "IM", "IA"
// or "AT", one row each even when it names neither (the item code of the period's width).
QString Sentenca_CIAP_EFD(int Empresa, const QDate &Inicio);
QString Sentenca_Movimentos_CIAP_EFD(int Empresa, const QDate &Inicio);
QString Sentenca_Outros_Creditos_CIAP_EFD(int Empresa, const QDate &Inicio, const QString &Bem, const QString &Tipo);
QString Sentenca_Documentos_CIAP_EFD(int Empresa, const QDate &Inicio, const QString &Bem, const QString &Tipo, const QString &Zeros_Produto);

// G130's SERIE: a numeric series in plain digits; any other as stored, trimmed.
QString Serie_G130(const QString &Serie);

class Bloco_G_EFD {
public:
    Bloco_G_EFD(int Empresa, const QDate &Inicio, const QDate &Fim, const QString &Zeros_Produto);

    void Escrever(Arquivo_SPED &Arquivo);

    vx::ClientDataSet cdsLF_CIAP{QStringLiteral("cdsLF_CIAP")};
    vx::ClientDataSet cdsLF_CIAP_Movto{QStringLiteral("cdsLF_CIAP_Movto")};
    vx::ClientDataSet cdsLF_CIAP_Outros_Creditos{QStringLiteral("cdsLF_CIAP_Outros_Creditos")};
    vx::ClientDataSet cdsLF_CIAP_Movto_Item{QStringLiteral("cdsLF_CIAP_Movto_Item")};

private:
    void Escrever_Movimento(Arquivo_SPED &Arquivo);

    int Empresa_;
    QDate Inicio_, Fim_;
    QString Zeros_Produto_;
};
