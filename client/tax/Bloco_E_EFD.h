#pragma once
// Block E of the EFD ICMS/IPI file: the month's own ICMS assessment (E100 to E116), the rate
// difference and poverty fund per destination state (E300 to E316), the IPI assessment (E500 to
// E530) and the closing E990. The figures are those the assessments window saved (LF_Apuracao
// and its items); only E510 and the other states' payments in E316 are summed from the documents.

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDate>
#include <QString>

class Arquivo_SPED;

// The balance and the amount to pay of an assessment without its special debits, which the
// file reports apart (DEB_ESP): the stored lines 014 and 016 hold them. Neither goes below 0.
struct Saldos_Apuracao {
    vx::Decimal Saldo_Devedor, A_Recolher;
};
Saldos_Apuracao Saldos_sem_Debitos_Especiais(const vx::Decimal &Saldo_Devedor, const vx::Decimal &Imposto_a_Recolher,
                                             const vx::Decimal &Debitos_Especiais);

// The block's selects: the month's assessments of a type with their item sums; another state's
// destination shares and funds by issue day; the IPI operations of the layout version.
QString Sentenca_Apuracoes_EFD(int Empresa, const QDate &Inicio, int Tipo);
QString Sentenca_Recolhimentos_EFD(int Empresa, const QDate &Inicio, const QDate &Fim, qint64 Pais, qint64 Estado);
QString Sentenca_Operacoes_IPI_EFD(int Empresa, const QDate &Inicio, const QDate &Fim, int Versao_do_Layout);

class Bloco_E_EFD {
public:
    Bloco_E_EFD(int Empresa, const QDate &Inicio, const QDate &Fim, const QDate &Vencimento_ICMS, int Versao_do_Layout);

    void Escrever(Arquivo_SPED &Arquivo);

    vx::ClientDataSet cdsFA_Nota_Fiscal_Imposto{QStringLiteral("cdsFA_Nota_Fiscal_Imposto")};
    vx::ClientDataSet cdsLF_Apuracao{QStringLiteral("cdsLF_Apuracao")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Item{QStringLiteral("cdsFA_Nota_Fiscal_Item")};

private:
    void Escrever_Apuracao_ICMS(Arquivo_SPED &Arquivo);
    void Escrever_Ajustes(Arquivo_SPED &Arquivo, vx::ClientDataSet &Ajustes, const QString &Sigla_Estado, bool Difal);
    void Escrever_Difal(Arquivo_SPED &Arquivo);
    void Escrever_Recolhimentos_Outro_Estado(Arquivo_SPED &Arquivo);
    void Escrever_IPI(Arquivo_SPED &Arquivo);

    int Empresa_;
    QDate Inicio_, Fim_, Vencimento_;
    int Versao_;
};
